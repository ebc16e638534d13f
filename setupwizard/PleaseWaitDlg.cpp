/*
 * Creates the wait window from its template, fills its text control on initialisation, and shows
 * it painted at once.
 */
#include "PleaseWaitDlg.h"

#include "LintoraResourceIds.h"
#include "TextHelpers.h"

CPleaseWaitDlg::CPleaseWaitDlg(const std::string& text, CWnd* parent)
    : CDialog(IDD_PLEASE_WAIT, parent), m_text(TrimWhiteSpace(text)) {}

BOOL CPleaseWaitDlg::Create() { return CDialog::Create(IDD_PLEASE_WAIT, m_pParentWnd); }

BOOL CPleaseWaitDlg::OnInitDialog() {
    BOOL focus = CDialog::OnInitDialog();
    SetDlgItemText(IDC_WAIT_TEXT, m_text);
    return focus;
}

void CPleaseWaitDlg::ShowAndPaint() {
    ShowWindow(SW_SHOW);
    // Paints synchronously, children too: no message loop runs afterwards.
    RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}
