/*
 * Checks the profile helpers that work over a connected library: enumeration into a name-to-handle
 * map, creation with replacement of same-name profiles, activation, deletion and walks bounded by
 * kMaxWlProfileWalk. Each test seeds the scenario's stored profiles and adapter behaviour. Connect
 * then writes them, loads and connects the library, and clears the journal, so only the helper's
 * own calls are searched. ReadProfile reads a profile back through the library's getters, and
 * MessageBoxAnswerer collects the texts of boxes that carry the refusal caption.
 */
#include "WlProfiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "MessageBoxAnswerer.h"
#include "OemApiScenario.h"
#include "WlApiModule.h"

using oemtest::MessageBoxAnswerer;
using oemtest::OemScenario;
using oemtest::ScenarioProfile;

namespace {

// The caption and text of the box shown when a creation is refused; the answerer watches for this
// caption.
constexpr char kRefusedCaption[] = "Zarvo Wireless Configuration Utility";
constexpr char kRefusedText[] = "A wireless profile could not be created";

// One stored profile as the library gives it back.
struct ProfileView {
    std::string name;
    std::string ssid;
    WlEncryptionRecord encryption{};
    // A value of -1 marks a getter that did not write its field.
    int encryptionEnabled = -1, portType = -1, radioStatus = -1, tcpipBehavior = -1;
    int channel = -1, createIbss = -1, powerManagement = -1;
};

// Passes the buffer size by pointer. Any result other than WL_OK gives "<unreadable>", so a failed
// read shows up in the comparison instead of as empty text.
std::string TextOf(int(WL_API_CALL* get)(char*, int*)) {
    char text[kWlNameBufferBytes] = "";
    int length = sizeof text;
    return get(text, &length) == WL_OK ? text : "<unreadable>";
}

// Makes the handle the current profile first, since every getter after it reads the current one.
// Their results are not checked, so a field that was not read keeps its initial value.
ProfileView ReadProfile(int handle) {
    ProfileView view;
    EXPECT_EQ(WL_OK, g_wlApi.WLCurrentProfileGet(handle));
    view.name = TextOf(g_wlApi.WLCurrentProfileNameGet);
    view.ssid = TextOf(g_wlApi.WLCurrentProfileDesiredSSIDGet);
    g_wlApi.WLCurrentProfileEncryptionGet(&view.encryption);
    g_wlApi.WLCurrentProfileEncryptionEnabledGet(&view.encryptionEnabled);
    g_wlApi.WLCurrentProfilePortTypeGet(&view.portType);
    g_wlApi.WLCurrentProfileRadioStatusGet(&view.radioStatus);
    g_wlApi.WLCurrentProfileTCPIPBehaviorGet(&view.tcpipBehavior);
    g_wlApi.WLCurrentProfileChannelGet(&view.channel);
    g_wlApi.WLCurrentProfileCreateIBSSGet(&view.createIbss);
    g_wlApi.WLCurrentProfilePMEnabledGet(&view.powerManagement);
    return view;
}

// EnumWlProfiles fills a map from name to handle text, as the expected maps show.
WlProfileMap Profiles() {
    WlProfileMap profiles;
    EnumWlProfiles(profiles);
    return profiles;
}

class WlProfilesTest : public ::testing::Test {
protected:
    void Connect() {
        scenario_.Write();
        ASSERT_EQ(1, LoadAndBindWlApi("WAZRV51B.DLL"));
        ASSERT_EQ(1, ConnectWlApi());
        // Clears the load and connect calls, so journal indices count from the first helper call.
        scenario_.ClearJournal();
    }
    void TearDown() override {
        // A test whose Connect failed leaves nothing to disconnect.
        if (!g_wlApiReady) return;
        DisconnectWlApi();
        UnloadWlApi();
    }
    OemScenario scenario_;
};

TEST_F(WlProfilesTest, EnumeratesStoredProfilesByName) {
    // Handles follow the seed order from 1: Home 1, HOME 2, the nameless one 3, then the two
    // Office profiles 4 and 5, so the map keeps 5.
    scenario_.Profiles({{"Home", "HomeNet", "1111111111"},
                        {"HOME", "HomeNet", ""},
                        {"", "Nameless", ""},
                        {"Office", "Work", ""},
                        {"Office", "Work2", ""}});
    Connect();
    // Exact case; the nameless profile is left out; of two "Office" the later stays.
    EXPECT_EQ((WlProfileMap{{"HOME", "2"}, {"Home", "1"}, {"Office", "5"}}), Profiles());
}

TEST_F(WlProfilesTest, EmptyStoreEnumeratesNothingAndCreatesAtOnce) {
    Connect();
    EXPECT_TRUE(Profiles().empty());
    int handle = CreateWlProfile("ZARVO", "ZARVO560", "7305918264");
    EXPECT_NE(0, handle);
    EXPECT_EQ((WlProfileMap{{"ZARVO", std::to_string(handle)}}), Profiles());
    // With no duplicates to remove, no WLProfileDel is journaled.
    EXPECT_EQ(-1, scenario_.JournalIndex("WLProfileDel"));
}

TEST_F(WlProfilesTest, CreatedProfileHoldsTheTrimmedTextsAndTheKeyInEverySlot) {
    Connect();
    // Leading and trailing spaces and tabs are trimmed from all three texts.
    int handle = CreateWlProfile("  ZARVO  ", "\tZARVO560 ", " 7305918264 ");
    ASSERT_NE(0, handle);

    ProfileView view = ReadProfile(handle);
    EXPECT_EQ("ZARVO", view.name);
    EXPECT_EQ("ZARVO560", view.ssid);
    // The record holds the same values the creation journal shows: 12, 160, 1 and 0.
    EXPECT_EQ(12, view.encryption.kind);
    EXPECT_EQ(160, view.encryption.size);
    EXPECT_EQ(1, view.encryption.flags);
    EXPECT_EQ(0, view.encryption.reserved);
    for (const WlKeySlot& slot : view.encryption.slots) {
        EXPECT_EQ(10, slot.length);
        char expected[32] = "7305918264";  // then 22 zero bytes
        EXPECT_EQ(0, memcmp(expected, slot.text, sizeof expected));
    }
    // A key switches encryption on; port type, radio status and TCP/IP behaviour are set to 1, and
    // channel, IBSS and power management to 0.
    EXPECT_EQ(1, view.encryptionEnabled);
    EXPECT_EQ(1, view.portType);
    EXPECT_EQ(1, view.radioStatus);
    EXPECT_EQ(1, view.tcpipBehavior);
    EXPECT_EQ(0, view.channel);
    EXPECT_EQ(0, view.createIbss);
    EXPECT_EQ(0, view.powerManagement);
}

TEST_F(WlProfilesTest, CreateFillsTheNewProfileInOrderAndStoresIt) {
    Connect();
    ASSERT_NE(0, CreateWlProfile("ZARVO", "ZARVO560", "7305918264"));
    const char* calls[] = {
        "WLProfileIns()",
        "WLCurrentProfileChannelSet(0)",
        "WLCurrentProfileCreateIBSSSet(0)",
        "WLCurrentProfileDesiredSSIDSet(\"ZARVO560\", 8)",
        "WLCurrentProfileEncryptionSet(12, 160, 1, 0, key lengths 10 10 10 10) = 0",
        "WLCurrentProfileNameSet(\"ZARVO\", 5)",
        "WLCurrentProfilePMEnabledSet(0)",
        "WLCurrentProfilePortTypeSet(1)",
        "WLCurrentProfileRadioStatusSet(1)",
        "WLCurrentProfileTCPIPBehaviorSet(1)",
        "WLCurrentProfileEncryptionEnabledSet(1)",
        "WLCurrentProfileSet() = 0",
    };
    // Each call must appear after the one before it. A missing call gives index -1, which fails
    // against the previous index.
    int previous = -1;
    for (const char* call : calls) {
        int index = scenario_.JournalIndex(call);
        EXPECT_GT(index, previous) << call;
        previous = index;
    }
    EXPECT_FALSE(scenario_.JournalHas("7305918264"));  // the journal sees lengths only
}

TEST_F(WlProfilesTest, CreatedAndActivatedProfileIsTheActiveOne) {
    // Active mode 3 is seeded so the test can see that activation keeps it.
    scenario_.Profiles({{"Old", "OldNet", "1234567890"}}, 1, 1).Set("Profiles", "ActiveMode", "3");
    Connect();
    int handle = CreateWlProfile("ZARVO", "ZARVO560", "7305918264");
    ASSERT_NE(0, handle);
    EXPECT_EQ(WL_OK, ActivateWlProfile(handle));
    // Activation changes the stored active handle, and the stored mode stays 3.
    EXPECT_EQ(handle, oemtest::StoredActiveHandle());
    EXPECT_EQ(3, oemtest::StoredActiveMode());  // the connect mode is kept
}

TEST_F(WlProfilesTest, ProfilesOfTheSameNameInAnyCaseAreReplacedAfterTheNewOneIsStored) {
    // "Zarvo" (1) and "ZARVO" (3) both match the new name in any case, and "Other" keeps handle 2.
    scenario_.Profiles({{"Zarvo", "Old1", "1111111111"}, {"Other", "Else", ""}, {"ZARVO", "Old2", "2222222222"}});
    Connect();
    int handle = CreateWlProfile("ZARVO", "ZARVO560", "7305918264");
    ASSERT_NE(0, handle);
    EXPECT_EQ((WlProfileMap{{"Other", "2"}, {"ZARVO", std::to_string(handle)}}), Profiles());
    EXPECT_EQ("ZARVO560", ReadProfile(handle).ssid);
    // The new profile is stored before the first duplicate is deleted.
    EXPECT_LT(scenario_.JournalIndex("WLCurrentProfileSet() = 0"), scenario_.JournalIndex("WLProfileDel(1) = 0"));
    EXPECT_GE(scenario_.JournalIndex("WLProfileDel(3) = 0"), 0);
}

TEST_F(WlProfilesTest, EveryDuplicateGoesWhenTheLibraryRefusesNextAfterADelete) {
    // Three duplicates sit at 1, 2 and 4 under the strict walk; all must go, leaving "Other" at 3.
    scenario_.Profiles({{"ZARVO", "Old1", ""}, {"zarvo", "Old2", ""}, {"Other", "Else", ""}, {"Zarvo", "Old3", ""}})
        .Set("Adapter", "Walk", "strict");
    Connect();
    int handle = CreateWlProfile("ZARVO", "ZARVO560", "7305918264");
    ASSERT_NE(0, handle);
    EXPECT_EQ((WlProfileMap{{"Other", "3"}, {"ZARVO", std::to_string(handle)}}), Profiles());
}

TEST_F(WlProfilesTest, TheStoreKeepsNoKeyInClear) {
    Connect();
    int handle = CreateWlProfile("ZARVO", "ZARVO560", "7305918264");
    ASSERT_NE(0, handle);
    char profileKey[96];
    // The profile's registry key is named by the handle padded to ten digits, so handle 7 gives
    // "...\Profiles\0000000007".
    snprintf(profileKey, sizeof profileKey, "Software\\Zarvo Standins\\OEM API\\Profiles\\%010d", handle);
    HKEY key;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExA(HKEY_CURRENT_USER, profileKey, 0, KEY_READ, &key));
    char name[256];
    BYTE data[2048];
    // Each value of the key is scanned byte by byte for the key text, and the loop ends at the
    // first RegEnumValueA call that does not succeed.
    for (DWORD index = 0;; ++index) {
        DWORD nameLength = sizeof name, dataLength = sizeof data;
        if (RegEnumValueA(key, index, name, &nameLength, nullptr, nullptr, data, &dataLength) != ERROR_SUCCESS) break;
        const std::string bytes(reinterpret_cast<const char*>(data), dataLength);
        EXPECT_EQ(std::string::npos, bytes.find("7305918264")) << name;
    }
    RegCloseKey(key);
    // Read back whole, in every slot.
    for (const WlKeySlot& slot : ReadProfile(handle).encryption.slots) {
        EXPECT_EQ(std::string("7305918264"), std::string(slot.text, static_cast<size_t>(slot.length)));
    }
}

TEST_F(WlProfilesTest, RefusedInsertKeepsTheStoredProfileAndSaysSo) {
    // With inserts refused, creation returns 0, shows the refusal box once, and leaves ZARVO at
    // handle 1 with its old SSID.
    scenario_.Profiles({{"ZARVO", "ZARVO111", "1111111111"}}).Set("Adapter", "RefuseInsert", "1");
    Connect();
    MessageBoxAnswerer answerer(kRefusedCaption);
    EXPECT_EQ(0, CreateWlProfile("ZARVO", "ZARVO560", "7305918264"));
    EXPECT_EQ(std::vector<std::string>{kRefusedText}, answerer.Texts());
    EXPECT_EQ((WlProfileMap{{"ZARVO", "1"}}), Profiles());
    EXPECT_EQ("ZARVO111", ReadProfile(1).ssid);
}

TEST_F(WlProfilesTest, KeyMustFitItsSlot) {
    const struct {
        size_t length;
        bool created;
    } rows[] = {{32, true}, {33, false}, {200, false}};
    scenario_.Profiles({{"ZARVO", "ZARVO111", "1111111111"}});
    Connect();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.length);
        scenario_.ClearJournal();
        MessageBoxAnswerer answerer(kRefusedCaption);
        int handle = CreateWlProfile("ZARVO", "ZARVO560", std::string(row.length, 'K'));
        EXPECT_EQ(row.created, handle != 0);
        if (row.created) {
            // A 32-character key gives a slot length of 32.
            EXPECT_EQ(32, ReadProfile(handle).encryption.slots[3].length);
            EXPECT_TRUE(answerer.Texts().empty());
        } else {
            EXPECT_EQ(-1, scenario_.JournalIndex("WLProfileIns"));
            EXPECT_EQ(std::vector<std::string>{kRefusedText}, answerer.Texts());
            EXPECT_EQ(1u, Profiles().count("ZARVO"));  // the stored one stays
        }
    }
}

TEST_F(WlProfilesTest, TextsEmptyAfterTrimmingCreateNothingAndSayNothing) {
    const struct {
        const char* name;
        const char* ssid;
        const char* key;
    } rows[] = {{"  ", "ZARVO560", "7305918264"}, {"ZARVO", "\t \t", "7305918264"}, {"ZARVO", "ZARVO560", ""}};
    Connect();
    MessageBoxAnswerer answerer(kRefusedCaption);
    for (const auto& row : rows) EXPECT_EQ(0, CreateWlProfile(row.name, row.ssid, row.key));
    EXPECT_EQ(-1, scenario_.JournalIndex("WLProfileIns"));
    EXPECT_TRUE(answerer.Texts().empty());
}

TEST_F(WlProfilesTest, ProfileWithoutKeyHasEncryptionOff) {
    Connect();
    // StoreNewWlProfile accepts the empty key that CreateWlProfile rejects, and stores the profile
    // with encryption off and zero-length slots.
    int handle = StoreNewWlProfile("Home", "HomeNet", "");
    ASSERT_NE(0, handle);
    ProfileView view = ReadProfile(handle);
    EXPECT_EQ(0, view.encryptionEnabled);
    for (const WlKeySlot& slot : view.encryption.slots) EXPECT_EQ(0, slot.length);
}

TEST_F(WlProfilesTest, DeleteRemovesOneProfile) {
    scenario_.Profiles({{"A", "NetA", ""}, {"B", "NetB", ""}});
    Connect();
    EXPECT_EQ(WL_OK, DeleteWlProfile(1));
    EXPECT_EQ((WlProfileMap{{"B", "2"}}), Profiles());
    // Deleting the same handle again does not return WL_OK.
    EXPECT_NE(WL_OK, DeleteWlProfile(1));
}

TEST_F(WlProfilesTest, WalksStopOnAMisbehavingLibrary) {
    const struct {
        const char* walk;
        int visits;
    } rows[] = {{"", 2}, {"stuck", 1}, {"failing", 1}, {"endless", kMaxWlProfileWalk}};
    scenario_.Profiles({{"A", "NetA", ""}, {"B", "NetB", ""}});
    Connect();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.walk);
        scenario_.Set("Adapter", "Walk", row.walk).Set("Adapter", "Journal", "").Write();
        int visits = 0;
        ForEachWlProfile([&](int, const std::string&) { ++visits; });
        EXPECT_EQ(row.visits, visits);
    }
}

}  // namespace
