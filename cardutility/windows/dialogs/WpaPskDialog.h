// The WPA pre-shared key ("Shared Secret Key") of a network.
#pragma once

#include <Framework.h>

#include <string>

class CWpaPskDialog : public CDialog {
public:
    explicit CWpaPskDialog(CWnd* parent);

    std::string wpaPsk;

    static const zwf::MessageMap& Handlers();

protected:
    const zwf::MessageMap& GetMessageMap() const override { return Handlers(); }
    void DoDataExchange(CDataExchange* dx) override;
    // Ends with IDOK only for a key of 8 to 63 characters.
    void OnOK() override;

private:
    LRESULT OnCloseDialogs(WPARAM, LPARAM);
};
