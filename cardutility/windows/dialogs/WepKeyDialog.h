// One WEP key, for the quick connection to a network in range; "Advanced..."
// hands over to the full network properties sheet.
#pragma once

#include <Framework.h>
#include <TarnuApi.h>

#include <string>

class CWepKeyDialog : public CDialog {
public:
    explicit CWepKeyDialog(CWnd* parent);

    // DoModal's answer for the "Advanced..." button: wepKey is empty or has passed the checks.
    static constexpr int kAdvancedResult = 1001;

    std::string wepKey;
    _802_11_WEP_LEVEL wepLevel = WEP_LEVEL_128;
    // Set by the key check; meaningless until a check has passed.
    _WEP_KEY_TYPE wepKeyType = WEP_KEY_ASCII_5;

    static const zwf::MessageMap& Handlers();

protected:
    const zwf::MessageMap& GetMessageMap() const override { return Handlers(); }
    void DoDataExchange(CDataExchange* dx) override;
    // Ends with IDOK only for a key of one of the four forms.
    void OnOK() override;

private:
    bool ValidateKey();
    void OnAdvanced();
    LRESULT OnCloseDialogs(WPARAM, LPARAM);
};
