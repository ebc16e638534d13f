#include "WirelessNetworksPage.h"

#include <TarnuResourceIds.h>

#include "CardUtilityMessages.h"

CNolvaroWirelessNetworksPropertyPage::CNolvaroWirelessNetworksPropertyPage()
    : CPropertyPage(IDD_WIRELESS_NETWORKS) {}

bool CNolvaroWirelessNetworksPropertyPage::HasOpenDialog() const {
    return m_pPropertiesDialog || m_pAdvancedScanDialog || m_pWpaPskDialog || m_pWepKeyDialog;
}

LRESULT CNolvaroWirelessNetworksPropertyPage::OnCloseDialogs(WPARAM, LPARAM) {
    for (CDialog* dialog : {m_pPropertiesDialog, m_pAdvancedScanDialog, m_pWpaPskDialog, m_pWepKeyDialog}) {
        if (dialog && dialog->IsWindow()) dialog->PostMessage(WM_APP_CLOSE_DIALOGS);
    }
    return 0;
}

const zwf::MessageMap& CNolvaroWirelessNetworksPropertyPage::Handlers() {
    static const zwf::MessageMap map =
        zwf::MessageMap::Derived<CNolvaroWirelessNetworksPropertyPage, CPropertyPage>({
            zwf::OnMessage(WM_APP_CLOSE_DIALOGS, &CNolvaroWirelessNetworksPropertyPage::OnCloseDialogs),
        });
    return map;
}
