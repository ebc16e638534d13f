// The Diagnostics page: the addresses it reads at activation, its check list and the
// four tests that Run answers.
#include <TarnuResourceIds.h>

#include <vector>

#include "PageFixture.h"

using namespace cardtest;

namespace {

using DiagnosticsPage = PageFixture;

// Drives the Diagnostics page as a user would, through the list's check boxes and button clicks,
// and reads back the results column and the button states. It holds a reference to the page and
// reads the list handle once, so each instance must not outlive the sheet it was built on.
class Diagnostics {
public:
    explicit Diagnostics(CPropertyPage& page) : page_(page), list_(::GetDlgItem(page, IDC_DIAG_TEST_LIST)) {}

    // Reads column 1 of every row with LVM_GETITEMTEXTA; a row with no result comes back as "",
    // and text longer than the 64-byte buffer would be cut.
    std::vector<std::string> Results() const {
        std::vector<std::string> results;
        for (int row = 0; row < Rows(); ++row) {
            char text[64] = "";
            LVITEMA item{};
            item.iSubItem = 1;
            item.pszText = text;
            item.cchTextMax = sizeof text;
            ::SendMessageA(list_, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
            results.push_back(text);
        }
        return results;
    }
    std::vector<bool> Checks() const {
        std::vector<bool> checks;
        for (int row = 0; row < Rows(); ++row) checks.push_back(ListView_GetCheckState(list_, row) != 0);
        return checks;
    }
    void Check(int row, bool checked = true) { ListView_SetCheckState(list_, row, checked); }
    void Select(int row) { ListView_SetItemState(list_, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED); }
    // The message carries BN_CLICKED and the button's own handle, as a real click does, so the
    // page's command handler cannot tell the difference.
    void Press(int id) { page_.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(page_, id))); }
    // Every listed row is checked before the single Run press, and rows not listed keep their
    // current check state.
    void RunRows(std::initializer_list<int> rows) {
        for (int row : rows) Check(row);
        Press(IDC_DIAG_RUN);
    }
    bool Enabled(int id) const { return ::IsWindowEnabled(::GetDlgItem(page_, id)) != 0; }
    std::string Text(int id) const { return page_.GetDlgItemText(id); }

private:
    int Rows() const { return ListView_GetItemCount(list_); }
    CPropertyPage& page_;
    HWND list_;
};

// Four empty strings, which is what Results returns once the page has cleared every row.
const std::vector<std::string> kNoResults(4, "");

// Every test name, and the column widths 465 and 73, are checked exactly.
TEST_F(DiagnosticsPage, ListsTheFourTestsWithTheirButtons) {
    MakeSheet();
    Show(sheet_->m_diagnosticsPage);
    HWND list = ::GetDlgItem(sheet_->m_diagnosticsPage, IDC_DIAG_TEST_LIST);
    ASSERT_EQ(ListView_GetItemCount(list), 4);
    const char* tests[] = {"Check communication with NIC.", "Check IP for default IP vs DHCP assigned IP.",
                           "Check for other Networks.", "Check for association."};
    for (int row = 0; row < 4; ++row) {
        char text[80] = "";
        ListView_GetItemText(list, row, 0, text, sizeof text);
        EXPECT_STREQ(text, tests[row]);
    }
    EXPECT_TRUE(ListView_GetExtendedListViewStyle(list) & LVS_EX_CHECKBOXES);
    const struct {
        int column;
        const char* heading;
        int width;
    } columns[] = {{0, "Tests", 465}, {1, "Results", 73}};
    for (const auto& column : columns) {
        char heading[32] = "";
        LVCOLUMNA info{};
        info.mask = LVCF_TEXT | LVCF_WIDTH;
        info.pszText = heading;
        info.cchTextMax = sizeof heading;
        ASSERT_TRUE(ListView_GetColumn(list, column.column, &info));
        EXPECT_STREQ(heading, column.heading);
        EXPECT_EQ(info.cx, column.width);
    }

    Diagnostics page(sheet_->m_diagnosticsPage);
    // With nothing checked, Select all is the only enabled button, and Stop is both disabled and
    // hidden.
    EXPECT_FALSE(page.Enabled(IDC_DIAG_RUN));
    EXPECT_FALSE(page.Enabled(IDC_DIAG_DESELECT_ALL));
    EXPECT_TRUE(page.Enabled(IDC_DIAG_SELECT_ALL));
    EXPECT_FALSE(page.Enabled(IDC_DIAG_STOP));
    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(sheet_->m_diagnosticsPage, IDC_DIAG_STOP)));
    page.Check(1);
    EXPECT_TRUE(page.Enabled(IDC_DIAG_RUN));
    EXPECT_TRUE(page.Enabled(IDC_DIAG_DESELECT_ALL));
    page.Press(IDC_DIAG_DESELECT_ALL);
    EXPECT_EQ(page.Checks(), std::vector<bool>(4, false));
    EXPECT_FALSE(page.Enabled(IDC_DIAG_RUN));
    page.Press(IDC_DIAG_SELECT_ALL);
    EXPECT_EQ(page.Checks(), std::vector<bool>(4, true));
    EXPECT_TRUE(page.Enabled(IDC_DIAG_RUN));
}

TEST_F(DiagnosticsPage, EachTestPassesOrFailsWithItsScenario) {
    struct Case {
        const char* name;
        bool networkInRange;
        bool connect;
        FakeAddress address;
        std::vector<std::string> results;
    };
    const Case cases[] = {
        {"connected, leased, networks in range", true, true, {"192.168.1.23"},
         {"Passed", "Passed", "Passed", "Passed"}},
        {"in range but not connected", true, false, {"192.168.1.23"}, {"Failed", "Passed", "Passed", "Failed"}},
        {"nothing in range, no address", false, false, {}, {"Failed", "Failed", "Failed", "Failed"}},
        {"an address that came from a broadcast DHCP server", true, true, {nullptr, "169.254.7.7", "255.255.255.255"},
         {"Passed", "Failed", "Passed", "Passed"}},
        {"an address from the list with a real DHCP server", true, true, {nullptr, "10.0.0.5", "10.0.0.1"},
         {"Passed", "Passed", "Passed", "Passed"}},
        {"no lease yet", true, true, {"0.0.0.0"}, {"Passed", "Failed", "Passed", "Passed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The PageWorld defaults are kept except for whether a network is in range.
        PageWorld world;
        world.networkInRange = c.networkInRange;
        WritePageWorld(world);
        SetFakeAddress(c.address);
        MakeSheet();
        // Connect runs before the page is shown, so the reads made at activation already see the
        // link.
        if (c.connect) Connect();
        Show(sheet_->m_diagnosticsPage);
        Diagnostics page(sheet_->m_diagnosticsPage);
        // The MAC address is filled in at activation, before Run is pressed.
        EXPECT_EQ(page.Text(IDC_DIAG_MAC_VALUE), kAdapterMac);
        page.RunRows({0, 1, 2, 3});
        EXPECT_EQ(page.Results(), c.results);
        DeleteSheet();
    }
}

TEST_F(DiagnosticsPage, RunAnswersOnlyTheCheckedRowsAndLeavesNoneChecked) {
    SetFakeAddress({"192.168.1.23"});
    MakeSheet();
    Show(sheet_->m_diagnosticsPage);
    Diagnostics page(sheet_->m_diagnosticsPage);
    // There is no Connect here, so row 0 fails while row 2 passes with the default world. Run also
    // unchecks each row it answers, which leaves Run disabled.
    page.RunRows({0, 2});
    // The page's own writes of the first result must not empty it again.
    EXPECT_EQ(page.Results(), (std::vector<std::string>{"Failed", "", "Passed", ""}));
    EXPECT_EQ(page.Checks(), std::vector<bool>(4, false));
    EXPECT_FALSE(page.Enabled(IDC_DIAG_RUN));

    // Selecting or focusing a row is no check change; checking one empties every result.
    page.Select(1);
    EXPECT_EQ(page.Results(), (std::vector<std::string>{"Failed", "", "Passed", ""}));
    // Checking row 3 empties rows 0 and 2 as well, not only the row that changed.
    page.Check(3);
    EXPECT_EQ(page.Results(), kNoResults);
    EXPECT_TRUE(page.Enabled(IDC_DIAG_RUN));

    // Leaving and coming back empties the results too.
    page.RunRows({1});
    EXPECT_EQ(page.Results(), (std::vector<std::string>{"", "Passed", "", "Failed"}));
    // Showing another page and then this one again activates this page anew.
    Show(sheet_->m_aboutPage);
    Show(sheet_->m_diagnosticsPage);
    EXPECT_EQ(page.Results(), kNoResults);
}

// Notifications as a list control may send them: only a check box change counts.
TEST_F(DiagnosticsPage, OnlyACheckBoxChangeEmptiesTheResults) {
    // In a check-box list view, state image 2 is the checked box and state image 1 is the cleared
    // box.
    constexpr UINT kChecked = INDEXTOSTATEIMAGEMASK(2), kClear = INDEXTOSTATEIMAGEMASK(1);
    struct Case {
        const char* name;
        UINT changed, oldState, newState;
        bool empties;
    };
    // Only a change from the cleared image to the checked image empties the results; unchecking,
    // selecting, focusing or a text write keeps them.
    const Case cases[] = {
        {"a checked row selected", LVIF_STATE, kChecked, kChecked | LVIS_SELECTED, false},
        {"a checked row focused", LVIF_STATE, kChecked | LVIS_SELECTED, kChecked | LVIS_SELECTED | LVIS_FOCUSED, false},
        {"a result written to a checked row", LVIF_TEXT, kChecked, kChecked, false},
        {"a row unchecked", LVIF_STATE, kChecked, kClear, false},
        {"a row checked", LVIF_STATE, kClear | LVIS_SELECTED, kChecked | LVIS_SELECTED, true},
    };
    SetFakeAddress({"192.168.1.23"});
    MakeSheet();
    CPropertyPage& diagnostics = sheet_->m_diagnosticsPage;
    Show(diagnostics);
    Diagnostics page(diagnostics);
    const std::vector<std::string> results = {"", "Passed", "Passed", ""};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case runs rows 1 and 2 again first, so every case starts from the same results
        // whatever the previous case did.
        page.RunRows({1, 2});
        ASSERT_EQ(page.Results(), results);
        NMLISTVIEW change{};
        // A hand-built NMLISTVIEW is sent straight to the page, so the test, not the list control,
        // decides the exact old and new state bits.
        change.hdr = {::GetDlgItem(diagnostics, IDC_DIAG_TEST_LIST), IDC_DIAG_TEST_LIST, LVN_ITEMCHANGED};
        change.iItem = 1;
        change.uChanged = c.changed;
        change.uOldState = c.oldState;
        change.uNewState = c.newState;
        diagnostics.SendMessage(WM_NOTIFY, IDC_DIAG_TEST_LIST, reinterpret_cast<LPARAM>(&change));
        EXPECT_EQ(page.Results(), c.empties ? kNoResults : results);
    }
}

// The first activation sees only a broadcast DHCP server and fails row 1. The second activation
// has a current address and must pass row 1, which holds only if the result's state is reset at
// activation instead of carried over.
TEST_F(DiagnosticsPage, ADhcpFailureDoesNotStickToTheNextActivation) {
    SetFakeAddress({nullptr, "169.254.7.7", "255.255.255.255"});
    MakeSheet();
    Show(sheet_->m_diagnosticsPage);
    Diagnostics page(sheet_->m_diagnosticsPage);
    page.RunRows({1});
    EXPECT_EQ(page.Results()[1], "Failed");

    // Now the adapter has a current address, for which the lookup leaves the flag alone.
    SetFakeAddress({"192.168.1.23"});
    Show(sheet_->m_aboutPage);
    Show(sheet_->m_diagnosticsPage);
    EXPECT_EQ(page.Text(IDC_DIAG_IP_VALUE), "192.168.1.23");
    page.RunRows({1});
    EXPECT_EQ(page.Results()[1], "Passed");
}

// Each fault line names a driver call, then a result or throw, and after @ the read it first hits.
// Here that is the page's second read of the MAC address, so the first activation still shows the
// address while the page shown again must show blanks.
TEST_F(DiagnosticsPage, AnAddressThatCannotBeReadShowsABlankAndFailsTheAddressTest) {
    struct Case {
        const char* name;
        bool withAdapter;
        const char* fault;  // from the page's second read of the MAC address on
    };
    const Case cases[] = {
        {"no adapter", false, ""},
        {"the MAC address fails", true, "CWrapDriverInterface::GetDot3CurrentAddress=0x80004005@2\n"},
        {"the MAC address throws", true, "CWrapDriverInterface::GetDot3CurrentAddress=throw@2\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WritePageWorld(PageWorld().Faults(c.fault));
        SetFakeAddress({"192.168.1.23"});
        // With no adapter, even the first activation shows blanks, so no second activation is
        // needed.
        MakeSheet(c.withAdapter);
        Show(sheet_->m_diagnosticsPage);
        Diagnostics page(sheet_->m_diagnosticsPage);
        if (c.withAdapter) {
            EXPECT_EQ(page.Text(IDC_DIAG_IP_VALUE), "192.168.1.23");
            Show(sheet_->m_aboutPage);
            Show(sheet_->m_diagnosticsPage);
        }
        // A blank here is a single space, not an empty string.
        EXPECT_EQ(page.Text(IDC_DIAG_MAC_VALUE), " ");
        EXPECT_EQ(page.Text(IDC_DIAG_IP_VALUE), " ");
        page.RunRows({0, 1, 2, 3});
        EXPECT_EQ(page.Results()[1], "Failed");
        DeleteSheet();
    }
}

TEST_F(DiagnosticsPage, AThrowingLinkQueryFailsTheConnectionTests) {
    MakeSheet();
    Connect();
    // The fault is written after Connect, so the connection itself succeeds and only the page's
    // link queries throw.
    WritePageWorld(PageWorld().Faults("CWrapDriverInterface::GetGenMediaConnectStatus=throw\n"));
    Show(sheet_->m_diagnosticsPage);
    Diagnostics page(sheet_->m_diagnosticsPage);
    page.RunRows({0, 3});
    // Rows 1 and 2 are not run, so their results stay empty.
    EXPECT_EQ(page.Results(), (std::vector<std::string>{"Failed", "", "", "Failed"}));
}

}  // namespace
