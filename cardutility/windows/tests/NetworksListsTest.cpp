// The Wireless Networks page's two lists, its preferred-list operations, its buttons'
// states and the Windows Zero Configuration notice, on the vendor stand-in.
#include <ModalDriver.h>
#include <TarnuResourceIds.h>

#include "CardUtilityMessages.h"
#include "NetworksPageFixture.h"
#include "ProgramStart.h"

using namespace cardtest;

namespace {

// Image indices a row carries, as Rows() reads them back: in range, connected, and listed as
// preferred but not in range.
constexpr int kInRange = 1;
constexpr int kConnected = 2;
constexpr int kNotInRange = 3;

// The two-list layout: with no adapter these stay visible but disabled, and while Windows Zero
// Configuration manages the adapter all of them are hidden.
const int kListControls[] = {
    IDC_NETWORKS_REFRESH,        IDC_NETWORKS_AVAILABLE_LIST,  IDC_NETWORKS_ADD,
    IDC_NETWORKS_AVAILABLE_HINT, IDC_NETWORKS_AVAILABLE_GROUP, IDC_NETWORKS_PREFERRED_LIST,
    IDC_NETWORKS_PREFERRED_HINT, IDC_NETWORKS_PREFERRED_GROUP, IDC_NETWORKS_MOVE_DOWN,
    IDC_NETWORKS_MOVE_UP,        IDC_NETWORKS_PROPERTIES,      IDC_NETWORKS_REMOVE,
    IDC_NETWORKS_MANUAL_ADD,     IDC_NETWORKS_ADVANCED_SCAN,   IDC_NETWORKS_PRIORITY_LABEL};
// The notice layout, shown only while Windows Zero Configuration manages the adapter and hidden
// whenever the list controls show.
const int kWzcControls[] = {IDC_NETWORKS_OPEN_CONNECTIONS, IDC_NETWORKS_WZC_MANAGED, IDC_NETWORKS_WZC_HOW_TO_ENABLE,
                            IDC_NETWORKS_WZC_HELP_HINT};

// Builds one access point's section for the world file; bssid becomes the MAC's last byte in two
// hex digits, so 5 gives 00:1b:2c:00:00:05, and extra is appended as is, so each of its lines must
// end in a newline.
std::string Network(const std::string& label, const std::string& ssid, int bssid,
                    const std::string& extra = "") {
    char mac[32];
    wsprintfA(mac, "00:1b:2c:00:00:%02x", bssid);
    // The world file trims values, so blank names go as bytes.
    const bool blank = !ssid.empty() && ssid.find_first_not_of(" \t") == std::string::npos;
    std::string name = "Ssid=" + ssid;
    if (blank) {
        name = "SsidHex=";
        // Any character other than a space can only be a tab here, so "   " becomes "SsidHex=20 20
        // 20 " and "\t" becomes "SsidHex=09 ".
        for (char c : ssid) name += c == ' ' ? "20 " : "09 ";
    }
    return "[Network:" + label + "]\n" + name + "\nBssid=" + mac + "\nChannel=6\n" + extra;
}

// One stored profile keyed by name; extra adds lines such as "NetworkType=0\n".
std::string Profile(const std::string& name, const std::string& ssid, const std::string& extra = "") {
    return "[Profile:" + name + "]\nSSID=" + ssid + "\n" + extra;
}

// Items "profile|SSID|priority|valid", in file order.
std::string Preferred(const std::vector<std::string>& items) {
    // Keys are positions counted from 1, so {"0|A|1|1"} gives "1=0|A|1|1"; the item's own priority
    // is its third field, not the key.
    std::string section = "[Preferred:{A}]\n";
    for (size_t i = 0; i < items.size(); ++i) section += std::to_string(i + 1) + "=" + items[i] + "\n";
    return section;
}

// Turns the window's BOOL into bool so EXPECT_EQ can compare it with a case's expectation.
bool Visible(CWnd& page, int id) { return page.GetDlgItem(id)->IsWindowVisible() != FALSE; }
bool Enabled(CWnd& page, int id) { return page.GetDlgItem(id)->IsWindowEnabled() != FALSE; }

// Which of two lists were rewritten (a fill empties the list first) while this lives.
class ListRewrites {
public:
    // The hook is per thread and of the WH_CALLWNDPROC kind, so only messages sent on this thread
    // to the two lists are seen; posted messages never pass through it.
    ListRewrites(const CListCtrl& first, const CListCtrl& second) {
        lists_[0] = first.m_hWnd;
        lists_[1] = second.m_hWnd;
        rewritten_[0] = rewritten_[1] = false;
        hook_ = SetWindowsHookExA(WH_CALLWNDPROC, &Watch, nullptr, GetCurrentThreadId());
    }
    // The flags outlive the hook in static storage; the next constructor clears them.
    ~ListRewrites() { UnhookWindowsHookEx(hook_); }
    bool First() const { return rewritten_[0]; }
    bool Second() const { return rewritten_[1]; }

private:
    // Runs before each sent message reaches its window; a list counts as rewritten once it has
    // been sent LVM_DELETEALLITEMS, whatever follows.
    static LRESULT CALLBACK Watch(int code, WPARAM wParam, LPARAM lParam) {
        const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
        for (int i = 0; i < 2; ++i) {
            if (code == HC_ACTION && call->message == LVM_DELETEALLITEMS && call->hwnd == lists_[i])
                rewritten_[i] = true;
        }
        // Passing the call on keeps the message reaching the list and any later hooks.
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    // Static because the hook procedure gets no instance, so two ListRewrites alive together would
    // share these handles and flags.
    static inline HWND lists_[2];
    static inline bool rewritten_[2];
    HHOOK hook_;
};

using NetworksLists = NetworksPageFixture;

// The marker names no row in either list.
TEST_F(NetworksLists, AvailableListHasOneRowPerNameAndMarksTheConnectedOne) {
    // Alpha is used by two access points and alpha by a third; the blank, tab-only, empty and
    // marker names are given entries too, and the marker also gets a profile and a preferred item
    // of its own.
    WriteNetworksWorld(Network("a1", "Alpha", 1) + Network("a2", "alpha", 2) + Network("a3", "Alpha", 3) +
                       Network("blank", "   ", 4) + Network("marker", MarkerSsid, 5) + Network("empty", "", 6) +
                       Network("beta", "Beta", 7, "Mode=adhoc\n") + Network("tab", "\t", 8) +
                       Profile("1", "Alpha") + Profile("2", "Gone") + Profile("3", MarkerSsid) +
                       Preferred({"1|Alpha|1|1", "3|" + std::string(MarkerSsid) + "|2|1", "2|Gone|3|1"}));
    MakeSheet();
    // The expected rows show a single Alpha and no row for the blank, tab-only, empty or marker
    // names, while the ad hoc Beta still has a row.
    EXPECT_EQ(Rows(Page().m_availableList), (std::vector<ListRow>{{"Alpha", kInRange}, {"Beta", kInRange}}));
    // The marker's preferred item shows no row, and Gone, which has no access point, keeps its
    // place in priority order but with the not-in-range image.
    EXPECT_EQ(Rows(Page().m_preferredList), (std::vector<ListRow>{{"Alpha", kInRange}, {"Gone", kNotInRange}}));
    // The first row is selected, so Add can be pressed at once.
    EXPECT_EQ(Page().m_availableList.GetNextItem(-1, LVNI_SELECTED), 0);

    Connect();
    // The connected state arrives later than the fill, so the test waits for the image to change.
    ASSERT_TRUE(WaitUntil([&] { return Rows(Page().m_availableList).at(0).image == kConnected; }));
    EXPECT_EQ(Rows(Page().m_availableList), (std::vector<ListRow>{{"Alpha", kConnected}, {"Beta", kInRange}}));
    // The connected image shows in both lists for the same name.
    EXPECT_EQ(Rows(Page().m_preferredList), (std::vector<ListRow>{{"Alpha", kConnected}, {"Gone", kNotInRange}}));
}

TEST_F(NetworksLists, ReselectsTheRememberedRowOrTheFirst) {
    WriteNetworksWorld(Network("a", "Alpha", 1) + Network("b", "Beta", 2) + Network("c", "Gamma", 3));
    MakeSheet();
    // Gamma, the third row, is selected before a direct refill to check the page remembers it.
    SelectRow(Page().m_availableList, 2);
    Page().FillAvailableList();
    EXPECT_EQ(Page().m_availableList.GetNextItem(-1, LVNI_SELECTED), 2);

    // Gamma leaves range: row 0 alone is selected, never every row.
    WriteNetworksWorld(Network("a", "Alpha", 1) + Network("b", "Beta", 2));
    Press(IDC_NETWORKS_REFRESH);
    ASSERT_TRUE(WaitUntil([&] { return Page().m_availableList.GetItemCount() == 2; }));
    EXPECT_EQ(Page().m_availableList.GetNextItem(-1, LVNI_SELECTED), 0);
    // Searching after row 0 finds nothing, so row 0 is the only selected row.
    EXPECT_EQ(Page().m_availableList.GetNextItem(0, LVNI_SELECTED), -1);
}

TEST_F(NetworksLists, NetworkPreferenceFiltersMyNetworks) {
    struct Case {
        int preference;
        std::vector<std::string> shown;
    };
    // Preference 0 shows every item; 1 drops Party, whose profile has NetworkType=0; 2 keeps only
    // Party.
    const Case cases[] = {
        {0, {"Office", "Party", "Unreadable"}},
        {1, {"Office", "Unreadable"}},
        {2, {"Party"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preference);
        // Each case starts with this key removed, so nothing stored by the previous case carries
        // over.
        zwtest::DeleteRegTree(HKEY_LOCAL_MACHINE, "SOFTWARE\\TarnuApi");
        // "Unreadable" names a profile that does not exist: its type reads as infrastructure.
        WriteNetworksWorld(Profile("1", "Office") + Profile("2", "Party", "NetworkType=0\n") +
                           Preferred({"1|Office|1|1", "2|Party|2|1", "9|Unreadable|3|1"}));
        adapters_.Refresh();
        ASSERT_EQ(adapters_.Item(0, &adapter_), 0);
        {
            // The preference is set through a separate association, which is released at the end
            // of this block, before the sheet that reads it is made.
            CWrapAutoAssociate association;
            int attached = 0;
            ASSERT_EQ(association.AttachToNetAdapter(&adapter_, &attached), 0);
            ASSERT_EQ(association.SetNetworkPreference(c.preference), 0);
        }
        MakeSheet();
        std::vector<std::string> shown;
        for (const ListRow& row : Rows(Page().m_preferredList)) shown.push_back(row.text);
        EXPECT_EQ(shown, c.shown);
        DeleteSheet();
    }
}

TEST_F(NetworksLists, PreferredListOperationsAsStored) {
    using Page_ = CNolvaroWirelessNetworksPropertyPage;
    struct Case {
        const char* name;
        std::vector<std::string> start;
        std::function<bool(Page_&)> operation;
        bool answer;
        std::vector<std::string> stored;
    };
    // Each case gives the stored items before the operation, the operation's answer, and the items
    // stored afterwards, which are read back in priority order.
    const Case cases[] = {
        {"add at top", {"0|A|1|1", "1|B|2|1"},
         [](Page_& p) { return p.AddPreferredNetworkAtTop("5", "New"); }, true,
         {"5|New|1|1", "0|A|2|1", "1|B|3|1"}},
        // A network named like the new profile keeps its own item.
        {"add beside a network named by a number", {"0|1|1|1"},
         [](Page_& p) { return p.AddPreferredNetworkAtTop("1", "Cafe"); }, true, {"1|Cafe|1|1", "0|1|2|1"}},
        {"add to an empty list", {}, [](Page_& p) { return p.AddPreferredNetworkAtTop("0", "New"); }, true,
         {"0|New|1|1"}},
        // The sheet's adapter went: there is no list to add to.
        {"add without an association", {"0|A|1|1"},
         [](Page_& p) {
             // An empty binding stands for the sheet's adapter having gone; the real one is put
             // back so that DeleteSheet finds it.
             AdapterBinding* bound = p.m_pBinding;
             AdapterBinding none;
             p.SetAdapterBinding(&none);
             const bool answer = p.AddPreferredNetworkAtTop("5", "New");
             p.SetAdapterBinding(bound);
             return answer;
         },
         false, {"0|A|1|1"}},
        {"raise", {"0|A|1|1", "1|B|2|1"}, [](Page_& p) { return p.RaisePreferredPriorities(); }, true,
         {"0|A|2|1", "1|B|3|1"}},
        // An invalid item keeps its priority and its index still counts.
        {"renumber", {"0|A|3|1", "9|X|5|0", "1|B|9|1"}, [](Page_& p) { return p.RenumberPreferredNetworks(); },
         true, {"0|A|1|1", "1|B|3|1", "9|X|5|0"}},
        {"delete by SSID", {"0|A|1|1", "1|B|2|1", "2|C|3|1"},
         [](Page_& p) {
             p.LoadPreferredList();
             const bool answer = p.DeletePreferredBySsid("B");
             p.SavePreferredList();
             return answer;
         },
         true, {"0|A|1|1", "2|C|3|1"}},
        {"delete an SSID not listed", {"0|A|1|1"},
         [](Page_& p) {
             p.LoadPreferredList();
             const bool answer = p.DeletePreferredBySsid("a");
             p.SavePreferredList();
             return answer;
         },
         true, {"0|A|1|1"}},
        {"find is case-sensitive", {"0|A|1|1"},
         [](Page_& p) {
             int index = -1;
             return p.FindPreferredIndex("a", &index);
         },
         false, {"0|A|1|1"}},
        {"find skips invalid items", {"0|A|1|0", "1|A|2|1"},
         [](Page_& p) {
             int index = -1;
             return p.FindPreferredIndex("A", &index) && index == 1;
         },
         true, {"0|A|1|0", "1|A|2|1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zwtest::DeleteRegTree(HKEY_LOCAL_MACHINE, "SOFTWARE\\TarnuApi");
        // An empty start writes no Preferred section at all.
        WriteNetworksWorld(c.start.empty() ? "" : Preferred(c.start));
        MakeSheet();
        // Every operation starts from the list as just loaded; the delete cases load again
        // themselves and save explicitly, since the delete alone is not expected to store
        // anything.
        Page().LoadPreferredList();
        EXPECT_EQ(c.operation(Page()), c.answer);
        // Renumber shows the rule: A at index 0 gets priority 1, X at index 1 keeps 5 because it
        // is invalid, and B at index 2 gets 3; read back in priority order, that is A1, B3, X5.
        EXPECT_EQ(StoredPreferred(), c.stored);
        DeleteSheet();
    }
}

TEST_F(NetworksLists, MovingAndRemovingPreferredNetworks) {
    struct Case {
        const char* name;
        int selected;
        int button;
        std::vector<std::string> stored;
        std::vector<std::string> profiles;
        std::string selectedAfter;
        // An empty from stands for start, so a case needs this only to begin from other
        // priorities.
        std::vector<std::string> from = {};  // the stored list at the start; empty: start
        // World text added before the Preferred section: extra profiles, or a Faults section that
        // makes one named call fail with 0x80004005.
        std::string sections = "";           // more profiles, faults
        // Nonzero values are set through the sheet's own association after the sheet is made.
        int preference = 0;
    };
    const std::vector<std::string> start = {"0|A|1|1", "1|B|2|1", "2|C|3|1"};
    const std::vector<std::string> profiles = {"0|A", "1|B", "2|C"};
    // A move exchanges two places with distinct priorities, whatever the stored ones were.
    const std::vector<std::string> bFirst = {"1|B|1|1", "0|A|2|1", "2|C|3|1"};
    // Moving C up from {A1,B2,C3} stores C at 2 and B at 3; at either end the arrow changes
    // nothing; removing B leaves A1, C2 and drops B's profile.
    const Case cases[] = {
        {"up from the last row", 2, IDC_NETWORKS_MOVE_UP, {"0|A|1|1", "2|C|2|1", "1|B|3|1"}, profiles, "C"},
        {"down from the first row", 0, IDC_NETWORKS_MOVE_DOWN, {"1|B|1|1", "0|A|2|1", "2|C|3|1"}, profiles, "A"},
        {"up from the first row", 0, IDC_NETWORKS_MOVE_UP, start, profiles, "A"},
        {"down from the last row", 2, IDC_NETWORKS_MOVE_DOWN, start, profiles, "C"},
        {"remove the middle one", 1, IDC_NETWORKS_REMOVE, {"0|A|1|1", "2|C|2|1"}, {"0|A", "2|C"}, "A"},
        // The refill selects the first row when none was selected.
        {"remove with no row selected", -1, IDC_NETWORKS_REMOVE, start, profiles, "A"},
        {"up over gaps in the priorities", 1, IDC_NETWORKS_MOVE_UP, bFirst, profiles, "B",
         {"0|A|1|1", "1|B|5|1", "2|C|9|1"}},
        {"up beside an invalid item's gap", 1, IDC_NETWORKS_MOVE_UP, {"1|B|1|1", "0|A|2|1", "9|X|5|0"}, profiles, "B",
         {"0|A|1|1", "9|X|5|0", "1|B|3|1"}},
        {"up over a row the network preference hides", 1, IDC_NETWORKS_MOVE_UP,
         {"1|B|1|1", "3|H|2|1", "0|A|3|1"}, {"0|A", "1|B", "2|C", "3|H"}, "B", {"0|A|1|1", "3|H|2|1", "1|B|3|1"},
         Profile("3", "H", "NetworkType=0\n"), 1},
        // The profile goes only with its item.
        {"remove, the list cannot be saved", 1, IDC_NETWORKS_REMOVE, start, profiles, "B", {},
         "[Faults]\nCWrapAutoAssociate::SavePreferredListToStorage=0x80004005\n"},
        {"remove, the item cannot be deleted", 1, IDC_NETWORKS_REMOVE, start, profiles, "B", {},
         "[Faults]\nCWrapAutoAssociate::DeletePreferredItemByIndex=0x80004005\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zwtest::DeleteRegTree(HKEY_LOCAL_MACHINE, "SOFTWARE\\TarnuApi");
        WriteNetworksWorld(Profile("0", "A") + Profile("1", "B") + Profile("2", "C") + c.sections +
                           Preferred(c.from.empty() ? start : c.from));
        MakeSheet();
        if (c.preference != 0) {
            // Setting the preference after MakeSheet changes nothing on screen until the list is
            // filled again.
            ASSERT_EQ(sheet_->m_binding.association->SetNetworkPreference(c.preference), 0);
            Page().FillPreferredList();
        }
        // A selected value of -1 leaves no row selected, as in the remove case that expects the
        // refill to select A.
        SelectRow(Page().m_preferredList, c.selected);
        Press(c.button);
        EXPECT_EQ(StoredPreferred(), c.stored);
        EXPECT_EQ(StoredProfiles(), c.profiles);
        const int selected = Page().m_preferredList.GetNextItem(-1, LVNI_SELECTED);
        // An empty string stands for no selected row, so it compares with selectedAfter like any
        // name.
        EXPECT_EQ(selected >= 0 ? Page().m_preferredList.GetItemText(selected, 0) : "", c.selectedAfter);
        DeleteSheet();
    }
}

TEST_F(NetworksLists, RemovingTheLastItemOfAnSsidDeletesItsProfile) {
    // Profile 7 is not written to the world; A has two items, with profiles 0 and 7.
    WriteNetworksWorld(Profile("0", "A") + Profile("1", "B") + Preferred({"0|A|1|1", "1|B|2|1", "7|A|3|1"}));
    MakeSheet();
    SelectRow(Page().m_preferredList, 0);
    Press(IDC_NETWORKS_REMOVE);
    // Removing the first row drops 0|A, and the remaining items are renumbered to 1 and 2.
    EXPECT_EQ(StoredPreferred(), (std::vector<std::string>{"1|B|1|1", "7|A|2|1"}));
    // One profile per network name: the profile goes with the first of its items.
    EXPECT_EQ(StoredProfiles(), (std::vector<std::string>{"1|B"}));
    // The change counts as unsaved until Apply.
    EXPECT_TRUE(Page().m_bUnsavedChanges);
}

TEST_F(NetworksLists, ArrowsFollowTheSelectedRow) {
    struct Case {
        int rows;
        int selected;
        bool up, down;
    };
    // Each case gives the row count and the selected row (-1 for none), then the expected state of
    // the up and down arrows; a single row enables neither.
    const Case cases[] = {
        {1, 0, false, false}, {3, -1, false, false}, {3, 0, false, true}, {3, 1, true, true}, {3, 2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " rows, selected " + std::to_string(c.selected));
        zwtest::DeleteRegTree(HKEY_LOCAL_MACHINE, "SOFTWARE\\TarnuApi");
        std::vector<std::string> items;
        // Three rows give 0|N0|1|1, 1|N1|2|1 and 2|N2|3|1.
        for (int i = 0; i < c.rows; ++i) items.push_back(std::to_string(i) + "|N" + std::to_string(i) + "|" +
                                                         std::to_string(i + 1) + "|1");
        WriteNetworksWorld(Preferred(items));
        MakeSheet();
        SelectRow(Page().m_preferredList, c.selected);
        // The click is sent as a notification so the page's own handler sets the arrows from the
        // selection, as a real click would.
        NMHDR click{Page().m_preferredList.m_hWnd, IDC_NETWORKS_PREFERRED_LIST, static_cast<UINT>(NM_CLICK)};
        Page().SendMessage(WM_NOTIFY, IDC_NETWORKS_PREFERRED_LIST, reinterpret_cast<LPARAM>(&click));
        EXPECT_EQ(Enabled(Page(), IDC_NETWORKS_MOVE_UP), c.up);
        EXPECT_EQ(Enabled(Page(), IDC_NETWORKS_MOVE_DOWN), c.down);
        DeleteSheet();
    }
}

TEST_F(NetworksLists, ScanPendingDisablesRescanAndAdding) {
    // Alpha is both in range and preferred, so each list has a row and Add and Remove have
    // something to act on.
    WriteNetworksWorld(Network("a", "Alpha", 1) + Profile("0", "Alpha") + Preferred({"0|Alpha|1|1"}));
    MakeSheet();
    Press(IDC_NETWORKS_REFRESH);
    // The pending flag is already set when the press returns, before any scan result arrives.
    EXPECT_TRUE(Page().m_bScanPending);
    for (int id : {IDC_NETWORKS_REFRESH, IDC_NETWORKS_ADVANCED_SCAN, IDC_NETWORKS_MANUAL_ADD, IDC_NETWORKS_ADD,
                   IDC_NETWORKS_AVAILABLE_LIST, IDC_NETWORKS_PREFERRED_LIST, IDC_NETWORKS_REMOVE}) {
        EXPECT_FALSE(Enabled(Page(), id)) << id;
    }
    // Once the scan completes, the same seven controls must all come back enabled.
    ASSERT_TRUE(WaitUntil([&] { return !Page().m_bScanPending; }));
    for (int id : {IDC_NETWORKS_REFRESH, IDC_NETWORKS_ADVANCED_SCAN, IDC_NETWORKS_MANUAL_ADD, IDC_NETWORKS_ADD,
                   IDC_NETWORKS_AVAILABLE_LIST, IDC_NETWORKS_PREFERRED_LIST, IDC_NETWORKS_REMOVE}) {
        EXPECT_TRUE(Enabled(Page(), id)) << id;
    }
}

TEST_F(NetworksLists, WithoutAdapterEverythingIsDisabledAndEmpty) {
    WriteNetworksWorld(Network("a", "Alpha", 1) + Preferred({"0|Alpha|1|1"}));
    // MakeSheet(false) makes the sheet with no adapter: the world's network and item must show no
    // rows.
    MakeSheet(false);
    EXPECT_EQ(Page().m_availableList.GetItemCount(), 0);
    EXPECT_EQ(Page().m_preferredList.GetItemCount(), 0);
    for (int id : kListControls) {
        EXPECT_TRUE(Visible(Page(), id)) << id;
        EXPECT_FALSE(Enabled(Page(), id)) << id;
    }
    for (int id : kWzcControls) EXPECT_FALSE(Visible(Page(), id)) << id;
    // Apply with nothing to associate through.
    Page().m_bUnsavedChanges = true;
    // Apply runs even with the unsaved flag forced on, and the journal must show no new
    // association started.
    sheet_->SendMessage(PSM_APPLY);
    EXPECT_EQ(JournalCount("CWrapAutoAssociate::StartNewAssociation"), 0);
}

TEST_F(NetworksLists, WindowsZeroConfigurationShowsOnlyItsNotice) {
    // The second argument carries the WzcRunning=1 line into the world file.
    WriteNetworksWorld(Network("a", "Alpha", 1), "WzcRunning=1\n");
    MakeSheet();
    // Checks that the two layouts are exclusive; the notice's controls must also be enabled
    // whenever they show.
    auto wzcShown = [&](bool shown) {
        for (int id : kListControls) EXPECT_EQ(Visible(Page(), id), !shown) << id;
        for (int id : kWzcControls) {
            EXPECT_EQ(Visible(Page(), id), shown) << id;
            if (shown) {
                EXPECT_TRUE(Enabled(Page(), id)) << id;
            }
        }
    };
    EXPECT_TRUE(Page().m_bWzcManaged);
    wzcShown(true);
    SaveShot("networks_page_wzc");

    // Static so that the captureless replacement below can record into it; it is cleared because
    // it outlives each test.
    static std::vector<std::string> started;
    started.clear();
    ProgramStartFunction real = ReplaceProgramStart([](const std::string& line) {
        started.push_back(line);
        return true;
    });
    Press(IDC_NETWORKS_OPEN_CONNECTIONS);
    // The real starter is restored right after the press, before any check, so later presses start
    // programs as before.
    ReplaceProgramStart(real);
    EXPECT_EQ(started, (std::vector<std::string>{"control.exe ncpa.cpl"}));

    // The tray's command hands the adapter back; the next poll tells the page.
    sheet_->SendMessage(WM_COMMAND, ID_TRAY_DISABLE_WZC);
    // The tray command alone does not change the page; the poll brings the new state, and
    // WaitUntil waits for the page to show it.
    Poll();
    ASSERT_TRUE(WaitUntil([&] { return !Page().m_bWzcManaged && Visible(Page(), IDC_NETWORKS_REFRESH); }));
    wzcShown(false);

    sheet_->SendMessage(WM_COMMAND, ID_TRAY_ENABLE_WZC);
    Poll();
    ASSERT_TRUE(WaitUntil([&] { return Page().m_bWzcManaged && Visible(Page(), IDC_NETWORKS_WZC_MANAGED); }));
    wzcShown(true);
}

TEST_F(NetworksLists, AdvancedScanRunsUntilShutdownEndsIt) {
    WriteNetworksWorld(Network("a", "Alpha", 1));
    MakeSheet();
    std::string caption;
    zwtest::ModalDriver driver;
    // Runs once the modal dialog is up, while Press below is still blocked inside its loop.
    driver.Then([&](zwtest::ModalWindow& w) {
        caption = w.Caption();
        EXPECT_TRUE(Page().HasOpenDialog());
        // The sheet's shutdown reaches the dialog through the page.
        Page().PostMessage(WM_APP_CLOSE_DIALOGS);
    });
    // Press returns only after the dialog has been closed by the posted message.
    Press(IDC_NETWORKS_ADVANCED_SCAN);
    // The caption recorded inside the dialog shows the Advanced Scan dialog was the one that
    // opened.
    EXPECT_EQ(caption, "Advanced Scan");
    EXPECT_FALSE(Page().HasOpenDialog());
    // No other modal window may appear while the driver is watching.
    EXPECT_EQ(driver.UnexpectedWindows(), 0);
}

TEST_F(NetworksLists, LeavingThePageForgetsUnsavedChanges) {
    WriteNetworksWorld(Network("a", "Alpha", 1) + Profile("0", "Alpha") + Profile("1", "Beta") +
                       Preferred({"0|Alpha|1|1", "1|Beta|2|1"}));
    MakeSheet();
    SelectRow(Page().m_preferredList, 1);
    // Moving Beta up marks the change unsaved.
    Press(IDC_NETWORKS_MOVE_UP);
    EXPECT_TRUE(Page().m_bUnsavedChanges);
    // Leaving the page and coming back clears the flag, so the Apply below must start no
    // association.
    sheet_->SetActivePage(1);
    sheet_->SetActivePage(0);
    EXPECT_FALSE(Page().m_bUnsavedChanges);
    sheet_->SendMessage(PSM_APPLY);
    EXPECT_EQ(JournalCount("CWrapAutoAssociate::StartNewAssociation"), 0);
}

// As at start-up, where the sheet's first rebuild and the first scan's come together:
// the refill reads the table as it is then, so one answers both.
TEST_F(NetworksLists, UpdatesQueuedTogetherRefillTheListsOnce) {
    WriteNetworksWorld(Network("a", "Alpha", 1) + Network("b", "Beta", 2) + Profile("0", "Alpha") +
                       Preferred({"0|Alpha|1|1"}));
    MakeSheet();
    const std::vector<ListRow> available = Rows(Page().m_availableList);
    const std::vector<ListRow> preferred = Rows(Page().m_preferredList);
    // Refills are counted by calls to GetNetworkPreference, one per refill, starting from what
    // MakeSheet has already made.
    const int refills = JournalCount("CWrapAutoAssociate::GetNetworkPreference");
    sheet_->RefreshScanResults();
    sheet_->RefreshScanResults();
    // Both updates are handled in one pass, so they must yield exactly one refill, with the rows
    // unchanged.
    HandlePostedMessages();
    EXPECT_EQ(JournalCount("CWrapAutoAssociate::GetNetworkPreference") - refills, 1);
    EXPECT_EQ(Rows(Page().m_availableList), available);
    EXPECT_EQ(Rows(Page().m_preferredList), preferred);
}

// At start-up the first scan's update comes after the lists were filled, with the rows
// they show: a list is rewritten only when its rows changed, and then shows the new ones.
TEST_F(NetworksLists, AnUpdateRewritesOnlyTheListsWhoseRowsChanged) {
    const std::string preferred =
        Profile("0", "Alpha") + Profile("1", "Gamma") + Preferred({"0|Alpha|1|1", "1|Gamma|2|1"});
    // Alpha and Beta are in range, while Gamma is preferred but has no access point.
    const std::string start = Network("a", "Alpha", 1) + Network("b", "Beta", 2) + preferred;
    struct Case {
        const char* name;
        std::string world;
        std::vector<ListRow> available;
        std::vector<ListRow> preferred;
        bool availableRewritten;
        bool preferredRewritten;
    };
    // Delta only adds an available row; Gamma coming into range changes both lists; without
    // Alpha's access point, Alpha's preferred row loses its in-range image.
    const Case cases[] = {
        {"the same networks in range", start, {{"Alpha", kInRange}, {"Beta", kInRange}},
         {{"Alpha", kInRange}, {"Gamma", kNotInRange}}, false, false},
        {"another network comes into range", start + Network("d", "Delta", 4),
         {{"Alpha", kInRange}, {"Beta", kInRange}, {"Delta", kInRange}}, {{"Alpha", kInRange}, {"Gamma", kNotInRange}},
         true, false},
        {"a preferred network comes into range", start + Network("g", "Gamma", 3),
         {{"Alpha", kInRange}, {"Beta", kInRange}, {"Gamma", kInRange}}, {{"Alpha", kInRange}, {"Gamma", kInRange}},
         true, true},
        {"a preferred network leaves range", Network("b", "Beta", 2) + preferred, {{"Beta", kInRange}},
         {{"Alpha", kNotInRange}, {"Gamma", kNotInRange}}, true, true},
        // Same name and picture, but the row must lead to the entry of the access point now in range.
        {"a name moves to another access point", Network("a", "Alpha", 0) + Network("b", "Beta", 2) + preferred,
         {{"Alpha", kInRange}, {"Beta", kInRange}}, {{"Alpha", kInRange}, {"Gamma", kNotInRange}}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zwtest::DeleteRegTree(HKEY_LOCAL_MACHINE, "SOFTWARE\\TarnuApi");
        WriteNetworksWorld(start);
        MakeSheet();
        // Start-up updates are handled first so that only the rewrites caused by the refresh are
        // counted.
        HandlePostedMessages();
        ASSERT_EQ(Rows(Page().m_availableList).size(), 2u);
        // Watching starts only now, after start-up, so earlier fills are not counted.
        ListRewrites rewrites(Page().m_availableList, Page().m_preferredList);
        WriteNetworksWorld(c.world);
        Press(IDC_NETWORKS_REFRESH);
        ASSERT_TRUE(WaitUntil([&] {
            return !Page().m_bScanPending && Rows(Page().m_availableList) == c.available &&
                   Rows(Page().m_preferredList) == c.preferred;
        }));
        EXPECT_EQ(rewrites.First(), c.availableRewritten);
        EXPECT_EQ(rewrites.Second(), c.preferredRewritten);
        // Every row leads to its network's entry in the table, as Add needs.
        ASSERT_TRUE(sheet_->m_scanResults.Lock());
        for (int row = 0; row < Page().m_availableList.GetItemCount(); ++row) {
            // A row's item data must equal the address of one of the table's entries; the inner
            // loop compares it with each entry in turn.
            const auto* data = reinterpret_cast<const CScanResult*>(Page().m_availableList.GetItemData(row));
            bool found = false;
            for (const auto& [bssid, entry] : sheet_->m_scanResults.GetEntries()) found = found || entry.get() == data;
            EXPECT_TRUE(found) << Page().m_availableList.GetItemText(row, 0);
        }
        sheet_->m_scanResults.Unlock();
        DeleteSheet();
    }
}

TEST_F(NetworksLists, BothListsDrawFromOneImageListThatOutlivesEither) {
    WriteNetworksWorld(Network("a", "Alpha", 1) + Profile("0", "Alpha") + Preferred({"0|Alpha|1|1"}));
    MakeSheet();
    auto images = [](const CListCtrl& list) {
        // Each list is asked for its small-image list, by handle.
        return reinterpret_cast<HIMAGELIST>(list.SendMessage(LVM_GETIMAGELIST, LVSIL_SMALL));
    };
    HIMAGELIST shared = images(Page().m_availableList);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(images(Page().m_preferredList), shared);
    // Destroying one list must leave the shared image list usable, with all its images still
    // there.
    Page().m_availableList.DestroyWindow();
    EXPECT_EQ(ImageList_GetImageCount(shared), 8);
}

TEST_F(NetworksLists, HostileNamesShowLiterally) {
    // Markup, format specifiers, an ampersand and a 32-character name, the length limit for SSIDs,
    // must each show exactly as written.
    const std::string names[] = {"<b>Caf&eacute;</b>", "%s %n %x", "A&B", "12345678901234567890123456789012"};
    WriteNetworksWorld(Network("a", names[0], 1) + Network("b", names[1], 2) + Network("c", names[2], 3) +
                       Network("d", names[3], 4) + Profile("0", names[0]) + Profile("1", names[1]) +
                       Profile("2", names[2]) + Profile("3", names[3]) +
                       Preferred({"0|" + names[0] + "|1|1", "1|" + names[1] + "|2|1", "2|" + names[2] + "|3|1",
                                  "3|" + names[3] + "|4|1"}));
    MakeSheet();
    for (const CListCtrl* list : {&Page().m_availableList, &Page().m_preferredList}) {
        std::vector<std::string> shown;
        for (const ListRow& row : Rows(*list)) shown.push_back(row.text);
        // Both lists show the four names in world and priority order.
        EXPECT_EQ(shown, std::vector<std::string>(std::begin(names), std::end(names)));
    }
    SaveShot("networks_page_hostile_names");
}

}  // namespace
