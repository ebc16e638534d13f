// Wrappers of the standard and common controls, with the members the programs call.
// Bind one to a dialog's control with DDX_Control; each call is one control message.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "Wnd.h"

// Owns one HIMAGELIST. Copying is deleted so that only one object frees the handle, and the
// destructor releases it through DeleteImageList.
class CImageList {
public:
    CImageList() = default;
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;
    ~CImageList() { DeleteImageList(); }

    // flags: ILC_COLOR8, ILC_COLOR24, ... with ILC_MASK.
    BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
    // The pictures of a bitmap of the resource module, `mask` being transparent; the
    // index of the first, or -1.
    int Add(UINT bitmapId, COLORREF mask);
    int Add(HBITMAP bitmap, COLORREF mask);
    int Add(HICON icon);
    // Answers 0 without a handle rather than passing a null list to the common controls.
    int GetImageCount() const { return m_hImageList ? ImageList_GetImageCount(m_hImageList) : 0; }
    void DeleteImageList();
    HIMAGELIST GetSafeHandle() const { return m_hImageList; }

    // Public so that CTabCtrl::SetImageList can pass the raw handle to the control.
    HIMAGELIST m_hImageList = nullptr;
};

class CButton : public CWnd {
public:
    int GetCheck() const { return static_cast<int>(SendMessage(BM_GETCHECK)); }
    void SetCheck(int state) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(state)); }
    HICON SetIcon(HICON icon) {
        return reinterpret_cast<HICON>(SendMessage(BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon)));
    }
    HBITMAP SetBitmap(HBITMAP bitmap) {
        return reinterpret_cast<HBITMAP>(SendMessage(BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
    }
    // Keeps only the low 8 bits of the window style, where the BS_ type sits, so WS_ and other
    // high bits are dropped.
    UINT GetButtonStyle() const { return GetStyle() & 0xFF; }
    // The redraw flag travels in lParam; FALSE changes the style without repainting.
    void SetButtonStyle(UINT style, BOOL redraw = TRUE) { SendMessage(BM_SETSTYLE, style, redraw); }

protected:
    // Owner-drawn buttons paint here; the parent passes its WM_DRAWITEM on.
    virtual void DrawItem(DRAWITEMSTRUCT*) {}
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

class CStatic : public CWnd {
public:
    // STM_SETIMAGE answers the image that was set before, so the caller can release it.
    HBITMAP SetBitmap(HBITMAP bitmap) {
        return reinterpret_cast<HBITMAP>(SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
    }
    // The image type goes in wParam; the answer is the bitmap currently shown, or null.
    HBITMAP GetBitmap() const { return reinterpret_cast<HBITMAP>(SendMessage(STM_GETIMAGE, IMAGE_BITMAP)); }
    HICON SetIcon(HICON icon) {
        return reinterpret_cast<HICON>(SendMessage(STM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon)));
    }
};

class CEdit : public CWnd {
public:
    void SetLimitText(UINT maximum) { SendMessage(EM_LIMITTEXT, maximum); }
    // Start goes in wParam and end in lParam: 0 and -1 select all the text, and a start of -1
    // removes the selection.
    void SetSel(int start, int end) { SendMessage(EM_SETSEL, static_cast<WPARAM>(start), end); }
    // The cast through BYTE keeps characters above 127 from being sign-extended into the WPARAM; 0
    // shows the text plainly.
    void SetPasswordChar(char shown) { SendMessage(EM_SETPASSWORDCHAR, static_cast<BYTE>(shown)); }
};

class CComboBox : public CWnd {
public:
    // The pointer from Text is valid only while the argument string lives, which covers the
    // synchronous SendMessage; the answer is the new index or a CB_ERR value.
    int AddString(const std::string& text) { return static_cast<int>(SendMessage(CB_ADDSTRING, 0, Text(text))); }
    // An index of -1 appends at the end; the string is placed at that index even in a sorted combo
    // box.
    int InsertString(int index, const std::string& text) {
        return static_cast<int>(SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(index), Text(text)));
    }
    int DeleteString(int index) { return static_cast<int>(SendMessage(CB_DELETESTRING, static_cast<WPARAM>(index))); }
    void ResetContent() { SendMessage(CB_RESETCONTENT); }
    int GetCount() const { return static_cast<int>(SendMessage(CB_GETCOUNT)); }
    int GetCurSel() const { return static_cast<int>(SendMessage(CB_GETCURSEL)); }
    // An index of -1 clears the selection, which also answers CB_ERR.
    int SetCurSel(int index) { return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index))); }
    DWORD_PTR GetItemData(int index) const {
        return static_cast<DWORD_PTR>(SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(index)));
    }
    int SetItemData(int index, DWORD_PTR data) {
        return static_cast<int>(SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data)));
    }
    std::string GetLBText(int index) const;
    // Searches from after `startAfter` (-1: the whole list), without regard to case.
    int FindStringExact(int startAfter, const std::string& text) const {
        return static_cast<int>(SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(startAfter), Text(text)));
    }
    // Selects the first item beginning with `text`; its index, or CB_ERR.
    int SelectString(int startAfter, const std::string& text) {
        return static_cast<int>(SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(startAfter), Text(text)));
    }

private:
    // Hands the string's own buffer to the control as LPARAM; nothing is copied here.
    static LPARAM Text(const std::string& text) { return reinterpret_cast<LPARAM>(text.c_str()); }
};

class CListCtrl : public CWnd {
public:
    // With a mask of 0 every extended style is replaced, so SetExtendedStyle(LVS_EX_CHECKBOXES)
    // also clears LVS_EX_FULLROWSELECT; the previous style is returned.
    DWORD SetExtendedStyle(DWORD style) {
        return static_cast<DWORD>(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(style)));
    }
    DWORD GetExtendedStyle() const { return static_cast<DWORD>(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE)); }
    // which: LVSIL_SMALL or LVSIL_NORMAL; the list does not own the image list.
    HIMAGELIST SetImageList(CImageList* images, int which);
    int InsertColumn(int index, const std::string& heading, int format = LVCFMT_LEFT, int width = -1);
    BOOL SetColumnWidth(int column, int width) {
        return static_cast<BOOL>(SendMessage(LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column), MAKELPARAM(width, 0)));
    }
    int GetColumnWidth(int column) const {
        return static_cast<int>(SendMessage(LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column)));
    }
    int InsertItem(int index, const std::string& text, int image = -1);
    BOOL SetItemText(int item, int column, const std::string& text);
    std::string GetItemText(int item, int column) const;
    BOOL SetItemData(int item, DWORD_PTR data);
    DWORD_PTR GetItemData(int item) const;
    int GetItemCount() const { return static_cast<int>(SendMessage(LVM_GETITEMCOUNT)); }
    BOOL DeleteItem(int item) { return static_cast<BOOL>(SendMessage(LVM_DELETEITEM, static_cast<WPARAM>(item))); }
    BOOL DeleteAllItems() { return static_cast<BOOL>(SendMessage(LVM_DELETEALLITEMS)); }
    // The check box of an item (LVS_EX_CHECKBOXES).
    BOOL GetCheck(int item) const;
    BOOL SetCheck(int item, BOOL checked = TRUE);
    BOOL SetItemState(int item, UINT state, UINT mask);
    // Only the bits named in mask are returned, e.g. LVIS_SELECTED to test selection.
    UINT GetItemState(int item, UINT mask) const {
        return static_cast<UINT>(SendMessage(LVM_GETITEMSTATE, static_cast<WPARAM>(item), static_cast<LPARAM>(mask)));
    }
    // The next item after `start` (-1: from the top) with the LVNI_* flags, or -1.
    int GetNextItem(int start, int flags) const {
        // The LVNI_ flags travel in the low word of lParam.
        return static_cast<int>(SendMessage(LVM_GETNEXTITEM, static_cast<WPARAM>(start), MAKELPARAM(flags, 0)));
    }
    // The first item whose whole text equals `text` without regard to case, or -1.
    int FindItem(const std::string& text, int startAfter = -1) const;
    // With partialOk TRUE, an item that is already partly visible is not scrolled.
    BOOL EnsureVisible(int item, BOOL partialOk) {
        return static_cast<BOOL>(SendMessage(LVM_ENSUREVISIBLE, static_cast<WPARAM>(item), partialOk));
    }
};

class CTabCtrl : public CWnd {
public:
    // A null wrapper passes a null handle, which removes the tab control's image list; the
    // previous handle is returned.
    HIMAGELIST SetImageList(CImageList* images) {
        return reinterpret_cast<HIMAGELIST>(
            SendMessage(TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images ? images->m_hImageList : nullptr)));
    }
    int GetItemCount() const { return static_cast<int>(SendMessage(TCM_GETITEMCOUNT)); }
    BOOL SetItemImage(int item, int image);
    BOOL SetItemText(int item, const std::string& text);
};

class CSpinButtonCtrl : public CWnd {
public:
    // A null buddy passes a null window, which detaches the current buddy.
    void SetBuddy(CWnd* buddy) { SendMessage(UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy ? buddy->m_hWnd : nullptr)); }
    // The 32-bit message allows limits beyond the 16-bit range; lower goes in wParam and upper in
    // lParam, and an upper below lower reverses the arrows.
    void SetRange(int lower, int upper) { SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(lower), upper); }
    // Answers the previous position.
    int SetPos(int position) { return static_cast<int>(SendMessage(UDM_SETPOS32, 0, position)); }
    int GetPos() const { return static_cast<int>(SendMessage(UDM_GETPOS32)); }
};

class CProgressCtrl : public CWnd {
public:
    void SetRange(int lower, int upper) { SendMessage(PBM_SETRANGE32, static_cast<WPARAM>(lower), upper); }
    // Answers the previous position; the new one is taken as an int in wParam.
    int SetPos(int position) { return static_cast<int>(SendMessage(PBM_SETPOS, static_cast<WPARAM>(position))); }
    int GetPos() const { return static_cast<int>(SendMessage(PBM_GETPOS)); }
};
