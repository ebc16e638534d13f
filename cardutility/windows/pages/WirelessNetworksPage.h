// The Wireless Networks page of the main property sheet. So far it holds what the
// sheet reads of it and passes the shutdown on to its open dialog; its lists and
// buttons come later.
#pragma once

#include <Framework.h>

#include "AdapterBinding.h"
#include "ScanResultTable.h"

class CNolvaroWirelessNetworksPropertyPage : public CPropertyPage {
public:
    CNolvaroWirelessNetworksPropertyPage();

    void SetAdapterBinding(AdapterBinding* binding) { m_pBinding = binding; }
    // True while one of the page's modal dialogs runs; the sheet's shutdown waits for it.
    bool HasOpenDialog() const;

    bool m_bUnsavedChanges = false;  // read and cleared by the sheet's OK
    bool m_bWzcManaged = false;      // Windows Zero Configuration manages the adapter
    AdapterBinding* m_pBinding = nullptr;
    CScanResultTable* m_pScanResults = nullptr;
    // The dialog the page has open, if any (at most one at a time).
    CDialog* m_pPropertiesDialog = nullptr;
    CDialog* m_pAdvancedScanDialog = nullptr;
    CDialog* m_pWpaPskDialog = nullptr;
    CDialog* m_pWepKeyDialog = nullptr;

    static const zwf::MessageMap& Handlers();

protected:
    const zwf::MessageMap& GetMessageMap() const override { return Handlers(); }

private:
    LRESULT OnCloseDialogs(WPARAM, LPARAM);
};
