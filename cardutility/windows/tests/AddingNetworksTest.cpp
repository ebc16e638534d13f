// Adding a network from the Wireless Networks page: the key dialog or sheet each
// network calls for, what is stored, and the association that Apply starts.
#include <ModalDriver.h>
#include <TarnuResourceIds.h>

#include "CardUtilityMessages.h"
#include "NetworksPageFixture.h"
#include "ProfileSettings.h"
#include "StoredProfile.h"

#include <map>
#include <sstream>

using namespace cardtest;

namespace {

// A WPA element: TKIP group and pairwise cipher, then the key management suite.
const std::string kWpaPskElement = "IEs=dd 18 00 50 f2 01 01 00 00 50 f2 02 01 00 00 50 f2 02 01 00 00 50 f2 02 00 00\n";
// For Corp, the WPA network without a pre-shared key, which the cases below expect to open the
// network properties sheet instead of a key dialog.
const std::string kWpaEapElement = "IEs=dd 18 00 50 f2 01 01 00 00 50 f2 02 01 00 00 50 f2 02 01 00 00 50 f2 01 00 00\n";

// The networks in range: Cafe open, Party ad hoc, HomeWEP with a WEP key, OfficeWPA with a
// pre-shared key and Corp with WPA; Key and Psk are what each access point holds, so a typed key
// joins only when it equals them.
const std::string kNetworks =
    "[Network:cafe]\nSsid=Cafe\nBssid=00:1b:2c:00:00:01\nChannel=1\n"
    "[Network:party]\nSsid=Party\nBssid=00:1b:2c:00:00:02\nChannel=3\nMode=adhoc\n"
    "[Network:home]\nSsid=HomeWEP\nBssid=00:1b:2c:00:00:03\nChannel=6\nSecurity=wep\nKey=1234567890\n"
    "[Network:office]\nSsid=OfficeWPA\nBssid=00:1b:2c:00:00:04\nChannel=11\nSecurity=wpa-psk\nPsk=office-secret\n" +
    kWpaPskElement +
    "[Network:corp]\nSsid=Corp\nBssid=00:1b:2c:00:00:05\nChannel=9\nSecurity=wpa\n" + kWpaEapElement;

using Step = zwtest::ModalDriver::Step;

// Every stored profile as "name|SSID|type|authentication type|mode|WEP level|key 0|pre-shared key|TKIP",
// or only "name|SSID" for profiles written by the network properties sheet.
std::vector<std::string> ProfileDetails(const std::vector<std::string>& names, bool full) {
    // Takes the profile name before the first '|' of each stored entry and skips names whose
    // record does not load, so a profile listed but unreadable drops out of the comparison.
    std::vector<std::string> details;
    for (const std::string& nameAndSsid : names) {
        CProfileSettings record;
        std::string name;
        std::istringstream fields(nameAndSsid);
        std::getline(fields, name, '|');
        if (!record.Load(name)) continue;
        std::ostringstream line;
        line << record.profileName << '|' << record.ssid;
        if (full) {
            line << '|' << record.networkType << '|' << record.authType << '|' << record.authMode << '|'
                 << record.wepLevel << '|' << record.GetWepKey(0) << '|' << record.GetWpaPsk() << '|'
                 << record.enableTKIP;
        }
        details.push_back(line.str());
    }
    return details;
}

// The SSID of a stored item "profile|SSID|priority|valid".
std::string SsidOf(const std::string& item) {
    // The first getline reads the profile field and the second overwrites it with the SSID.
    std::istringstream fields(item);
    std::string ssid;
    std::getline(fields, ssid, '|');
    std::getline(fields, ssid, '|');
    return ssid;
}

Step PressOnly(int id) {
    return [id](zwtest::ModalWindow& w) { w.Press(id); };
}

// The text is set before the press so the button's handler reads the typed value.
Step TypeAndPress(int edit, const std::string& text, int button) {
    return [=](zwtest::ModalWindow& w) {
        w.SetText(edit, text);
        w.Press(button);
    };
}

// The network properties sheet, opened for one named network it does not let the user rename.
Step SheetForNetwork(const std::string& ssid, int button) {
    // Checks the sheet opened on that network with its name greyed out before pressing, so a sheet
    // opened blank or editable fails the case.
    return [=](zwtest::ModalWindow& w) {
        zwtest::ModalWindow page = w.CurrentPage();
        EXPECT_EQ(page.GetText(IDC_ASSOC_SSID), ssid);
        EXPECT_FALSE(page.IsEnabled(IDC_ASSOC_SSID));
        w.Press(button);
    };
}

// Manual Add's sheet gets its name typed into the current page, then OK.
Step SheetTyping(const std::string& ssid) {
    return [=](zwtest::ModalWindow& w) {
        w.CurrentPage().SetText(IDC_ASSOC_SSID, ssid);
        w.Press(IDOK);
    };
}

// After OK on this box the sheet is still to be answered, which the case's next step does.
Step MissingSsidMessage() {
    return [](zwtest::ModalWindow& box) {
        EXPECT_TRUE(box.IsMessageBox());
        EXPECT_EQ(box.StaticTexts(), zwf::LoadString(IDS_BAD_SSID));
        EXPECT_EQ(box.Caption(), zwf::LoadString(IDS_APPLICATION_NAME));
        box.Press(IDOK);
    };
}

// Party's stored profile, the details line ProfileDetails gives for it, and its item in My
// networks at priority 1; every case of the first table starts from these.
const std::string kPartyProfile = "[Profile:0]\nSSID=Party\nAuthenticationType=1\nAuthenticationMode=1\n";
const std::string kPartyDetails = "0|Party|1|1|1|0|||0";
const std::string kPartyPreferred = "0|Party|1|1";
// With this fault no item can be added to My networks, and those cases expect neither a new
// profile nor a new item.
const std::string kItemRefused = "[Faults]\nCWrapAutoAssociate::AddPreferredItem=0x80004005\n";

using AddingNetworks = NetworksPageFixture;

// For each button and network: the windows it opens and how they are answered, the profiles and
// items stored afterwards, whether the page marks a change, and that two Applies start one
// association only after a change.
TEST_F(AddingNetworks, EachNetworkGetsTheDialogItNeedsAndIsStored) {
    struct Case {
        const char* name;
        std::string extraSections;  // profiles, preferred items and faults besides Party's
        int button;
        std::string row;  // selected in the list the button works on
        std::vector<Step> steps;
        bool full;        // compare every field (false: profiles the sheet wrote, name and SSID only)
        std::vector<std::string> profiles;
        std::vector<std::string> preferred;
        bool changed;
        // Counts SetWPAPSK calls made during the press, to tell a rewritten key from one left as
        // stored.
        int pskWrites;  // -1: not looked at
    };
    // Worked case: adding Cafe stores profile 1 as "1|Cafe|1|0|2|0|||0" at priority 1 and moves
    // Party's item to 2; cancelled dialogs, refused saves and refused items leave Party's profile
    // and item as they were and mark no change.
    const Case cases[] = {
        {"open network, new profile", "", IDC_NETWORKS_ADD, "Cafe", {}, true,
         {kPartyDetails, "1|Cafe|1|0|2|0|||0"}, {"1|Cafe|1|1", "0|Party|2|1"}, true, -1},
        {"ad hoc network over its stored profile", "", IDC_NETWORKS_ADD, "Party", {}, true,
         {"0|Party|0|0|0|0|||0"}, {kPartyPreferred}, true, -1},
        {"WEP key, OK", "", IDC_NETWORKS_ADD, "HomeWEP", {TypeAndPress(IDC_WEP_KEY_KEY, "1234567890", IDOK)}, true,
         {kPartyDetails, "1|HomeWEP|1|1|0|2|1234567890||0"}, {"1|HomeWEP|1|1", "0|Party|2|1"}, true, -1},
        {"WEP key, Advanced", "", IDC_NETWORKS_ADD, "HomeWEP",
         {TypeAndPress(IDC_WEP_KEY_KEY, "1234567890", IDC_WEP_KEY_ADVANCED), SheetForNetwork("HomeWEP", IDOK)},
         false, {"0|Party", "1|HomeWEP"}, {"1|HomeWEP|1|1", "0|Party|2|1"}, true, -1},
        {"WEP key, Cancel", "", IDC_NETWORKS_ADD, "HomeWEP", {PressOnly(IDCANCEL)}, true, {kPartyDetails},
         {kPartyPreferred}, false, -1},
        {"WPA-PSK, new", "", IDC_NETWORKS_ADD, "OfficeWPA", {TypeAndPress(IDC_WPA_PSK_KEY, "office-secret", IDOK)},
         true, {kPartyDetails, "1|OfficeWPA|1|7|2|0||office-secret|1"}, {"1|OfficeWPA|1|1", "0|Party|2|1"}, true,
         1},
        {"WPA-PSK, key left as shown",
         "[Profile:3]\nSSID=OfficeWPA\nAuthenticationType=7\nWPAPSK=office-secret\nEnableTKIP=1\n",
         IDC_NETWORKS_ADD, "OfficeWPA",
         {[](zwtest::ModalWindow& w) {
             // The key dialog shows the stored pre-shared key; OK on it unchanged writes the key
             // zero times, as the case's last field expects.
             EXPECT_EQ(w.GetText(IDC_WPA_PSK_KEY), "office-secret");
             w.Press(IDOK);
         }},
         // Already in My networks: it keeps its place.
         true, {kPartyDetails, "3|OfficeWPA|1|7|0|0||office-secret|1"}, {kPartyPreferred, "3|OfficeWPA|2|1"}, true,
         0},
        {"WPA without a pre-shared key", "", IDC_NETWORKS_ADD, "Corp", {SheetForNetwork("Corp", IDOK)}, false,
         {"0|Party", "1|Corp"}, {"1|Corp|1|1", "0|Party|2|1"}, true, -1},
        {"WPA without a pre-shared key, Cancel", "", IDC_NETWORKS_ADD, "Corp", {SheetForNetwork("Corp", IDCANCEL)},
         true, {kPartyDetails}, {kPartyPreferred}, false, -1},
        {"Manual Add, empty name, then a name", "", IDC_NETWORKS_MANUAL_ADD, "",
         {PressOnly(IDOK), MissingSsidMessage(), SheetTyping("Typed")}, false, {"0|Party", "1|Typed"},
         {"1|Typed|1|1", "0|Party|2|1"}, true, -1},
        {"Manual Add over a stored name replaces its profile and item", "", IDC_NETWORKS_MANUAL_ADD, "",
         {SheetTyping("Party")}, false, {"1|Party"}, {"1|Party|1|1"}, true, -1},
        {"Manual Add over a stored name, profile refused", "[Faults]\nCWrapProfiles::Add=0x80004005\n",
         IDC_NETWORKS_MANUAL_ADD, "", {SheetTyping("Party")}, true, {kPartyDetails}, {kPartyPreferred}, false, -1},
        {"Manual Add, Cancel", "", IDC_NETWORKS_MANUAL_ADD, "", {PressOnly(IDCANCEL)}, true, {kPartyDetails},
         {kPartyPreferred}, false, -1},
        // Set past the edit's limit: a name the store refuses stores nothing.
        {"Manual Add, a name over 32 bytes", "", IDC_NETWORKS_MANUAL_ADD, "", {SheetTyping(std::string(33, 'n'))},
         true, {kPartyDetails}, {kPartyPreferred}, false, -1},
        {"Manual Add, the marker name", "", IDC_NETWORKS_MANUAL_ADD, "", {SheetTyping(MarkerSsid)}, true,
         {kPartyDetails}, {kPartyPreferred}, false, -1},
        {"Properties of a preferred network", "", IDC_NETWORKS_PROPERTIES, "Party",
         {SheetForNetwork("Party", IDOK)}, false, {"0|Party"}, {kPartyPreferred}, true, -1},
        {"a save the store refuses", "[Faults]\nCWrapProfile::SaveProfile=0x80004005\n", IDC_NETWORKS_ADD, "Cafe",
         {}, true, {kPartyDetails}, {kPartyPreferred}, false, -1},
        {"a stored profile whose save is refused", "[Faults]\nCWrapProfile::SaveProfile=0x80004005\n",
         IDC_NETWORKS_ADD, "Party", {}, true, {kPartyDetails}, {kPartyPreferred}, false, -1},
        // A profile that no item of My networks names would never be joined.
        {"open network, its list item refused", kItemRefused, IDC_NETWORKS_ADD, "Cafe", {}, true, {kPartyDetails},
         {kPartyPreferred}, false, -1},
        {"open network, the list with its item not saved",
         "[Faults]\nCWrapAutoAssociate::SavePreferredListToStorage=0x80004005\n", IDC_NETWORKS_ADD, "Cafe", {}, true,
         {kPartyDetails}, {kPartyPreferred}, false, -1},
        {"WPA without a pre-shared key, its list item refused", kItemRefused, IDC_NETWORKS_ADD, "Corp",
         {SheetForNetwork("Corp", IDOK)}, true, {kPartyDetails}, {kPartyPreferred}, false, -1},
        // The network that worked keeps its profile and its place.
        {"Manual Add over a stored name, the new list item refused", kItemRefused, IDC_NETWORKS_MANUAL_ADD, "",
         {SheetTyping("Party")}, true, {kPartyDetails}, {kPartyPreferred}, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zwtest::DeleteRegTree(HKEY_LOCAL_MACHINE, "SOFTWARE\\TarnuApi");
        // Each case starts from a cleared store; Party's profile and item are always written, and
        // when the extra sections hold OfficeWPA's profile its item goes in at priority 2, so that
        // network is already in My networks.
        WriteNetworksWorld(kNetworks + kPartyProfile + c.extraSections + "[Preferred:{A}]\n1=" + kPartyPreferred +
                           (c.extraSections.find("OfficeWPA") != std::string::npos ? "\n2=3|OfficeWPA|2|1\n" : "\n"));
        MakeSheet();
        // Counted after MakeSheet, so only what the press and the Applies cause is compared.
        const int startAssociations = JournalCount("CWrapAutoAssociate::StartNewAssociation");
        const int startPskWrites = JournalCount("CWrapProfile::SetWPAPSK");

        // Add works on the networks in range, Manual Add and Properties on My networks; Manual Add
        // cases leave the row empty and select nothing.
        CListCtrl& list = c.button == IDC_NETWORKS_ADD ? Page().m_availableList : Page().m_preferredList;
        if (!c.row.empty()) SelectRow(list, list.FindItem(c.row));
        {
            zwtest::ModalDriver driver;
            for (const Step& step : c.steps) driver.Then(step);
            Press(c.button);
            // All steps must have run and no window beyond them may appear, so an extra or a
            // missing dialog fails the case.
            EXPECT_TRUE(driver.AllStepsRun());
            EXPECT_EQ(driver.UnexpectedWindows(), 0);
        }
        // Every dialog the page opened has closed by the time the press returns.
        EXPECT_FALSE(Page().HasOpenDialog());
        EXPECT_EQ(ProfileDetails(StoredProfiles(), c.full), c.profiles);
        EXPECT_EQ(StoredPreferred(), c.preferred);
        EXPECT_EQ(Page().m_bUnsavedChanges, c.changed);
        if (c.pskWrites >= 0) {
            EXPECT_EQ(JournalCount("CWrapProfile::SetWPAPSK") - startPskWrites, c.pskWrites);
        }
        // The first item shows first in My networks.
        EXPECT_EQ(Page().m_preferredList.GetItemText(0, 0), SsidOf(c.preferred.at(0)));

        // The second Apply finds the change already started and must start nothing, so a change
        // costs one association and no change none.
        sheet_->SendMessage(PSM_APPLY);
        sheet_->SendMessage(PSM_APPLY);
        EXPECT_EQ(JournalCount("CWrapAutoAssociate::StartNewAssociation") - startAssociations, c.changed ? 1 : 0);
        DeleteSheet();
    }
}

// A network added over its stored profile of another kind, or with other settings,
// still joins after Apply, and again after an unchanged OK on its properties.
TEST_F(AddingNetworks, AddOverAStoredProfileOfAnyKindKeepsTheNetworkJoined) {
    const std::string wepKey = "1234567890";
    const std::string psk = "office-secret";
    const std::string openNetwork = "Security=open\n";
    const std::string wepNetwork = "Security=wep\nKey=" + wepKey + "\n";
    const std::string pskNetwork = "Security=wpa-psk\nPsk=" + psk + "\n" + kWpaPskElement;
    // The open profile still holds the key the sheet leaves when WEP is switched off.
    const std::string storedOpen = "AuthenticationType=0\nAuthenticationMode=0\nWEPKey0=" + wepKey + "\n";
    const std::string storedWep =
        "AuthenticationType=1\nAuthenticationMode=1\nWEPKey0=" + wepKey + "\nWEPKeyType0=0\nWEPLevel=2\n";
    const std::string storedPsk = "AuthenticationType=7\nWPAPSK=" + psk + "\nEnableTKIP=1\n";
    const std::string storedWpa = "EnableWPA=1\nEnableTKIP=1\nAuthenticationType=5\nUsername=alice\n";
    // Expected values for WEPKey0 and WPAPSK as StoredProfile reads them back.
    const std::string wepKeySecret = "secret \"" + wepKey + "\"";
    const std::string pskSecret = "secret \"" + psk + "\"";
    const std::string key3 = "0123456789abcdef0123456789";
    // Key dialog answers: OK on the key as shown, or a typed WEP key or pre-shared key with OK.
    const Step leaveKey = PressOnly(IDOK);
    const Step typeWepKey = TypeAndPress(IDC_WEP_KEY_KEY, wepKey, IDOK);
    const Step typePsk = TypeAndPress(IDC_WPA_PSK_KEY, psk, IDOK);
    struct Case {
        const char* name;
        std::string network;  // the lines of the network in range
        std::string stored;   // its stored profile
        std::vector<Step> keyDialog;
        std::map<std::string, std::string> changed;  // stored properties after the add ("" gone)
    };
    // Worked case: WPA-PSK over WEP sets type 7, the key and TKIP in the expected record and keeps
    // WEPKey0, WEPLevel and the other WEP lines it had.
    const Case cases[] = {
        {"open over open", openNetwork, storedOpen, {}, {}},
        {"open over WEP", openNetwork, storedWep, {},
         {{"AuthenticationType", ""}, {"AuthenticationMode", ""}, {"WEPLevel", ""}}},
        {"open over WPA-PSK", openNetwork, storedPsk, {}, {{"AuthenticationType", ""}, {"EnableTKIP", ""}}},
        {"open over WPA", openNetwork, storedWpa, {},
         {{"AuthenticationType", ""}, {"EnableWPA", ""}, {"EnableTKIP", ""}}},
        // The key shown is the one stored; a profile that was not WEP takes its level.
        {"WEP over open, stored key left", wepNetwork, storedOpen, {leaveKey},
         {{"AuthenticationType", "1"}, {"WEPLevel", "2"}}},
        {"WEP over WEP, key left", wepNetwork, storedWep, {leaveKey}, {}},
        {"WEP over WPA-PSK", wepNetwork, storedPsk, {typeWepKey},
         {{"AuthenticationType", "1"}, {"WEPKey0", wepKeySecret}, {"WEPLevel", "2"}, {"EnableTKIP", ""}}},
        {"WEP over WPA", wepNetwork, storedWpa, {typeWepKey},
         {{"AuthenticationType", "1"}, {"WEPKey0", wepKeySecret}, {"WEPLevel", "2"}, {"EnableWPA", ""},
          {"EnableTKIP", ""}}},
        {"WPA-PSK over open", pskNetwork, storedOpen, {typePsk},
         {{"AuthenticationType", "7"}, {"WPAPSK", pskSecret}, {"EnableTKIP", "1"}}},
        {"WPA-PSK over WEP", pskNetwork, storedWep, {typePsk},
         {{"AuthenticationType", "7"}, {"WPAPSK", pskSecret}, {"EnableTKIP", "1"}}},
        {"WPA-PSK over WPA-PSK, key left", pskNetwork, storedPsk, {leaveKey}, {}},
        {"WPA-PSK over WPA", pskNetwork, storedWpa, {typePsk},
         {{"AuthenticationType", "7"}, {"WPAPSK", pskSecret}, {"EnableWPA", ""}}},
        // Its access point takes key 3; the key dialog shows key 1.
        {"WEP over shared WEP with transmit key 3, key left", "Security=wep\nKey=" + key3 + "\n",
         "AuthenticationType=1\nAuthenticationMode=1\nWEPKey0=" + wepKey + "\nWEPKeyType0=0\nWEPKey2=" + key3 +
             "\nWEPKeyType2=2\nWEPLevel=6\nDefaultKeyId=2\n",
         {leaveKey}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zwtest::DeleteRegTree(HKEY_LOCAL_MACHINE, "SOFTWARE\\TarnuApi");
        // One network Net in range, its stored profile 0 and its item first in My networks; only
        // the network's security and the stored profile differ between cases.
        WriteNetworksWorld("[Network:net]\nSsid=Net\nBssid=00:1b:2c:00:00:07\nChannel=6\n" + c.network +
                           "[Profile:0]\nSSID=Net\n" + c.stored + "[Preferred:{A}]\n1=0|Net|1|1\n");
        MakeSheet();
        // The expected record starts from profile 0 as stored before the add, so each case lists
        // only what the add changes.
        std::map<std::string, std::string> expected = StoredProfile("0");
        ASSERT_FALSE(expected.empty());
        // The profile record always writes both 20-byte certificate hashes.
        expected["ClientCertificateHash"] = expected["ServerCertificateHash"] = std::string(40, '0');
        for (const auto& [property, value] : c.changed) {
            if (value.empty())
                expected.erase(property);
            else
                expected[property] = value;
        }

        SelectRow(Page().m_availableList, Page().m_availableList.FindItem("Net"));
        {
            zwtest::ModalDriver driver;
            for (const Step& step : c.keyDialog) driver.Then(step);
            Press(IDC_NETWORKS_ADD);
            EXPECT_TRUE(driver.AllStepsRun());
            EXPECT_EQ(driver.UnexpectedWindows(), 0);
        }
        // After Apply the adapter must be joined to Net and the profile must hold exactly the
        // expected properties.
        sheet_->SendMessage(PSM_APPLY);
        EXPECT_EQ(ConnectedSsid(), "Net");
        EXPECT_EQ(StoredProfile("0"), expected);

        // Properties with an unchanged OK, then another Apply, must keep the link and leave the
        // profile as after the add.
        SelectRow(Page().m_preferredList, Page().m_preferredList.FindItem("Net"));
        {
            zwtest::ModalDriver driver;
            driver.Then(SheetForNetwork("Net", IDOK));
            Press(IDC_NETWORKS_PROPERTIES);
            EXPECT_TRUE(driver.AllStepsRun());
            EXPECT_EQ(driver.UnexpectedWindows(), 0);
        }
        sheet_->SendMessage(PSM_APPLY);
        EXPECT_EQ(ConnectedSsid(), "Net");
        EXPECT_EQ(StoredProfile("0"), expected);
        DeleteSheet();
    }
}

// The right WEP key brings a connected balloon for HomeWEP and updates its rows; the wrong key
// leaves the adapter without a link.
TEST_F(AddingNetworks, AppliedNetworkConnectsWhenTheKeyMatches) {
    struct Case {
        const char* key;
        bool connects;
    };
    const Case cases[] = {{"1234567890", true}, {"0987654321", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        zwtest::DeleteRegTree(HKEY_LOCAL_MACHINE, "SOFTWARE\\TarnuApi");
        WriteNetworksWorld(kNetworks);
        MakeSheet();
        Calls().clear();
        SelectRow(Page().m_availableList, Page().m_availableList.FindItem("HomeWEP"));
        {
            zwtest::ModalDriver driver;
            driver.Then(TypeAndPress(IDC_WEP_KEY_KEY, c.key, IDOK));
            Press(IDC_NETWORKS_ADD);
        }
        sheet_->SendMessage(PSM_APPLY);
        EXPECT_EQ(ConnectedSsid(), c.connects ? "HomeWEP" : "");
        if (c.connects) {
            ASSERT_TRUE(WaitUntil([&] {
                // HomeWEP is the third row of the networks in range; the wait ends once a balloon
                // exists and that row shows image 2.
                return !Balloons().empty() && Rows(Page().m_availableList).at(2).image == 2;
            }));
            EXPECT_EQ(Balloons().back().info, zwf::LoadString(IDS_STATE_CONNECTED) + ": HomeWEP");
            EXPECT_EQ(Balloons().back().infoTitle, kConnectionName);
            EXPECT_EQ(Rows(Page().m_preferredList).at(0), (ListRow{"HomeWEP", 2}));
        } else {
            // The library answers a failed join too: the sheet says the link is unavailable.
            ASSERT_TRUE(WaitUntil([&] { return !Balloons().empty(); }));
            for (const ShellCall& balloon : Balloons())
                EXPECT_NE(balloon.info, zwf::LoadString(IDS_STATE_CONNECTED) + ": HomeWEP");
            // With the wrong key the row keeps image 1.
            EXPECT_EQ(Rows(Page().m_availableList).at(2), (ListRow{"HomeWEP", 1}));
        }
        DeleteSheet();
    }
}

// What a user of the demo does: add the open, the WPA-PSK and the WEP network in turn
// and see the adapter join each after Apply.
TEST_F(AddingNetworks, DemoWorldNetworksConnectOneAfterAnother) {
    // The demo's world file replaces the fixture's, with HomeWEP already set up and joined.
    ASSERT_TRUE(dir_.CopyIn(zwtest::ExeDirectory() + "\\TarnuDemoWorld.ini", "World.ini"));
    MakeSheet();
    ASSERT_EQ(ConnectedSsid(), "HomeWEP");  // the network the user set up before
    // Each add selects the network in range, answers its key dialog if it has one and applies at
    // once, so the joined network is checked after each Apply.
    auto add = [&](const std::string& ssid, std::vector<Step> steps) {
        SelectRow(Page().m_availableList, Page().m_availableList.FindItem(ssid));
        zwtest::ModalDriver driver;
        for (const Step& step : steps) driver.Then(step);
        Press(IDC_NETWORKS_ADD);
        EXPECT_EQ(driver.UnexpectedWindows(), 0);
        sheet_->SendMessage(PSM_APPLY);
    };
    add("CornerCafe", {});
    EXPECT_EQ(ConnectedSsid(), "CornerCafe");
    add("OfficeWPA", {TypeAndPress(IDC_WPA_PSK_KEY, "office-secret", IDOK)});
    EXPECT_EQ(ConnectedSsid(), "OfficeWPA");
    // HomeWEP is already in My networks, behind the two: removed, it is added anew on top.
    SelectRow(Page().m_preferredList, Page().m_preferredList.FindItem("HomeWEP"));
    Press(IDC_NETWORKS_REMOVE);
    add("HomeWEP", {TypeAndPress(IDC_WEP_KEY_KEY, "1234567890", IDOK)});
    EXPECT_EQ(ConnectedSsid(), "HomeWEP");
    std::vector<std::string> order;
    // Stored order after the three adds: the last one added first.
    for (const std::string& item : StoredPreferred()) order.push_back(SsidOf(item));
    EXPECT_EQ(order, (std::vector<std::string>{"HomeWEP", "OfficeWPA", "CornerCafe"}));
}

// The table was rebuilt, the list not yet refilled: the row's entry is gone or renamed.
TEST_F(AddingNetworks, RowWhoseEntryChangedStoresNothing) {
    // The networks after Cafe; the first world drops Cafe, the second turns its entry into a WEP
    // network named Renamed, which would call for a key dialog.
    const std::string others = kNetworks.substr(kNetworks.find("[Network:party]"));
    const std::string worlds[] = {
        others,
        "[Network:cafe]\nSsid=Renamed\nBssid=00:1b:2c:00:00:01\nChannel=1\nSecurity=wep\nKey=1234567890\n" + others,
    };
    for (const std::string& changed : worlds) {
        zwtest::DeleteRegTree(HKEY_LOCAL_MACHINE, "SOFTWARE\\TarnuApi");
        WriteNetworksWorld(kNetworks);
        MakeSheet();
        SelectRow(Page().m_availableList, Page().m_availableList.FindItem("Cafe"));
        WriteNetworksWorld(changed);
        // The table is rebuilt while the list still shows the old Cafe row, selected.
        sheet_->RefreshScanResults();
        zwtest::ModalDriver driver;
        // No window may open and nothing is stored, though in the second world the row's entry is
        // now a WEP network.
        Press(IDC_NETWORKS_ADD);
        EXPECT_EQ(driver.UnexpectedWindows(), 0);
        EXPECT_EQ(StoredProfiles(), std::vector<std::string>{});
        EXPECT_EQ(StoredPreferred(), std::vector<std::string>{});
        DeleteSheet();
    }
}

TEST_F(AddingNetworks, ShutdownDuringTheMissingNameMessageDoesNotShowTheSheetAgain) {
    WriteNetworksWorld(kNetworks);
    MakeSheet();
    zwtest::ModalDriver driver;
    // OK with no name brings the missing-name box; while it is up, the close message is posted and
    // the box is left unanswered.
    driver.Then(PressOnly(IDOK)).Then([&](zwtest::ModalWindow& box) {
        EXPECT_TRUE(box.IsMessageBox());
        // The master control window's close message; nobody answers the box.
        sheet_->PostMessage(WM_APP_CLOSE_DIALOGS);
    });
    Press(IDC_NETWORKS_MANUAL_ADD);
    // Only the sheet and the box appeared: the sheet does not come back once the box ends.
    EXPECT_EQ(driver.Seen().size(), 2u);
    // However briefly: the page's close message would end a sheet shown again at once.
    const std::vector<std::string> sheetThenBox = {zwf::LoadString(IDS_NETWORK_PROPERTIES),
                                                   zwf::LoadString(IDS_APPLICATION_NAME)};
    EXPECT_EQ(driver.Shown(), sheetThenBox);
    EXPECT_EQ(driver.UnexpectedWindows(), 0);
    // After the close no dialog is open, the sheet closes by itself and no profile was stored.
    EXPECT_FALSE(Page().HasOpenDialog());
    EXPECT_TRUE(WaitUntil([&] { return sheet_->IsClosed(); }));
    EXPECT_EQ(StoredProfiles(), std::vector<std::string>{});
}

TEST_F(AddingNetworks, ShutdownEndsAnOpenKeyDialogAndStoresNothing) {
    WriteNetworksWorld(kNetworks);
    MakeSheet();
    SelectRow(Page().m_availableList, Page().m_availableList.FindItem("OfficeWPA"));
    zwtest::ModalDriver driver;
    // A key is typed but never confirmed; the posted close ends the dialog, so neither a profile
    // nor an item is stored.
    driver.Then([&](zwtest::ModalWindow& w) {
        w.SetText(IDC_WPA_PSK_KEY, "office-secret");
        sheet_->PostMessage(WM_APP_CLOSE_DIALOGS);
    });
    Press(IDC_NETWORKS_ADD);
    EXPECT_EQ(driver.UnexpectedWindows(), 0);
    EXPECT_TRUE(WaitUntil([&] { return sheet_->IsClosed(); }));
    EXPECT_EQ(StoredProfiles(), std::vector<std::string>{});
    EXPECT_EQ(StoredPreferred(), std::vector<std::string>{});
}

// The key dialog's "Advanced..." was pressed just as shutdown began: no sheet follows it.
TEST_F(AddingNetworks, ShutdownAsTheWepKeyDialogEndsWithAdvancedOpensNoSheet) {
    WriteNetworksWorld(kNetworks);
    MakeSheet();
    SelectRow(Page().m_availableList, Page().m_availableList.FindItem("HomeWEP"));
    zwtest::ModalDriver driver;
    // The key dialog's caption, so Shown can be checked to hold that dialog alone.
    std::string keyDialog;
    driver.Then([&](zwtest::ModalWindow& w) {
        keyDialog = w.Caption();
        w.SetText(IDC_WEP_KEY_KEY, "1234567890");
        w.Press(IDC_WEP_KEY_ADVANCED);
        // The master control window's close: the main sheet begins closing now, its
        // pages hear of it only after the click has ended the dialog.
        sheet_->SendMessage(WM_APP_CLOSE_DIALOGS);
    });
    Press(IDC_NETWORKS_ADD);
    EXPECT_TRUE(driver.AllStepsRun());
    // However briefly: the page's close message would end a sheet shown at once.
    EXPECT_EQ(driver.Shown(), std::vector<std::string>{keyDialog});
    EXPECT_EQ(driver.UnexpectedWindows(), 0);
    EXPECT_FALSE(Page().HasOpenDialog());
    EXPECT_TRUE(WaitUntil([&] { return sheet_->IsClosed(); }));
    EXPECT_EQ(StoredProfiles(), std::vector<std::string>{});
}

TEST_F(AddingNetworks, ScreenshotsOfThePage) {
    const struct {
        const char* name;
        LCID language;
    } languages[] = {{"english", MAKELCID(0x409, SORT_DEFAULT)}, {"german", MAKELCID(0x407, SORT_DEFAULT)}};
    for (const auto& language : languages) {
        SetThreadLocale(language.language);
        zwtest::DeleteRegTree(HKEY_LOCAL_MACHINE, "SOFTWARE\\TarnuApi");
        // Cafe first in My networks, Party second and Away, not in range, third, so the shot shows
        // both lists with a joined network and one out of range.
        WriteNetworksWorld(kNetworks + kPartyProfile + "[Profile:5]\nSSID=Cafe\n" +
                           "[Preferred:{A}]\n1=5|Cafe|1|1\n2=0|Party|2|1\n3=9|Away|3|1\n");
        MakeSheet();
        Connect();
        // The shot waits until the first row in range shows image 2 after Connect.
        ASSERT_TRUE(WaitUntil([&] { return Rows(Page().m_availableList).at(0).image == 2; }));
        SaveShot(std::string("networks_page_") + language.name);
        DeleteSheet();
    }
    // English is set back after both shots so later tests read their strings in it.
    SetThreadLocale(MAKELCID(0x409, SORT_DEFAULT));
}

}  // namespace
