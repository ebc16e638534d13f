/*
 * Runs the gateway question. The dialog starts with Yes checked; Next writes 1 or 0 into the
 * caller's int according to the Yes button, Cancel writes 0, and both close the dialog. The
 * instruction and both radio buttons are drawn on the white ground through PaintOnWhite, and other
 * controls get the default colouring.
 */
#include "GatewayQuestionDlg.h"

#include "LintoraResourceIds.h"

// Only a reference is held, so the caller's int must outlive the dialog.
CGatewayQuestionDlg::CGatewayQuestionDlg(int& gatewayIsZarvo, CWnd* parent)
    : CBrandedDialog(IDD_GATEWAY_QUESTION, parent), m_gatewayIsZarvo(gatewayIsZarvo) {}

const zwf::MessageMap& CGatewayQuestionDlg::Handlers() {
    static const zwf::MessageMap map = zwf::MessageMap::Derived<CGatewayQuestionDlg, CBrandedDialog>({
        zwf::OnCommand(IDC_GATEWAY_NEXT, &CGatewayQuestionDlg::OnNext),
        zwf::OnCommand(IDC_GATEWAY_CANCEL, &CGatewayQuestionDlg::OnCancelButton),
        zwf::OnMessage(WM_CTLCOLORSTATIC, &CGatewayQuestionDlg::OnControlColour),
        zwf::OnMessage(WM_CTLCOLORBTN, &CGatewayQuestionDlg::OnControlColour),
    });
    return map;
}

BOOL CGatewayQuestionDlg::OnInitDialog() {
    BOOL focus = CBrandedDialog::OnInitDialog();
    // Yes is preset, so pressing Next without a click answers yes.
    CheckDlgButton(m_hWnd, IDC_GATEWAY_YES, BST_CHECKED);
    CheckDlgButton(m_hWnd, IDC_GATEWAY_NO, BST_UNCHECKED);
    return focus;
}

void CGatewayQuestionDlg::OnNext() {
    m_gatewayIsZarvo = IsDlgButtonChecked(m_hWnd, IDC_GATEWAY_YES) == BST_CHECKED ? 1 : 0;
    EndDialog(IDOK);
}

void CGatewayQuestionDlg::OnCancelButton() {
    m_gatewayIsZarvo = 0;
    EndDialog(IDCANCEL);
}

LRESULT CGatewayQuestionDlg::OnControlColour(WPARAM wParam, LPARAM lParam) {
    const int id = ::GetDlgCtrlID(reinterpret_cast<HWND>(lParam));
    if (id == IDC_INSTRUCTION || id == IDC_GATEWAY_YES || id == IDC_GATEWAY_NO)
        return PaintOnWhite(reinterpret_cast<HDC>(wParam));
    return OnCtlColor(wParam, lParam);
}
