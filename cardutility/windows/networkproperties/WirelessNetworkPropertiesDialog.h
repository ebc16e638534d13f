// The modal sheet in which the user edits everything about one wireless network.
// The opener fills the pages, runs DoModal and, after IDOK, calls SaveToProfile and
// saves the profile; the sheet itself stores nothing and has no Apply button.
#pragma once

#include <Framework.h>
#include <TarnuApi.h>

#include <string>

#include "AdapterBinding.h"
#include "AssociationPropertyPage.h"
#include "AuthenticationPropertyPage.h"

class CWirelessNetworkPropertiesDialog : public CPropertySheet {
public:
    // The openers pass caption 154, their page and first page 0.
    CWirelessNetworkPropertiesDialog(UINT captionId, CWnd* parent, UINT selectPage = 0);

    // The main sheet's binding (not owned); the adapter is read from it at each use,
    // because a device change may unbind it while this sheet is open.
    void SetAdapterBinding(AdapterBinding* binding);
    // The profile both pages edit (not owned); null for a network not stored yet.
    void SetProfile(CWrapProfile* profile);
    void SetInitialKey(const std::string& key) { associationPage.SetInitialKey(key); }
    std::string GetSsid() const { return associationPage.ssid; }
    // Both pages into their profile: the Association page first; always true.
    bool SaveToProfile();
    // IDCANCEL once the close chain began to end the sheet, also for an OK pressed
    // while it waited for the sheet's own dialogs to end.
    INT_PTR DoModal() override;

    CAssociationPropertyPage associationPage;
    CAuthenticationPropertyPage authenticationPage;

    static const zwf::MessageMap& Handlers();

protected:
    const zwf::MessageMap& GetMessageMap() const override { return Handlers(); }
    // Leaves out the Authentication page when the adapter's supplicant is disabled.
    BOOL OnInitDialog() override;

private:
    LRESULT OnCloseDialogs(WPARAM, LPARAM);
    void OnTimer(UINT_PTR id);
    bool HasOpenDialog() const;

    AdapterBinding* m_binding = nullptr;
    bool m_bCloseBegan = false;
};
