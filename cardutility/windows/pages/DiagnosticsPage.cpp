/*
 * Runs the Diagnostics page's checklist of quick tests. OnInitDialog builds a two-column list with
 * one row per TestRow. OnSetActive empties old results and reads the MAC and IP addresses through
 * the sheet's binding. Run writes Passed or Failed into the result column of each checked row and
 * then unchecks every row. Run and Deselect All are enabled only while some row is checked, and
 * the list's item-changed notification keeps them current. The tests use the driver's media
 * status, the addresses read at the last activation and the cursor's current BSSID list.
 */
#include "DiagnosticsPage.h"

#include <TarnuResourceIds.h>

#include "IpAddressLookup.h"
#include "ScanResult.h"

namespace {

constexpr int kTestsColumnWidth = 465;
constexpr int kResultsColumnWidth = 73;
constexpr int kResultColumn = 1;
// With LVS_EX_CHECKBOXES, state image 1 is the empty box and state image 2 the checked one.
constexpr UINT kCheckedStateImage = INDEXTOSTATEIMAGEMASK(2);
// These are indexed by TestRow, so row i gets element i; the order must match the enum.
constexpr UINT kTestTextIds[] = {IDS_TEST_NIC, IDS_TEST_IP, IDS_TEST_OTHER_NETWORKS, IDS_TEST_ASSOCIATION};
// The IP test treats an address of all zeros as no address.
constexpr char kNoAddress[] = "0.0.0.0";

}  // namespace

CNolvaroDiagnosticsPropertyPage::CNolvaroDiagnosticsPropertyPage() : CPropertyPage(IDD_DIAGNOSTICS) {}

void CNolvaroDiagnosticsPropertyPage::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, IDC_DIAG_TEST_LIST, m_testList);
    DDX_Text(dx, IDC_DIAG_IP_VALUE, ipAddressText);
    DDX_Text(dx, IDC_DIAG_MAC_VALUE, macAddressText);
}

BOOL CNolvaroDiagnosticsPropertyPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    m_testList.SetExtendedStyle(LVS_EX_CHECKBOXES);
    // The list keeps its first column left-aligned whatever it is given.
    m_testList.InsertColumn(0, zwf::LoadString(IDS_COLUMN_TESTS), LVCFMT_CENTER, kTestsColumnWidth);
    m_testList.InsertColumn(1, zwf::LoadString(IDS_COLUMN_RESULTS), LVCFMT_CENTER, kResultsColumnWidth);
    FillTestList();
    return TRUE;
}

void CNolvaroDiagnosticsPropertyPage::FillTestList() {
    m_testList.DeleteAllItems();
    // There are kTestRows rows, one for each enum entry before kTestRows, all unchecked at first.
    for (int row = 0; row < kTestRows; ++row) m_testList.InsertItem(row, zwf::LoadString(kTestTextIds[row]));
    UpdateButtons();
}

BOOL CNolvaroDiagnosticsPropertyPage::OnSetActive() {
    // Results from the previous visit are emptied before the addresses are read again.
    ClearResults();
    ReadAddresses();
    UpdateData(FALSE);
    UpdateButtons();
    return CPropertyPage::OnSetActive();
}

void CNolvaroDiagnosticsPropertyPage::ReadAddresses() {
    const std::string unreadable = zwf::LoadString(IDS_UNREADABLE_VALUE);
    // Without a binding, adapter or driver, both texts become the unreadable text, which makes the
    // IP test fail.
    if (!m_pBinding || !m_pBinding->adapter || !m_pBinding->driver) {
        ipAddressText = macAddressText = unreadable;
        return;
    }
    try {
        unsigned char mac[kMacAddressLength] = {};
        // Texts from an earlier activation would pass the address test for an adapter
        // that cannot be read now.
        if (m_pBinding->driver->GetDot3CurrentAddress(mac, sizeof mac) != 0) {
            ipAddressText = macAddressText = unreadable;
            return;
        }
        macAddressText = FormatMacAddress(mac);
        // The lookup writes the flag only for some addresses: one failure must not stick.
        dhcpFailed = 0;
        std::string mask;
        // The IP address is looked up by the MAC just read; the subnet mask is not used on this
        // page.
        GetAdapterIpAddress(mac, ipAddressText, mask, dhcpFailed);
    } catch (const TarnuApiException&) {
        ipAddressText = macAddressText = unreadable;
    }
}

void CNolvaroDiagnosticsPropertyPage::ClearResults() {
    // Every row's result column (column 1) is set to an empty string; the check boxes are left
    // alone.
    for (int row = 0; row < m_testList.GetItemCount(); ++row) m_testList.SetItemText(row, kResultColumn, "");
}

bool CNolvaroDiagnosticsPropertyPage::AnyRowChecked() const {
    for (int row = 0; row < m_testList.GetItemCount(); ++row) {
        if (m_testList.GetCheck(row)) return true;
    }
    return false;
}

void CNolvaroDiagnosticsPropertyPage::UpdateButtons() {
    const BOOL checked = AnyRowChecked();
    GetDlgItem(IDC_DIAG_RUN)->EnableWindow(checked);
    GetDlgItem(IDC_DIAG_DESELECT_ALL)->EnableWindow(checked);
    GetDlgItem(IDC_DIAG_SELECT_ALL)->EnableWindow(TRUE);
    // Stop is always disabled because Run finishes all its tests inside the handler.
    GetDlgItem(IDC_DIAG_STOP)->EnableWindow(FALSE);
}

void CNolvaroDiagnosticsPropertyPage::OnSelectAll() {
    for (int row = 0; row < m_testList.GetItemCount(); ++row) {
        // Checking a row raises LVN_ITEMCHANGED, whose handler empties the results again and
        // updates the buttons.
        if (!m_testList.GetCheck(row)) m_testList.SetCheck(row, TRUE);
        // Rows that were already checked raise no notification, so their results are emptied
        // explicitly here.
        m_testList.SetItemText(row, kResultColumn, "");
    }
    UpdateData(FALSE);
    UpdateButtons();
}

void CNolvaroDiagnosticsPropertyPage::OnDeselectAll() {
    for (int row = 0; row < m_testList.GetItemCount(); ++row) {
        // Unchecking also notifies, but OnTestItemChanged empties results only on a change to
        // checked, so Run's results stay visible.
        if (m_testList.GetCheck(row)) m_testList.SetCheck(row, FALSE);
    }
    UpdateButtons();
}

void CNolvaroDiagnosticsPropertyPage::OnRun() {
    const std::string passed = zwf::LoadString(IDS_TEST_PASSED);
    const std::string failed = zwf::LoadString(IDS_TEST_FAILED);
    for (int row = 0; row < m_testList.GetItemCount(); ++row) {
        if (m_testList.GetCheck(row)) m_testList.SetItemText(row, kResultColumn, Passes(row) ? passed : failed);
    }
    // Unchecking every row after the run leaves the results on screen and disables Run until a row
    // is checked again.
    OnDeselectAll();
}

// The address test uses what the last activation read; Run reads nothing again.
bool CNolvaroDiagnosticsPropertyPage::Passes(int row) {
    switch (row) {
    case kNicTest:
    case kAssociationTest:
        // Both tests pass exactly when the driver reports a connected medium; a missing driver or
        // an exception makes them fail.
        return IsMediaConnected();
    case kIpTest:
        return dhcpFailed == 0 && ipAddressText != kNoAddress && ipAddressText != zwf::LoadString(IDS_UNREADABLE_VALUE);
    case kOtherNetworksTest:
        if (!m_pBinding || !m_pBinding->adapter) return false;
        // The cursor is attached again on each run, so it follows the binding's current adapter.
        m_bssidCursor.Attach(m_pBinding);
        try {
            return m_bssidCursor.GetCount() >= 1;  // the current list: no new scan
        } catch (const TarnuApiException&) {
            return false;
        }
    default:
        return false;
    }
}

bool CNolvaroDiagnosticsPropertyPage::IsMediaConnected() {
    if (!m_pBinding || !m_pBinding->driver) return false;
    try {
        int status = TARNU_MEDIA_DISCONNECTED;
        return m_pBinding->driver->GetGenMediaConnectStatus(&status) == 0 && status == TARNU_MEDIA_CONNECTED;
    } catch (const TarnuApiException&) {
        return false;
    }
}

// Only a change of a check box counts: the page's own result writes and selection
// or focus changes of a checked row must not empty the results.
LRESULT CNolvaroDiagnosticsPropertyPage::OnTestItemChanged(NMHDR& header) {
    // The LVN_ITEMCHANGED notification carries an NMLISTVIEW, whose first member is this NMHDR.
    const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
    const bool checkBoxChanged =
        (change.uChanged & LVIF_STATE) && ((change.uOldState ^ change.uNewState) & LVIS_STATEIMAGEMASK);
    if (checkBoxChanged && (change.uNewState & LVIS_STATEIMAGEMASK) == kCheckedStateImage) ClearResults();
    // The buttons are updated on every notification, so unchecking the last row disables Run and
    // Deselect All.
    UpdateButtons();
    return 0;
}

const zwf::MessageMap& CNolvaroDiagnosticsPropertyPage::Handlers() {
    using P = CNolvaroDiagnosticsPropertyPage;
    static const zwf::MessageMap map = zwf::MessageMap::Derived<P, CPropertyPage>({
        zwf::OnCommand(IDC_DIAG_SELECT_ALL, &P::OnSelectAll),
        zwf::OnCommand(IDC_DIAG_DESELECT_ALL, &P::OnDeselectAll),
        zwf::OnCommand(IDC_DIAG_RUN, &P::OnRun),
        zwf::OnNotify(LVN_ITEMCHANGED, IDC_DIAG_TEST_LIST, &P::OnTestItemChanged),
    });
    return map;
}
