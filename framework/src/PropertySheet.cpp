/*
 * Keeps its pages in m_pages and, at creation, lays each page's description out at its stated size
 * in m_pageRecords before calling PropertySheetA, always as a modeless sheet. During that call
 * t_sheetBeingCreated lets SheetCallback reach the object to edit template styles, and a
 * CreationHook binds the window. DoModal disables the owner and runs the framework's modal loop
 * until m_ended; the sheet signals a finished run by having no current page, which EndIfFinished
 * checks after creation and after each command. Adding and removing pages touch the live window
 * only when one exists.
 */
#include "PropertySheet.h"

#include "Internal.h"
#include "Resources.h"

namespace {

// SheetCallback receives no object pointer, so the sheet being created is published here just for
// the PropertySheetA call; thread_local keeps threads apart.
thread_local CPropertySheet* t_sheetBeingCreated = nullptr;

// The style words of a dialog template in either of its two layouts.
void TemplateStyles(void* dialogTemplate, DWORD*& style, DWORD*& exStyle) {
    auto* words = static_cast<WORD*>(dialogTemplate);
    auto* bytes = static_cast<BYTE*>(dialogTemplate);
    // An extended template starts with version 1 and signature 0xFFFF, then a help id, putting the
    // extended style at byte 8 and the style at 12; a plain one has the style at 0 and the
    // extended style at 4.
    bool extended = words[0] == 1 && words[1] == 0xFFFF;
    exStyle = reinterpret_cast<DWORD*>(bytes + (extended ? 8 : 4));
    style = reinterpret_cast<DWORD*>(bytes + (extended ? 12 : 0));
}

}  // namespace

CPropertySheet::CPropertySheet(UINT captionId, CWnd* parent, UINT selectPage)
    : m_caption(zwf::LoadString(captionId)) {
    CommonConstruct(parent, selectPage);
}

CPropertySheet::CPropertySheet(const std::string& caption, CWnd* parent, UINT selectPage) : m_caption(caption) {
    CommonConstruct(parent, selectPage);
}

void CPropertySheet::CommonConstruct(CWnd* parent, UINT selectPage) {
    m_psh.dwSize = sizeof m_psh;
    m_psh.nStartPage = selectPage;
    m_pParentWnd = parent;
}

void CPropertySheet::AddPage(CPropertyPage* page) {
    m_pages.push_back(page);
    if (!m_hWnd) return;
    // A page added to a live sheet is described and created now; before creation, CreateSheet
    // describes it.
    PROPSHEETPAGEA description = page->Describe();
    if (HPROPSHEETPAGE handle = CreatePropertySheetPageA(&description)) PropSheet_AddPage(m_hWnd, handle);
}

void CPropertySheet::RemovePage(CPropertyPage* page) {
    RemovePage(GetPageIndex(page));
}

void CPropertySheet::RemovePage(int index) {
    // Also covers the -1 GetPageIndex gives for a page not in the sheet, which is then ignored.
    if (index < 0 || index >= GetPageCount()) return;
    if (m_hWnd) PropSheet_RemovePage(m_hWnd, index, nullptr);
    m_pages.erase(m_pages.begin() + index);
}

int CPropertySheet::GetPageIndex(const CPropertyPage* page) const {
    for (size_t i = 0; i < m_pages.size(); ++i) {
        if (m_pages[i] == page) return static_cast<int>(i);
    }
    return -1;
}

HWND CPropertySheet::CreateSheet(HWND parent, bool modeless) {
    // A sheet with no pages is never created.
    if (m_pages.empty()) return nullptr;
    // The common controls step from one page record to the next by the size each
    // states, which is less than the compiler's record: they are laid out at that size.
    m_pageRecords.clear();
    for (CPropertyPage* page : m_pages) {
        const PROPSHEETPAGEA description = page->Describe();
        const auto* bytes = reinterpret_cast<const BYTE*>(&description);
        // Exactly dwSize bytes per page are copied, so the records sit end to end as the common
        // controls step through them.
        m_pageRecords.insert(m_pageRecords.end(), bytes, bytes + description.dwSize);
    }
    PROPSHEETHEADERA header = m_psh;
    // The header itself is given at full size while the page records use the short one.
    header.dwSize = sizeof header;
    // Modal runs too are made modeless: the framework's own loop runs them.
    header.dwFlags |= PSH_PROPSHEETPAGE | PSH_USECALLBACK | PSH_MODELESS;
    header.hwndParent = parent;
    header.hInstance = AfxGetResourceHandle();
    header.pszCaption = m_caption.c_str();
    header.nPages = static_cast<UINT>(m_pages.size());
    // An out-of-range start page falls back to the first.
    if (header.nStartPage >= header.nPages) header.nStartPage = 0;
    header.ppsp = reinterpret_cast<LPCPROPSHEETPAGEA>(m_pageRecords.data());
    header.pfnCallback = &CPropertySheet::SheetCallback;
    m_bModeless = modeless;
    t_sheetBeingCreated = this;
    INT_PTR created;
    {
        zwf::CreationHook hook(this);
        created = PropertySheetA(&header);
    }
    t_sheetBeingCreated = nullptr;
    // A modeless sheet the system could not make comes back as -1, not as no window.
    if (created == 0 || created == -1) {
        if (m_hWnd) zwf::detail::WindowAccess::Unbind(*this);  // bound by the hook
        return nullptr;
    }
    return reinterpret_cast<HWND>(created);
}

int CALLBACK CPropertySheet::SheetCallback(HWND, UINT message, LPARAM lParam) {
    CPropertySheet* sheet = t_sheetBeingCreated;
    // Only PSCB_PRECREATE, which carries the template in lParam, is acted on, and only while a
    // sheet is being created.
    if (message != PSCB_PRECREATE || !sheet || !lParam) return 0;
    DWORD* style;
    DWORD* exStyle;
    TemplateStyles(reinterpret_cast<void*>(lParam), style, exStyle);
    // No help anywhere: no question-mark button in the caption.
    *style &= ~static_cast<DWORD>(DS_CONTEXTHELP);
    *exStyle &= ~static_cast<DWORD>(WS_EX_CONTEXTHELP);
    if (sheet->m_bModeless) {
        // -1 means Create was given no style, so a visible captioned popup is used. DS_SETFONT is
        // kept from the template because it says whether font data follows in the template.
        DWORD wanted = sheet->m_createStyle;
        if (wanted == static_cast<DWORD>(-1))
            wanted = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_3DLOOK;
        *style = wanted | (*style & DS_SETFONT);
        *exStyle |= sheet->m_createExStyle;
    }
    return 0;
}

INT_PTR CPropertySheet::DoModal() {
    HWND owner = zwf::detail::ModalOwner(m_pParentWnd);
    bool reenableOwner = owner && ::IsWindowEnabled(owner);
    if (reenableOwner) ::EnableWindow(owner, FALSE);
    m_modal = true;
    m_ended = false;
    // A sheet closed without a recorded OK or Cancel reports IDCANCEL; failed creation or a failed
    // loop reports -1.
    m_result = IDCANCEL;
    if (CreateSheet(owner, false)) {
        // A sheet that finished during creation is never shown.
        EndIfFinished();
        if (!m_ended) {
            ShowWindow(SW_SHOWNORMAL);
            if (!zwf::RunModalLoop(m_ended)) m_result = -1;
        }
    } else {
        m_result = -1;
    }
    if (reenableOwner) ::EnableWindow(owner, TRUE);
    if (m_hWnd) {
        if (owner && ::GetActiveWindow() == m_hWnd) ::SetActiveWindow(owner);
        DestroyWindow();
    }
    m_modal = false;
    return m_result;
}

BOOL CPropertySheet::Create(CWnd* parent, DWORD style, DWORD exStyle) {
    m_pParentWnd = parent;
    m_createStyle = style;
    m_createExStyle = exStyle;
    m_modal = false;
    // A modeless sheet takes the parent's window directly, with no ModalOwner search.
    return CreateSheet(parent ? parent->m_hWnd : nullptr, true) != nullptr;
}

void CPropertySheet::EndDialog(int result) {
    if (!m_modal) {
        DestroyWindow();
        return;
    }
    m_result = result;
    m_ended = true;
    PostMessage(WM_NULL);  // wakes the modal loop
}

void CPropertySheet::EndIfFinished() {
    // The common controls mark a finished sheet by having no current page.
    if (!m_hWnd || PropSheet_GetCurrentPageHwnd(m_hWnd)) return;
    // A modal sheet just ends its loop; a modeless one is destroyed at once.
    if (m_modal)
        m_ended = true;
    else
        DestroyWindow();
}

BOOL CPropertySheet::SetActivePage(int index) {
    if (index < 0 || index >= GetPageCount()) return FALSE;
    // Before creation the index only becomes the start page; out-of-range indices are refused
    // either way.
    if (!m_hWnd) {
        m_psh.nStartPage = static_cast<UINT>(index);
        return TRUE;
    }
    return PropSheet_SetCurSel(m_hWnd, nullptr, index);
}

int CPropertySheet::GetActiveIndex() const {
    // Before creation this reports the requested start page, not a live one.
    if (!m_hWnd) return static_cast<int>(m_psh.nStartPage);
    HWND page = PropSheet_GetCurrentPageHwnd(m_hWnd);
    return page ? PropSheet_HwndToIndex(m_hWnd, page) : -1;
}

CPropertyPage* CPropertySheet::GetActivePage() const {
    int index = GetActiveIndex();
    return index >= 0 && index < GetPageCount() ? m_pages[static_cast<size_t>(index)] : nullptr;
}

CTabCtrl* CPropertySheet::GetTabControl() {
    // The same tab object is reattached on each call, to no window when the sheet has none.
    m_tabControl.Attach(m_hWnd ? PropSheet_GetTabControl(m_hWnd) : nullptr);
    return &m_tabControl;
}

void CPropertySheet::SetTitle(const std::string& title) {
    m_caption = title;
    // The caption is kept so a sheet created later uses it too.
    if (m_hWnd) PropSheet_SetTitle(m_hWnd, 0, m_caption.c_str());
}

BOOL CPropertySheet::PreTranslateMessage(MSG* msg) {
    if (msg->message < WM_KEYFIRST || msg->message > WM_KEYLAST) return FALSE;
    return PropSheet_IsDialogMessage(m_hWnd, msg);
}

const zwf::MessageMap& CPropertySheet::Handlers() {
    static const zwf::MessageMap map = zwf::MessageMap::Derived<CPropertySheet, CWnd>({});
    return map;
}

BOOL CPropertySheet::OnInitDialog() {
    BOOL result = static_cast<BOOL>(Default());
    // A modeless sheet hides OK, Cancel, Apply and Help after the default initialisation has made
    // them, unless KeepsModalButtons says otherwise.
    if (m_bModeless && !KeepsModalButtons()) {
        for (int id : {IDOK, IDCANCEL, ID_APPLY_NOW, IDHELP}) {
            if (HWND button = ::GetDlgItem(m_hWnd, id)) ::ShowWindow(button, SW_HIDE);
        }
    }
    return result;
}

LRESULT CPropertySheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) return OnInitDialog();
    // Destroyed from outside (with its owner, say): the modal loop must not wait for ever.
    if (message == WM_NCDESTROY && m_modal) m_ended = true;
    // The close box goes through WM_CLOSE, so that the handler table can take it.
    if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_CLOSE) {
        SendMessage(WM_CLOSE);
        return 0;
    }
    if (message != WM_COMMAND) return CWnd::WindowProc(message, wParam, lParam);
    zwf::Message m{message, wParam, lParam};
    // The handler table gets the command first; only unhandled commands reach the sheet's default
    // processing.
    if (const zwf::HandlerEntry* entry = GetMessageMap().Find(m)) return entry->call(*this, m);
    UINT id = LOWORD(wParam);
    // OK or Cancel is recorded as the result before default processing, which may finish the
    // sheet.
    if (id == IDOK || id == IDCANCEL) m_result = id;
    LRESULT result = DefWindowProc(message, wParam, lParam);
    // Checked after default processing so a sheet that OK or Cancel finished ends or is destroyed.
    EndIfFinished();
    return result;
}
