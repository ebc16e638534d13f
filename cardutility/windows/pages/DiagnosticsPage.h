// The Diagnostics page of the main property sheet: the adapter's MAC and IP address
// and a checklist of four quick tests that Run answers with "Passed" or "Failed".
#pragma once

#include <Framework.h>

#include <string>

#include "AdapterBinding.h"
#include "BssidListCursor.h"

class CNolvaroDiagnosticsPropertyPage : public CPropertyPage {
public:
    CNolvaroDiagnosticsPropertyPage();

    // The sheet's binding; its adapter and driver interface are null without adapter.
    void SetAdapterBinding(AdapterBinding* binding) { m_pBinding = binding; }

    // Empties the results and reads the addresses again; the framework's answer.
    BOOL OnSetActive() override;

    static const zwf::MessageMap& Handlers();

protected:
    const zwf::MessageMap& GetMessageMap() const override { return Handlers(); }
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

private:
    enum TestRow { kNicTest, kIpTest, kOtherNetworksTest, kAssociationTest, kTestRows };

    void FillTestList();
    void ReadAddresses();
    void ClearResults();
    void UpdateButtons();
    bool AnyRowChecked() const;
    bool IsMediaConnected();
    bool Passes(int row);
    void OnSelectAll();
    void OnDeselectAll();
    void OnRun();
    LRESULT OnTestItemChanged(NMHDR& header);

    CListCtrl m_testList;
    std::string ipAddressText;
    std::string macAddressText;
    int dhcpFailed = 0;  // the address came with a broadcast DHCP server
    AdapterBinding* m_pBinding = nullptr;  // the sheet's
    CBssidListCursor m_bssidCursor;
};
