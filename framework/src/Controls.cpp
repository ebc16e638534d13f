/*
 * Thin wrappers that turn common-control operations into messages carrying filled LVITEMA,
 * LVCOLUMNA, TCITEMA and LVFINDINFOA records, and read text back into std::string buffers sized
 * from the control's answers. An image list owns one handle: Create frees any earlier one, and
 * adding a bitmap resource loads it from the resource module, copies it in, then frees the loaded
 * bitmap. A button draws itself when its parent forwards WM_DRAWITEM.
 */
#include "Controls.h"

#include "Resources.h"

BOOL CImageList::Create(int cx, int cy, UINT flags, int initial, int grow) {
    // A second Create replaces the first list instead of keeping both handles.
    DeleteImageList();
    m_hImageList = ImageList_Create(cx, cy, flags, initial, grow);
    return m_hImageList != nullptr;
}

int CImageList::Add(UINT bitmapId, COLORREF mask) {
    HBITMAP bitmap = zwf::LoadBitmap(bitmapId);
    // A missing bitmap gives -1, the same result as a failed add.
    if (!bitmap) return -1;
    int first = Add(bitmap, mask);
    // ImageList_AddMasked copies the images into the list, so the loaded bitmap can be freed;
    // first is the index of the first added image.
    DeleteObject(bitmap);
    return first;
}

int CImageList::Add(HBITMAP bitmap, COLORREF mask) {
    // -1 before Create, matching ImageList_AddMasked's own failure value.
    return m_hImageList ? ImageList_AddMasked(m_hImageList, bitmap, mask) : -1;
}

int CImageList::Add(HICON icon) {
    return m_hImageList ? ImageList_AddIcon(m_hImageList, icon) : -1;
}

void CImageList::DeleteImageList() {
    // Resetting to null keeps a later call, or Create, from destroying the same handle twice.
    if (m_hImageList) ImageList_Destroy(m_hImageList);
    m_hImageList = nullptr;
}

BOOL CButton::OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT* result) {
    // Other messages return FALSE and go to the parent's usual processing.
    if (message != WM_DRAWITEM) return FALSE;
    DrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
    *result = TRUE;
    return TRUE;
}

std::string CComboBox::GetLBText(int index) const {
    // The length excludes the terminating null; for "Red" it is 3, so the buffer holds 4, 3 are
    // copied, and the string is cut back to 3.
    LRESULT length = SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(index));
    if (length == CB_ERR) return {};
    std::string text(static_cast<size_t>(length) + 1, '\0');
    LRESULT copied = SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    // A failed copy gives an empty string, not a buffer of nulls.
    text.resize(copied == CB_ERR ? 0 : static_cast<size_t>(copied));
    return text;
}

HIMAGELIST CListCtrl::SetImageList(CImageList* images, int which) {
    return reinterpret_cast<HIMAGELIST>(SendMessage(LVM_SETIMAGELIST, static_cast<WPARAM>(which),
                                                    reinterpret_cast<LPARAM>(images ? images->m_hImageList : nullptr)));
}

int CListCtrl::InsertColumn(int index, const std::string& heading, int format, int width) {
    LVCOLUMNA column{};
    // A negative width leaves LVCF_WIDTH off, so the control keeps its own width.
    column.mask = LVCF_TEXT | LVCF_FMT | (width >= 0 ? LVCF_WIDTH : 0);
    column.fmt = format;
    column.cx = width;
    column.pszText = const_cast<char*>(heading.c_str());
    return static_cast<int>(SendMessage(LVM_INSERTCOLUMNA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&column)));
}

int CListCtrl::InsertItem(int index, const std::string& text, int image) {
    LVITEMA item{};
    // An image below zero leaves LVIF_IMAGE off and the item has no image.
    item.mask = LVIF_TEXT | (image >= 0 ? LVIF_IMAGE : 0);
    item.iItem = index;
    item.iImage = image;
    item.pszText = const_cast<char*>(text.c_str());
    return static_cast<int>(SendMessage(LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
}

BOOL CListCtrl::SetItemText(int item, int column, const std::string& text) {
    LVITEMA change{};
    // LVM_SETITEMTEXT takes the item from wParam and reads only iSubItem and pszText, so no mask
    // is set.
    change.iSubItem = column;
    change.pszText = const_cast<char*>(text.c_str());
    return static_cast<BOOL>(SendMessage(LVM_SETITEMTEXTA, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&change)));
}

std::string CListCtrl::GetItemText(int item, int column) const {
    // The control answers with the copied length; grow until the text fits.
    for (size_t capacity = 256;; capacity *= 2) {
        std::string text(capacity, '\0');
        LVITEMA query{};
        query.iSubItem = column;
        query.pszText = text.data();
        query.cchTextMax = static_cast<int>(capacity);
        LRESULT copied = SendMessage(LVM_GETITEMTEXTA, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&query));
        // A 300-character text first fills 255 of 256 (255 + 1 is not below 256), so the loop
        // retries with 512, gets 300 and returns; a text of exactly 255 also costs one more round.
        if (static_cast<size_t>(copied) + 1 < capacity) {
            text.resize(static_cast<size_t>(copied));
            return text;
        }
    }
}

BOOL CListCtrl::SetItemData(int item, DWORD_PTR data) {
    LVITEMA change{};
    change.mask = LVIF_PARAM;
    change.iItem = item;
    change.lParam = static_cast<LPARAM>(data);
    return static_cast<BOOL>(SendMessage(LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&change)));
}

DWORD_PTR CListCtrl::GetItemData(int item) const {
    LVITEMA query{};
    query.mask = LVIF_PARAM;
    query.iItem = item;
    // A failed query and stored data of 0 both give 0.
    if (!SendMessage(LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&query))) return 0;
    return static_cast<DWORD_PTR>(query.lParam);
}

// A checked item's state bits are 0x2000: shifted by 12 that is 2, minus one is 1, so TRUE; a
// clear box gives 0 and no state image gives -1.
BOOL CListCtrl::GetCheck(int item) const {
    // The state image is 1 for a clear box and 2 for a checked one.
    return ((GetItemState(item, LVIS_STATEIMAGEMASK) >> 12) - 1) == 1;
}

BOOL CListCtrl::SetCheck(int item, BOOL checked) {
    // The mask limits the change to the state-image bits, so selection and focus stay as they
    // were.
    return SetItemState(item, INDEXTOSTATEIMAGEMASK(checked ? 2 : 1), LVIS_STATEIMAGEMASK);
}

BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask) {
    LVITEMA change{};
    change.state = state;
    change.stateMask = mask;
    return static_cast<BOOL>(SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&change)));
}

int CListCtrl::FindItem(const std::string& text, int startAfter) const {
    LVFINDINFOA find{};
    find.flags = LVFI_STRING;
    find.psz = text.c_str();
    // A startAfter of -1 searches from the first item; the result is -1 when no item's text
    // matches.
    return static_cast<int>(SendMessage(LVM_FINDITEMA, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(&find)));
}

BOOL CTabCtrl::SetItemImage(int item, int image) {
    TCITEMA change{};
    change.mask = TCIF_IMAGE;
    // Only the image field is in the mask, so the tab's text stays as it was.
    change.iImage = image;
    return static_cast<BOOL>(SendMessage(TCM_SETITEMA, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&change)));
}

BOOL CTabCtrl::SetItemText(int item, const std::string& text) {
    TCITEMA change{};
    change.mask = TCIF_TEXT;
    change.pszText = const_cast<char*>(text.c_str());
    return static_cast<BOOL>(SendMessage(TCM_SETITEMA, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&change)));
}
