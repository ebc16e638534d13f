// The LEAP settings of a network: user name, password and the CCX options.
#pragma once

#include <Framework.h>

#include <string>

class CLeapPropertiesDialog : public CDialog {
public:
    explicit CLeapPropertiesDialog(CWnd* parent);

    // Set by the opener before DoModal, read back after IDOK.
    std::string username;
    std::string password;
    int enableCCX = 0;
    int enableRogueAPDetection = 0;
    int allowRetryAuthentication = 0;
    int authTimeout = 1;  // seconds; any integer typed is kept

    static const zwf::MessageMap& Handlers();

protected:
    const zwf::MessageMap& GetMessageMap() const override { return Handlers(); }
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // Ends with IDOK once the credentials pass and the timeout is an integer.
    void OnOK() override;

private:
    // Shows the message of the first refused credential; false keeps the dialog open.
    bool ValidateInput();
    // The retry check follows rogue AP detection; the timeout needs both.
    void UpdateControlStates();
    void OnDetectionOptionClicked();
    LRESULT OnTimeoutArrows(NMHDR& header);
    LRESULT OnCloseDialogs(WPARAM, LPARAM);

    CSpinButtonCtrl m_timeoutUpDown;
};
