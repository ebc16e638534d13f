// Dialogs from templates of the resource module: modal with a nested message
// loop, or modeless; both dispatch through the handler table.
#pragma once

#include "DataExchange.h"
#include "Wnd.h"

class CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr) : m_templateId(templateId), m_pParentWnd(parent) {}

    // Runs the dialog until EndDialog; the result is EndDialog's code, or -1 when the
    // template is missing or WM_QUIT ended the loop (it is posted again for the outer loops).
    virtual INT_PTR DoModal();
    // Creates the dialog modeless; it lives until DestroyWindow or EndDialog.
    BOOL Create(UINT templateId, CWnd* parent = nullptr);
    void EndDialog(int result);

    // Moves data between controls and members through DoDataExchange; false when
    // a control's content was refused (the control then has the focus).
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    BOOL PreTranslateMessage(MSG* msg) override;

    static const zwf::MessageMap& Handlers();

protected:
    const zwf::MessageMap& GetMessageMap() const override { return Handlers(); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Fills the controls from the members; TRUE lets the system set the default focus.
    virtual BOOL OnInitDialog();
    // IDOK: reads the controls and ends with IDOK unless a control was refused.
    virtual void OnOK();
    // IDCANCEL: ends with IDCANCEL.
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange*) {}
    // WM_CTLCOLORDLG, WM_CTLCOLORSTATIC, WM_CTLCOLORBTN: the application's dialog
    // colours when set (CWinApp::SetDialogBkColor), else the default ones.
    LRESULT OnCtlColor(WPARAM wParam, LPARAM lParam);

    UINT m_templateId;
    CWnd* m_pParentWnd;

private:
    void OnOkCommand() { OnOK(); }
    void OnCancelCommand() { OnCancel(); }
    HWND CreateFromTemplate(CWnd* parent);

    bool m_modal = false;
    bool m_ended = false;
    INT_PTR m_result = 0;
};
