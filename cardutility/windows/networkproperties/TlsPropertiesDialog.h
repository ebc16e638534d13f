// The settings of the certificate-based EAP methods: TLS, and TTLS and PEAP with
// their tunneled inner method. One dialog serves all three, told which by SetMethod.
#pragma once

#include <Framework.h>
#include <TarnuApi.h>

#include <string>
#include <vector>

#include "CertificateList.h"

class CTlsPropertiesDialog : public CDialog {
public:
    explicit CTlsPropertiesDialog(CWnd* parent);

    // The method's name string before DoModal: IDS_EAP_PEAP, IDS_EAP_TLS or IDS_EAP_TTLS.
    void SetMethod(int nameId) { methodNameId = nameId; }

    // Set by the opener before DoModal, read back after IDOK.
    int allowIntermediateCA = 0;
    int allowSubdomain = 0;
    int useClientCert = 0;
    std::string serverName;
    std::string tunneledPassword;
    std::string tunneledUsername;
    std::string username;
    _TUNNELED_AUTH_TYPE tunneledAuthType = TUNNELED_AUTH_CHAP;
    // The chosen certificate's hash; meaningful when useClientCert is on.
    CertificateHash clientCertHash{};
    // The tunneled edits changed, also by the start showing a stored value.
    bool tunneledUsernameChanged = false;
    bool tunneledPasswordChanged = false;
    int methodNameId = 0;
    // Element i is the hash of row i of the certificate list.
    std::vector<CertificateHash> certificateHashes;

    static const zwf::MessageMap& Handlers();

protected:
    const zwf::MessageMap& GetMessageMap() const override { return Handlers(); }
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // Ends with IDOK once the user name passes and, with "Use client certificate",
    // a certificate with a hash is selected.
    void OnOK() override;

private:
    void AddTunneledAuthType(UINT textId, _TUNNELED_AUTH_TYPE type);
    void SelectTunneledAuthType();
    void SetUpCertificateList();
    // The first selected row of the certificate list, -1 for none.
    int SelectedCertificateRow() const;
    // Shows the message of the first refusal; false keeps the dialog open.
    bool ValidateInput();
    // The tunneled controls serve TTLS and PEAP only.
    void UpdateControlStates();
    void OnTunneledUsernameChanged() { tunneledUsernameChanged = true; }
    void OnTunneledPasswordChanged() { tunneledPasswordChanged = true; }
    LRESULT OnCloseDialogs(WPARAM, LPARAM);

    CComboBox m_tunneledAuthTypeList;
    CListCtrl m_certificateList;
};
