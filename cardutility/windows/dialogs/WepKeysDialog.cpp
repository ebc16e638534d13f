#include "WepKeysDialog.h"

#include <TarnuResourceIds.h>

#include "CardUtilityMessages.h"
#include "ClosingWindows.h"
#include "CredentialChecks.h"
#include "WarningBox.h"

namespace {
// Key edits in the order of wepKeys.
constexpr int kKeyEdits[4] = {IDC_WEP_KEYS_KEY1, IDC_WEP_KEYS_KEY2, IDC_WEP_KEYS_KEY3, IDC_WEP_KEYS_KEY4};
// Enabled for typed keys, disabled for a pass phrase.
constexpr int kKeyControls[] = {
    IDC_WEP_KEYS_INDEX_SPIN, IDC_WEP_KEYS_INDEX,      IDC_WEP_KEYS_INDEX_LABEL, IDC_WEP_KEYS_KEY1,
    IDC_WEP_KEYS_KEY2,       IDC_WEP_KEYS_KEY3,       IDC_WEP_KEYS_KEY4,        IDC_WEP_KEYS_KEY1_LABEL,
    IDC_WEP_KEYS_KEY2_LABEL, IDC_WEP_KEYS_KEY3_LABEL, IDC_WEP_KEYS_KEY4_LABEL,
};
constexpr int kPassPhraseControls[] = {IDC_WEP_KEYS_PASS_PHRASE, IDC_WEP_KEYS_PASS_PHRASE_LABEL};
}  // namespace

CWepKeysDialog::CWepKeysDialog(CWnd* parent) : CDialog(IDD_WEP_KEYS, parent) {}

BOOL CWepKeysDialog::OnInitDialog() {
    usePassPhrase = 0;
    BOOL focus = CDialog::OnInitDialog();
    m_indexSpin.SetBuddy(GetDlgItem(IDC_WEP_KEYS_INDEX));
    m_indexSpin.SetRange(1, 4);
    UpdateData(FALSE);  // the buddy took the spin's position; show the key index again
    UpdateControlStates();
    return focus;
}

void CWepKeysDialog::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, IDC_WEP_KEYS_INDEX_SPIN, m_indexSpin);
    DDX_Radio(dx, IDC_WEP_KEYS_MANUAL, usePassPhrase);
    DDX_Text(dx, IDC_WEP_KEYS_PASS_PHRASE, passPhrase);
    for (int i = 0; i < 4; ++i) DDX_Text(dx, kKeyEdits[i], wepKeys[static_cast<size_t>(i)]);
    // Last, so that a key index that is not a number leaves everything else read.
    DDX_Text(dx, IDC_WEP_KEYS_INDEX, keyIndex);
}

void CWepKeysDialog::UpdateControlStates() {
    UpdateData(TRUE);
    GetDlgItem(IDC_WEP_KEYS_MANUAL)->EnableWindow(TRUE);
    GetDlgItem(IDC_WEP_KEYS_PASS_PHRASE_MODE)->EnableWindow(TRUE);
    const bool typedKeys = usePassPhrase == 0;
    for (int id : kKeyControls) GetDlgItem(id)->EnableWindow(typedKeys);
    for (int id : kPassPhraseControls) GetDlgItem(id)->EnableWindow(!typedKeys);
}

void CWepKeysDialog::OnOK() {
    // A key index that is not a number is refused here and keeps its previous value.
    UpdateData(TRUE);
    // The key checks index the four keys by it.
    if (!IsValidWepKeyIndex(keyIndex)) {
        ShowWarning(*this, IDS_FRAMEWORK_INT_RANGE_1_4);
        GetDlgItem(IDC_WEP_KEYS_INDEX)->SetFocus();
        return;
    }
    if (!ValidateKeys()) return;
    CDialog::OnOK();
}

bool CWepKeysDialog::ValidateKeys() {
    if (usePassPhrase != 0) return ValidatePassPhrase();
    const int defaultKey = keyIndex - 1;
    const std::string& key = wepKeys[static_cast<size_t>(defaultKey)];
    if (key.empty()) {
        ShowWarning(*this, IDS_BAD_WEP_KEY);
        return false;
    }
    if (!ValidateKey(defaultKey)) return false;
    wepLevel = (key.size() == 5 || key.size() == 10) ? WEP_LEVEL_64 : WEP_LEVEL_128;
    for (int i = 0; i < 4; ++i) {
        if (i != defaultKey && !wepKeys[static_cast<size_t>(i)].empty() && !ValidateKey(i)) return false;
    }
    return true;
}

bool CWepKeysDialog::ValidateKey(int position) {
    std::optional<WepKeyForm> form = ClassifyWepKey(wepKeys[static_cast<size_t>(position)]);
    if (!form) {
        ShowWarning(*this, IDS_BAD_WEP_KEY);
        return false;
    }
    wepKeyTypes[static_cast<size_t>(position)] = static_cast<_WEP_KEY_TYPE>(form->keyType);
    return true;
}

bool CWepKeysDialog::ValidatePassPhrase() {
    if (passPhrase.empty()) {
        ShowWarning(*this, IDS_BAD_PASS_PHRASE);
        return false;
    }
    // Only the length counts: the library derives the keys from any characters.
    std::optional<WepKeyForm> form = WepKeyFormOfLength(passPhrase.size());
    if (!form) {
        ShowWarning(*this, IDS_BAD_WEP_KEY);
        return false;
    }
    passPhraseKeyType = static_cast<_WEP_KEY_TYPE>(form->keyType);
    // The derived keys have the pass phrase's form, so their level follows it.
    wepLevel = static_cast<_802_11_WEP_LEVEL>(form->wepLevel);
    return true;
}

LRESULT CWepKeysDialog::OnCloseDialogs(WPARAM, LPARAM) {
    BeginClosing(*this);  // a warning open over the dialog ends too
    EndDialog(IDCANCEL);
    return 0;
}

const zwf::MessageMap& CWepKeysDialog::Handlers() {
    static const zwf::MessageMap map = zwf::MessageMap::Derived<CWepKeysDialog, CDialog>({
        zwf::OnCommand(IDC_WEP_KEYS_MANUAL, &CWepKeysDialog::UpdateControlStates),
        zwf::OnCommand(IDC_WEP_KEYS_PASS_PHRASE_MODE, &CWepKeysDialog::UpdateControlStates),
        zwf::OnMessage(WM_APP_CLOSE_DIALOGS, &CWepKeysDialog::OnCloseDialogs),
    });
    return map;
}
