// The setup wizard's main dialog: the gateway's serial number and key from its
// sticker, checked, then the adapter configured for that gateway: through
// PELK for the card utility's family, through the OEM library for the second.
#pragma once

#include <memory>
#include <string>

#include "BrandedDialog.h"
#include "LintoraResourceIds.h"

class CPleaseWaitDlg;

class CSetupWizardDlg : public CBrandedDialog {
public:
    explicit CSetupWizardDlg(CWnd* parent = nullptr);
    ~CSetupWizardDlg() override;

    // True when both fields hold valid values; else the first bad field is selected.
    bool ValidateEntries();

    static const zwf::MessageMap& Handlers();

    int configured = 0;
    std::string encryptionKey;
    std::string serialNumber;

protected:
    const zwf::MessageMap& GetMessageMap() const override { return Handlers(); }
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // The dialog never closes through OK.
    void OnOK() override {}
    void OnCancel() override;

private:
    void OnBeginConfiguration();
    void ConfigureThroughAgent(const std::string& serial, const std::string& key);
    void ConfigureSecondFamily(const std::string& serial, const std::string& key);
    void OnSerialNumberChanged() { CopyFieldsKeepingSelection(IDC_SERIAL_NUMBER); }
    void OnEncryptionKeyChanged() { CopyFieldsKeepingSelection(IDC_ENCRYPTION_KEY); }
    void CopyFieldsKeepingSelection(int changedField);
    void SelectField(int field);
    void EnableBegin();
    void ReleaseOemLibrary();
    int ShowMessage(const char* text, UINT icon);
    LRESULT OnControlColour(WPARAM wParam, LPARAM lParam);
    LRESULT OnDestroy(WPARAM wParam, LPARAM lParam);

    std::unique_ptr<CPleaseWaitDlg> m_waitWindow;
    HBRUSH m_grayBrush;
    bool m_copyingFields = false;
};
