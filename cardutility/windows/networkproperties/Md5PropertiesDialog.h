// The MD5-Challenge credentials of a network.
#pragma once

#include <Framework.h>

#include <string>

class CMd5PropertiesDialog : public CDialog {
public:
    explicit CMd5PropertiesDialog(CWnd* parent);

    // Set by the opener before DoModal, read back after IDOK.
    std::string username;
    std::string password;

    static const zwf::MessageMap& Handlers();

protected:
    const zwf::MessageMap& GetMessageMap() const override { return Handlers(); }
    void DoDataExchange(CDataExchange* dx) override;
    // Ends with IDOK once the user name and the password pass.
    void OnOK() override;

private:
    // Shows the message of the first refused credential; false keeps the dialog open.
    bool ValidateInput();
    LRESULT OnCloseDialogs(WPARAM, LPARAM);
};
