// Property sheets and pages over the common controls' property sheet.
#pragma once

#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <string>
#include <vector>

#include "Controls.h"
#include "Dialog.h"

class CPropertySheet;

// The common controls' Apply button of a property sheet.
const int ID_APPLY_NOW = 0x3021;

class CPropertyPage : public CDialog {
public:
    // The tab text is the template's caption unless a caption string is given.
    explicit CPropertyPage(UINT templateId, UINT captionId = 0);

    // Flags of the page as the sheet will create it (PSP_HASHELP is off).
    PROPSHEETPAGEA m_psp{};

    // Enables the sheet's Apply button (or disables it for FALSE).
    void SetModified(BOOL changed = TRUE);

    // Each time the page becomes the active one; FALSE keeps the previous page.
    // The first activation follows OnInitDialog; later ones refill the controls.
    virtual BOOL OnSetActive();
    // Before another page becomes active; reads the controls, FALSE keeps this page.
    virtual BOOL OnKillActive();
    // Apply or OK on the sheet, for pages that have a window; runs OnOK.
    virtual BOOL OnApply();
    // Cancel on the sheet, for pages that have a window; runs OnCancel.
    virtual void OnReset();
    void OnOK() override {}
    void OnCancel() override {}

    BOOL PreTranslateMessage(MSG*) override { return FALSE; }  // the sheet routes the keys

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    friend class CPropertySheet;
    PROPSHEETPAGEA Describe();
    static INT_PTR CALLBACK PageDialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    UINT m_captionId;
    std::string m_caption;
    bool m_firstSetActive = true;
};

class CPropertySheet : public CWnd {
public:
    CPropertySheet(UINT captionId, CWnd* parent = nullptr, UINT selectPage = 0);
    CPropertySheet(const std::string& caption, CWnd* parent = nullptr, UINT selectPage = 0);

    // Flags of the sheet as it will be created, e.g. PSH_NOAPPLYNOW (PSH_HASHELP is off).
    PROPSHEETHEADERA m_psh{};

    void AddPage(CPropertyPage* page);
    void RemovePage(CPropertyPage* page);
    void RemovePage(int index);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPage* GetPage(int index) const { return m_pages.at(static_cast<size_t>(index)); }
    int GetPageIndex(const CPropertyPage* page) const;

    // Modal: runs until OK, Cancel or EndDialog and returns IDOK, IDCANCEL or
    // EndDialog's code (-1 when the sheet could not be made). May run again.
    virtual INT_PTR DoModal();
    // Modeless; style -1 is a visible pop-up with caption, system menu and modal frame.
    BOOL Create(CWnd* parent = nullptr, DWORD style = static_cast<DWORD>(-1), DWORD exStyle = 0);
    // Ends a modal run with `result`; destroys a modeless sheet.
    void EndDialog(int result);

    BOOL SetActivePage(int index);
    BOOL SetActivePage(CPropertyPage* page) { return SetActivePage(GetPageIndex(page)); }
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const;
    // The sheet's tab control; not a window before the sheet has one.
    CTabCtrl* GetTabControl();
    void SetTitle(const std::string& title);

    BOOL PreTranslateMessage(MSG* msg) override;

    static const zwf::MessageMap& Handlers();

protected:
    const zwf::MessageMap& GetMessageMap() const override { return Handlers(); }
    // OK, Cancel, Apply (ID_APPLY_NOW) and the close box (WM_CLOSE) reach the handler
    // table before the common controls act on them.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The common controls' initialisation (which makes the first page); a modeless
    // sheet then hides its OK, Cancel and Apply buttons, unless it keeps them.
    virtual BOOL OnInitDialog();
    // True for a modeless sheet that keeps OK, Cancel and Apply as a modal one has them.
    virtual bool KeepsModalButtons() const { return false; }

    bool m_bModeless = false;

private:
    void CommonConstruct(CWnd* parent, UINT selectPage);
    HWND CreateSheet(HWND parent, bool modeless);
    void EndIfFinished();
    static int CALLBACK SheetCallback(HWND hwnd, UINT message, LPARAM lParam);

    std::vector<CPropertyPage*> m_pages;
    std::vector<BYTE> m_pageRecords;  // the pages' records, back to back
    std::string m_caption;
    CWnd* m_pParentWnd = nullptr;
    CTabCtrl m_tabControl;
    DWORD m_createStyle = static_cast<DWORD>(-1);
    DWORD m_createExStyle = 0;
    bool m_modal = false;
    bool m_ended = false;
    INT_PTR m_result = 0;
};
