// The four WEP keys of a network, typed or made from a pass phrase, and which of
// them is the default (transmit) key. The opener fills the members, runs DoModal
// and reads them back after IDOK; the dialog touches no profile.
#pragma once

#include <Framework.h>
#include <TarnuApi.h>

#include <array>
#include <string>

class CWepKeysDialog : public CDialog {
public:
    explicit CWepKeysDialog(CWnd* parent);

    // 0 the keys are typed, 1 they come from the pass phrase. The dialog always
    // opens with typed keys, whatever the opener put here.
    int usePassPhrase = 0;
    std::string passPhrase;
    int keyIndex = 1;  // 1-based number of the default key
    std::array<std::string, 4> wepKeys;
    // Set by the key check for every non-empty key that passed it.
    std::array<_WEP_KEY_TYPE, 4> wepKeyTypes{WEP_KEY_ASCII_5, WEP_KEY_ASCII_5, WEP_KEY_ASCII_5, WEP_KEY_ASCII_5};
    _WEP_KEY_TYPE passPhraseKeyType = WEP_KEY_ASCII_5;
    // From the default key's length, or from the pass phrase's form.
    _802_11_WEP_LEVEL wepLevel = WEP_LEVEL_NONE;

    static const zwf::MessageMap& Handlers();

protected:
    const zwf::MessageMap& GetMessageMap() const override { return Handlers(); }
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // Ends with IDOK only when the key index and the keys (or the pass phrase) pass;
    // a refusal shows its warning and keeps everything typed.
    void OnOK() override;

private:
    void UpdateControlStates();
    bool ValidateKeys();
    bool ValidateKey(int position);
    bool ValidatePassPhrase();
    LRESULT OnCloseDialogs(WPARAM, LPARAM);

    CSpinButtonCtrl m_indexSpin;
};
