/*
 * Builds a dialog window from a template in the resource module, modal through DoModal or modeless
 * through Create, both by way of CreateFromTemplate. A CreationHook binds the new window to the
 * object during creation so messages reach WindowProc and the handler table. DoModal disables the
 * owner, runs the framework's modal loop until m_ended is set by EndDialog or by WM_NCDESTROY,
 * then restores the owner and destroys the window. m_modal decides whether EndDialog ends the loop
 * or destroys at once, and UpdateData turns a refused value into FALSE.
 */
#include "Dialog.h"

#include "Internal.h"
#include "Resources.h"
#include "WinApp.h"

namespace {

// The system's dialog procedure has nothing to add: the handler table does the work.
INT_PTR CALLBACK PlainDialogProc(HWND, UINT, WPARAM, LPARAM) {
    // Returning FALSE leaves every message to the system's default dialog handling.
    return FALSE;
}

}  // namespace

using zwf::detail::ModalOwner;

HWND CDialog::CreateFromTemplate(CWnd* parent) {
    const DLGTEMPLATE* dialogTemplate = zwf::FindDialogTemplate(m_templateId);
    if (!dialogTemplate) return nullptr;
    // A modal dialog is owned by the top-level window ModalOwner picks; a modeless one takes the
    // parent's window directly, or none.
    HWND parentWindow = m_modal ? ModalOwner(parent) : (parent ? parent->m_hWnd : nullptr);
    // The hook lives until the function returns, so it covers the creation call below.
    zwf::CreationHook hook(this);
    // The resource module is the instance, so icon and bitmap statics find their images there.
    return CreateDialogIndirectParamA(AfxGetResourceHandle(), dialogTemplate, parentWindow, &PlainDialogProc, 0);
}

INT_PTR CDialog::DoModal() {
    HWND owner = ModalOwner(m_pParentWnd);
    // An owner that was already disabled, by an outer modal window say, is left disabled
    // afterwards.
    bool reenableOwner = owner && ::IsWindowEnabled(owner);
    if (reenableOwner) ::EnableWindow(owner, FALSE);
    m_modal = true;
    m_ended = false;
    m_result = -1;
    if (CreateFromTemplate(m_pParentWnd)) {
        // EndDialog may already have run during creation, from OnInitDialog for example; the
        // window is then never shown.
        if (!m_ended) {
            ShowWindow(SW_SHOWNORMAL);
            // A failed loop reports -1 whatever result EndDialog set.
            if (!zwf::RunModalLoop(m_ended)) m_result = -1;
        }
    }
    // The owner comes back before the dialog goes, so that it gets the activation.
    if (reenableOwner) ::EnableWindow(owner, TRUE);
    if (m_hWnd) {
        if (owner && ::GetActiveWindow() == m_hWnd) ::SetActiveWindow(owner);
        SetWindowPos(nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        DestroyWindow();
    }
    // Cleared so that a later EndDialog on this object destroys the window instead of setting the
    // flag.
    m_modal = false;
    return m_result;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
    m_templateId = templateId;
    m_pParentWnd = parent;
    m_modal = false;
    return CreateFromTemplate(parent) != nullptr;
}

void CDialog::EndDialog(int result) {
    if (!m_modal) {
        DestroyWindow();
        return;
    }
    m_result = result;
    m_ended = true;
    // Only the flag changes here; DoModal destroys the window once the loop returns.
    PostMessage(WM_NULL);  // wakes the modal loop
}

// Exceptions other than DataExchangeRefused pass through to the caller.
BOOL CDialog::UpdateData(BOOL saveAndValidate) {
    CDataExchange exchange(this, saveAndValidate);
    try {
        DoDataExchange(&exchange);
    } catch (const DataExchangeRefused&) {
        return FALSE;
    }
    return TRUE;
}

BOOL CDialog::PreTranslateMessage(MSG* msg) {
    // Only keyboard messages go to IsDialogMessage, which gives Tab, arrow, Enter and Esc their
    // dialog meaning.
    if (msg->message < WM_KEYFIRST || msg->message > WM_KEYLAST) return FALSE;
    return ::IsDialogMessageA(m_hWnd, msg);
}

const zwf::MessageMap& CDialog::Handlers() {
    // Built once on first call and chained to CWnd's table, which Find searches after these
    // entries.
    static const zwf::MessageMap map = zwf::MessageMap::Derived<CDialog, CWnd>({
        zwf::OnCommand(IDOK, &CDialog::OnOkCommand),
        zwf::OnCommand(IDCANCEL, &CDialog::OnCancelCommand),
        zwf::OnMessage(WM_CTLCOLORDLG, &CDialog::OnCtlColor),
        zwf::OnMessage(WM_CTLCOLORSTATIC, &CDialog::OnCtlColor),
        zwf::OnMessage(WM_CTLCOLORBTN, &CDialog::OnCtlColor),
    });
    return map;
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Answered directly, not through the handler table; TRUE lets the system place the focus.
    if (message == WM_INITDIALOG) return OnInitDialog();
    // Destroyed from outside (with its owner, say): the modal loop must not wait for ever.
    if (message == WM_NCDESTROY && m_modal) m_ended = true;
    return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    if (UpdateData(TRUE)) EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

// A null brush from the application, or no application, falls back to default colouring.
LRESULT CDialog::OnCtlColor(WPARAM wParam, LPARAM) {
    CWinApp* app = AfxGetApp();
    if (HBRUSH brush = app ? app->DialogColours(reinterpret_cast<HDC>(wParam)) : nullptr)
        return reinterpret_cast<LRESULT>(brush);
    return Default();
}
