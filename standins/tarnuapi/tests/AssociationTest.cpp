// Connecting through the preferred list, the link the driver then reports, and the
// link dropping when its network leaves range.
#include <string>

#include "CommitSignal.h"
#include "PreferredListLock.h"
#include "WorldFixture.h"

namespace {

// Three networks with no Adapters key, so every adapter sees them: HomeWEP on channel 6 with a
// 10-digit hex WEP key, OfficeWPA on channel 11 with a PSK, and Phrase on channel 1 with a WEP
// pass-phrase. HomeWEP's Rssi and Noise are the values the driver test expects back.
const char kNetworks[] =
    "[Network:wep]\nSsid=HomeWEP\nBssid=02:00:00:00:00:02\nChannel=6\nSecurity=wep\nKey=abcdef1234\n"
    "Rssi=-55\nNoise=-90\nRates=82 84 8B 96 0C 12 18 24 30 48 60 6C\n"
    "[Network:psk]\nSsid=OfficeWPA\nBssid=02:00:00:00:00:03\nChannel=11\nSecurity=wpa-psk\nPsk=office-secret\n"
    "[Network:phrase]\nSsid=Phrase\nBssid=02:00:00:00:00:04\nChannel=1\nSecurity=wep\nPassphrase=open sesame\n";

// Each test starts with an adapter, an attached driver and an association, and every media-state
// callback lands in log_.
class AssociationTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The world is written before binding, so the adapter and networks exist when the library
        // looks for them.
        WriteWorld(std::string(kAdapterSection) + kNetworks);
        ASSERT_TRUE(BindFirstAdapter(adapter_));
        ASSERT_EQ(driver_.Attach(&adapter_), 0);
        int attached = 0;
        ASSERT_EQ(association_.AttachToNetAdapter(&adapter_, &attached), 0);
        ASSERT_EQ(association_.RegisterMediaStateChangeEvent(&CallbackLog::OnMediaStateChange, &log_), 0);
    }
    void TearDown() override {
        // Deregistering before the base teardown stops callbacks into log_ once the test is over.
        association_.DeregisterMediaStateChangeEvent(&log_);
        WorldFixture::TearDown();
    }

    // Stores a profile named after its SSID and puts it in the preferred list.
    void StoreNetwork(const std::string& ssid, const std::function<void(CWrapProfile&)>& security) {
        CWrapProfiles profiles;
        CWrapProfile profile;
        ASSERT_EQ(profiles.Add(ssid.c_str(), &profile), 0);
        ASSERT_EQ(profile.SetSSID(ssid.c_str()), 0);
        security(profile);
        ASSERT_EQ(profile.SaveProfile(), 0);
        // Priority 1; items added later with priority 0 rank ahead of it.
        ASSERT_EQ(association_.AddPreferredItem(ssid.c_str(), 1), 0);
    }

    // Returns once the library's thread has polled since the call: a scan's callback comes
    // after a poll at the least.
    void PassAPoll(CWrapAutoAssociate& association) {
        // A local log, so scan callbacks never mix with the media-state entries in log_.
        CallbackLog scans;
        ASSERT_EQ(association.RegisterBssidListChangeEvent(&CallbackLog::OnBssidListChange, &scans), 0);
        int started = 0;
        ASSERT_EQ(association.StartDriverScan(&started), 0);
        EXPECT_TRUE(WaitUntil([&] { return scans.Count() > 0; }));
        association.DeregisterBssidListChangeEvent(&scans);
    }

    std::string LinkedSsid() {
        char ssid[260] = "";
        // Gives an empty string when the driver reports no SSID, as when there is no link.
        return driver_.GetDot11SSID(ssid, sizeof ssid) == 0 ? std::string(ssid) : std::string();
    }

    CallbackLog::Entry ConnectAndWait() {
        // Only an entry added after this count answers the wait, so an earlier connect cannot
        // satisfy it.
        size_t before = log_.Count();
        EXPECT_EQ(association_.StartNewAssociation(), 0);
        EXPECT_TRUE(WaitUntil([&] { return log_.Count() > before; }));
        auto entries = log_.Entries();
        // A default Entry comes back when the wait times out with nothing logged.
        return entries.empty() ? CallbackLog::Entry{} : entries.back();
    }

    CWrapNetAdapter adapter_;
    CWrapDriverInterface driver_;
    CWrapAutoAssociate association_;
    CallbackLog log_;
};

// Puts a 64-bit key as 10 hex digits into slot 0 of the profile.
void WepKey(CWrapProfile& profile, const char* key) {
    ASSERT_EQ(profile.SetWEPLevel(WEP_LEVEL_64), 0);
    ASSERT_EQ(profile.SetAuthenticationType(AUTH_TYPE_WEP), 0);
    int isDefault = 0;
    ASSERT_EQ(profile.SetWEPKey(0, key, WEP_KEY_HEX_10, 1, &isDefault), 0);
}

// WPA-PSK with TKIP, and the PSK text that the network's Psk must equal.
void WpaPsk(CWrapProfile& profile, const char* psk) {
    ASSERT_EQ(profile.SetAuthenticationType(AUTH_TYPE_WPA_PSK), 0);
    ASSERT_EQ(profile.SetWPAPSK(psk), 0);
    ASSERT_EQ(profile.SetEnableTKIP(1), 0);
}

TEST_F(AssociationTest, TheRightKeyBringsTheLinkUpAndTheDriverReportsIt) {
    StoreNetwork("HomeWEP", [](CWrapProfile& p) { WepKey(p, "abcdef1234"); });
    auto entry = ConnectAndWait();
    EXPECT_EQ(entry.state, TARNU_MEDIA_CONNECTED);
    EXPECT_EQ(entry.ssid, "HomeWEP");
    // The callback arrives on the library's thread, not the test's.
    EXPECT_NE(entry.threadId, GetCurrentThreadId());

    int media = -1, state = -1, rssi = 0, noise = 0, mode = -1, wep = -1;
    char ssid[260] = "";
    BYTE bssid[6] = {};
    DWORD frequency = 0, speed = 0, rx = 0, tx = 0;
    ASSERT_EQ(driver_.GetGenMediaConnectStatus(&media), 0);
    ASSERT_EQ(driver_.GetAdapterState(&state), 0);
    ASSERT_EQ(driver_.GetDot11SSID(ssid, sizeof ssid), 0);
    ASSERT_EQ(driver_.GetDot11BSSID(bssid, sizeof bssid), 0);
    ASSERT_EQ(driver_.GetCurrentFreq(&frequency), 0);
    ASSERT_EQ(driver_.GetGenLinkSpeed(&speed), 0);
    ASSERT_EQ(driver_.GetDot11RSSI(&rssi), 0);
    ASSERT_EQ(driver_.GetDot11NoiseLevel(&noise), 0);
    ASSERT_EQ(driver_.GetDot11InfrastructureMode(&mode), 0);
    ASSERT_EQ(driver_.GetDot11WEPStatus(&wep), 0);
    ASSERT_EQ(driver_.GetGenRxOK(&rx), 0);
    ASSERT_EQ(driver_.GetGenTxOK(&tx), 0);
    // Connected media reads 0 here and disconnected reads 1, as in the range test below.
    EXPECT_EQ(media, 0);
    EXPECT_EQ(state, 1);
    EXPECT_STREQ(ssid, "HomeWEP");
    EXPECT_EQ(bssid[5], 2);
    // Channel 6: (2407 + 5 * 6) * 1000 = 2437000.
    EXPECT_EQ(frequency, 2437000u);
    EXPECT_EQ(speed, 540000u);  // 54 Mb/s in 100 bit/s
    EXPECT_EQ(rssi, -55);
    EXPECT_EQ(noise, -90);
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(wep, 0);
    EXPECT_EQ(rx, 100u);
    EXPECT_EQ(tx, 50u);
}

struct ConnectCase {
    const char* name;
    const char* ssid;
    void (*security)(CWrapProfile&);
    LONG expectedState;
};

// The overrides only forward to the fixture, which runs unchanged for each case.
class ConnectTest : public AssociationTest, public testing::WithParamInterface<ConnectCase> {
protected:
    void SetUp() override { AssociationTest::SetUp(); }
    void TearDown() override { AssociationTest::TearDown(); }
};

TEST_P(ConnectTest, TheNetworkAcceptsOnlyItsOwnKey) {
    StoreNetwork(GetParam().ssid, GetParam().security);
    auto entry = ConnectAndWait();
    // The callback's state and the driver's media status must both agree with the expected state.
    EXPECT_EQ(entry.state, GetParam().expectedState);
    int media = -1;
    ASSERT_EQ(driver_.GetGenMediaConnectStatus(&media), 0);
    EXPECT_EQ(media, GetParam().expectedState);
}

// commit says whether CommitToDriver is called, apply is its second argument, and linkedAfterSave
// is the SSID expected at once after the list is saved.
struct CommitCase {
    const char* name;
    bool commit;
    int apply;
    const char* linkedAfterSave;
};

class CommitTest : public AssociationTest, public testing::WithParamInterface<CommitCase> {};

// The wizard's agent commits a new profile, saves it and then the preferred list with its
// network first: a driver given a new preferred list joins its first network in range.
TEST_P(CommitTest, TheDriverTakesUpACommittedProfileWithTheNextSavedList) {
    StoreNetwork("HomeWEP", [](CWrapProfile& p) { WepKey(p, "abcdef1234"); });
    ASSERT_EQ(ConnectAndWait().ssid, "HomeWEP");

    CWrapProfiles profiles;
    CWrapProfile profile;
    ASSERT_EQ(profiles.Add("office", &profile), 0);
    ASSERT_EQ(profile.SetSSID("OfficeWPA"), 0);
    WpaPsk(profile, "office-secret");
    if (GetParam().commit) {
        ASSERT_EQ(profile.CommitToDriver(&adapter_, GetParam().apply), 0);
    }
    ASSERT_EQ(profile.SaveProfile(), 0);
    // Priority 0, below HomeWEP's 1, so OfficeWPA heads the list.
    ASSERT_EQ(association_.AddPreferredItem("OfficeWPA", 0), 0);
    int saved = 0;
    ASSERT_EQ(association_.SavePreferredListToStorage(&saved), 0);

    char ssid[260] = "";
    // Read without waiting, so the switch must already have happened when
    // SavePreferredListToStorage returns.
    ASSERT_EQ(driver_.GetDot11SSID(ssid, sizeof ssid), 0);
    EXPECT_STREQ(ssid, GetParam().linkedAfterSave);
}

// Only a commit with apply 1 moves the link to OfficeWPA; a commit without apply, or no commit,
// leaves it on HomeWEP.
INSTANTIATE_TEST_SUITE_P(Commits, CommitTest,
                         testing::Values(CommitCase{"CommittedWithApply", true, 1, "OfficeWPA"},
                                         CommitCase{"CommittedWithoutApply", true, 0, "HomeWEP"},
                                         CommitCase{"NotCommitted", false, 0, "HomeWEP"}),
                         [](const testing::TestParamInfo<CommitCase>& info) { return std::string(info.param.name); });

// Another process's commit: it writes the store's count of commits, then raises the
// shared signal. The driver here reads the count only then, not at each of its polls.
TEST_F(AssociationTest, ACommitOfAnotherProcessIsReadFromTheStoreOnlyOnceSignalled) {
    StoreNetwork("HomeWEP", [](CWrapProfile& p) { WepKey(p, "abcdef1234"); });
    ASSERT_EQ(ConnectAndWait().ssid, "HomeWEP");

    // What the other process stored: OfficeWPA first in the list, and one commit more.
    CWrapProfiles profiles;
    CWrapProfile profile;
    ASSERT_EQ(profiles.Add("office", &profile), 0);
    ASSERT_EQ(profile.SetSSID("OfficeWPA"), 0);
    WpaPsk(profile, "office-secret");
    ASSERT_EQ(profile.SaveProfile(), 0);
    ASSERT_EQ(association_.AddPreferredItem("OfficeWPA", 0), 0);
    int saved = 0;
    ASSERT_EQ(association_.SavePreferredListToStorage(&saved), 0);
    HKEY adapterKey = nullptr;
    // DriverCommits is written under the adapter's store key as 1, as the other process would
    // write it.
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, (StoreKey() + "\\Adapters\\{TEST-ADAPTER}").c_str(), 0, nullptr, 0,
                              KEY_WRITE, nullptr, &adapterKey, nullptr),
              ERROR_SUCCESS);
    const DWORD commits = 1;
    RegSetValueExA(adapterKey, "DriverCommits", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&commits), sizeof commits);
    RegCloseKey(adapterKey);

    // After a poll the link is still HomeWEP, because polling does not read the count.
    PassAPoll(association_);
    EXPECT_EQ(LinkedSsid(), "HomeWEP");

    // Only after the signal is the count read, and the link follows the saved list.
    CommitSignal().Raise();
    EXPECT_TRUE(WaitUntil([&] { return LinkedSsid() == "OfficeWPA"; }));
}

// A 128-bit WEP key from the same pass-phrase the Phrase network holds, asked for in slot 2; the
// slot used must come back as 2.
void PassPhrase(CWrapProfile& profile) {
    ASSERT_EQ(profile.SetWEPLevel(WEP_LEVEL_128), 0);
    int keyId = -1;
    ASSERT_EQ(profile.SetPassphrase("open sesame", WEP_KEY_ASCII_13, 2, &keyId), 0);
    EXPECT_EQ(keyId, 2);
}

// A second adapter, always present: its scans show that the library's thread has polled.
const char kSecondAdapter[] =
    "[Adapter:{SECOND-ADAPTER}]\nRegString=0008\nDriverDescription=Zarvo 802.11g Test Card\n"
    "VendorDescription=ZARVO Wireless Test Adapter\nMac=00:a0:c9:aa:bb:cd\n";

// FollowCase holds a function pointer taking FollowTest&, so the class must be declared first.
class FollowTest;

struct FollowCase {
    const char* name;
    void (*steps)(FollowTest&);  // what the other process, this one and the world do, in order
    const char* linkedAtEnd;
};

// Makes googletest print a case by its name.
void PrintTo(const FollowCase& c, std::ostream* out) { *out << c.name; }

// Another process's commits meeting this process's attaches and polls and the adapter's
// comings and goings in every order. The other process's store is written by hand.
class FollowTest : public AssociationTest, public testing::WithParamInterface<FollowCase> {
public:
    using AssociationTest::LinkedSsid;

    // The world is rewritten with both adapters, and the second adapter is taken at index 1. The
    // link starts on HomeWEP. OfficeWPA and Phrase are stored as profiles but kept out of this
    // process's list, so only the other process's list can choose them.
    void SetUp() override {
        AssociationTest::SetUp();
        WriteWorld(World(true));
        CWrapNetAdapters adapters;
        ASSERT_EQ(adapters.Item(1, &second_), 0);
        int attached = 0;
        ASSERT_EQ(secondAssociation_.AttachToNetAdapter(&second_, &attached), 0);
        StoreNetwork("HomeWEP", [](CWrapProfile& p) { WepKey(p, "abcdef1234"); });
        ASSERT_EQ(ConnectAndWait().ssid, "HomeWEP");
        StoreProfile("OfficeWPA", [](CWrapProfile& p) { WpaPsk(p, "office-secret"); });
        StoreProfile("Phrase", &PassPhrase);
    }

    std::string World(bool withTestAdapter) const {
        // Leaving out kAdapterSection takes the test adapter away, while the second adapter and
        // the networks stay.
        return (withTestAdapter ? std::string(kAdapterSection) : std::string()) + kSecondAdapter + kNetworks;
    }
    std::string AdapterPath() const { return StoreKey() + "\\Adapters\\{TEST-ADAPTER}"; }

    // The other process's saved list: the network alone.
    void SaveList(const char* ssid) {
        // One item at index 0, then Count 1 for the Preferred key.
        const std::string item = AdapterPath() + "\\Preferred\\0";
        zwtest::WriteRegString(HKEY_LOCAL_MACHINE, item, "ProfileName", ssid);
        zwtest::WriteRegString(HKEY_LOCAL_MACHINE, item, "SSID", ssid);
        zwtest::WriteRegDword(HKEY_LOCAL_MACHINE, item, "Priority", 1);
        zwtest::WriteRegDword(HKEY_LOCAL_MACHINE, item, "Valid", 1);
        zwtest::WriteRegDword(HKEY_LOCAL_MACHINE, AdapterPath() + "\\Preferred", "Count", 1);
    }
    // Pre-increment makes each commit write a larger count: the first writes 1, the second 2.
    void CountCommit() { zwtest::WriteRegDword(HKEY_LOCAL_MACHINE, AdapterPath(), "DriverCommits", ++commits_); }
    void Signal() { CommitSignal().Raise(); }
    // Same order as the other process: list, then count, then signal.
    void Commit(const char* ssid) {
        SaveList(ssid);
        CountCommit();
        Signal();
    }

    // Polls through the second adapter, which stays present while the test adapter is away.
    void PassAPoll() { AssociationTest::PassAPoll(secondAssociation_); }
    void TakeAdapterAway() {
        WriteWorld(World(false));
        // Waits until the last logged state is disconnected, so the library has seen the adapter
        // go.
        ASSERT_TRUE(WaitUntil([&] { return log_.Count() > 0 && log_.Entries().back().state == TARNU_MEDIA_DISCONNECTED; }));
    }
    void BringAdapterBack() { WriteWorld(World(true)); }
    void AttachAnother() {
        int attached = 0;
        // A further association attaching to the same adapter in this process.
        ASSERT_EQ(another_.AttachToNetAdapter(&adapter_, &attached), 0);
    }

private:
    void StoreProfile(const char* ssid, void (*security)(CWrapProfile&)) {
        CWrapProfiles profiles;
        CWrapProfile profile;
        ASSERT_EQ(profiles.Add(ssid, &profile), 0);
        ASSERT_EQ(profile.SetSSID(ssid), 0);
        security(profile);
        ASSERT_EQ(profile.SaveProfile(), 0);
    }

    CWrapNetAdapter second_;
    CWrapAutoAssociate secondAssociation_;
    CWrapAutoAssociate another_;
    DWORD commits_ = 0;
};

TEST_P(FollowTest, TheLinkEndsOnTheNetworkLastCommitted) {
    GetParam().steps(*this);
    // Waits because the final step may only have signalled, leaving the library to follow on its
    // own thread.
    EXPECT_TRUE(WaitUntil([&] { return LinkedSsid() == GetParam().linkedAtEnd; }));
}

INSTANTIATE_TEST_SUITE_P(
    Orders, FollowTest,
    testing::Values(
        FollowCase{"WhileTheAdapterIsAway",
                   [](FollowTest& t) {
                       // The commit and a poll happen while the adapter is gone; bringing it back
                       // must still end on OfficeWPA.
                       t.TakeAdapterAway();
                       t.Commit("OfficeWPA");
                       t.PassAPoll();
                       t.BringAdapterBack();
                   },
                   "OfficeWPA"},
        FollowCase{"CountedBeforeAnotherAttachHereAndSignalledAfter",
                   [](FollowTest& t) {
                       t.SaveList("OfficeWPA");
                       t.CountCommit();
                       // This process attaches again between the count and the signal.
                       t.AttachAnother();
                       t.Signal();
                   },
                   "OfficeWPA"},
        FollowCase{"SignalledWhileItsListIsHalfSaved",
                   [](FollowTest& t) {
                       // The lock lives until the lambda returns, so every step below runs while
                       // the list is held and deleted.
                       PreferredListLock lists;  // the other process is saving the list again
                       zwtest::DeleteRegTree(HKEY_LOCAL_MACHINE, t.AdapterPath() + "\\Preferred");
                       t.CountCommit();
                       t.Signal();
                       t.PassAPoll();
                       // With the list missing, the signalled commit must not move the link yet.
                       EXPECT_EQ(t.LinkedSsid(), "HomeWEP");
                       // The list is complete before the lock goes, and the final wait then sees
                       // OfficeWPA.
                       t.SaveList("OfficeWPA");
                   },
                   "OfficeWPA"},
        FollowCase{"TwoInARow",
                   [](FollowTest& t) {
                       // Two commits with no poll between them; the later one, Phrase, must win.
                       t.Commit("OfficeWPA");
                       t.Commit("Phrase");
                   },
                   "Phrase"},
        FollowCase{"TwoWithAPollBetween",
                   [](FollowTest& t) {
                       t.Commit("OfficeWPA");
                       t.PassAPoll();
                       t.Commit("Phrase");
                   },
                   "Phrase"}),
    [](const testing::TestParamInfo<FollowCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Keys, ConnectTest,
    testing::Values(
        ConnectCase{"WepRight", "HomeWEP", [](CWrapProfile& p) { WepKey(p, "abcdef1234"); }, TARNU_MEDIA_CONNECTED},
        ConnectCase{"WepHexCase", "HomeWEP", [](CWrapProfile& p) { WepKey(p, "ABCDEF1234"); }, TARNU_MEDIA_CONNECTED},
        ConnectCase{"WepWrong", "HomeWEP", [](CWrapProfile& p) { WepKey(p, "0987654321"); }, TARNU_MEDIA_DISCONNECTED},
        ConnectCase{"WepAsOpen", "HomeWEP", [](CWrapProfile&) {}, TARNU_MEDIA_DISCONNECTED},
        ConnectCase{"PskRight", "OfficeWPA", [](CWrapProfile& p) { WpaPsk(p, "office-secret"); }, TARNU_MEDIA_CONNECTED},
        ConnectCase{"PskWrong", "OfficeWPA", [](CWrapProfile& p) { WpaPsk(p, "office-secreT"); }, TARNU_MEDIA_DISCONNECTED},
        ConnectCase{"PassPhrase", "Phrase", &PassPhrase, TARNU_MEDIA_CONNECTED},
        ConnectCase{"NotInRange", "Elsewhere", [](CWrapProfile&) {}, TARNU_MEDIA_DISCONNECTED}),
    [](const testing::TestParamInfo<ConnectCase>& info) { return std::string(info.param.name); });

TEST_F(AssociationTest, ItemsAreTriedInPriorityOrderAndInvalidOnesAreSkipped) {
    StoreNetwork("HomeWEP", [](CWrapProfile& p) { WepKey(p, "abcdef1234"); });
    StoreNetwork("OfficeWPA", [](CWrapProfile& p) { WpaPsk(p, "office-secret"); });
    // HomeWEP was added first, so it sits at index 0.
    ASSERT_EQ(association_.SetPreferredItemPriority(0, 2), 0);  // HomeWEP second
    ASSERT_EQ(association_.SetPreferredItemPriority(1, 1), 0);  // OfficeWPA first
    EXPECT_EQ(ConnectAndWait().ssid, "OfficeWPA");

    // The same list from storage, with the first item marked not valid.
    WriteWorld(std::string(kAdapterSection) + kNetworks +
               "[Preferred:{TEST-ADAPTER}]\n1=OfficeWPA|OfficeWPA|1|0\n2=HomeWEP|HomeWEP|2|1\n");
    int loaded = 0;
    ASSERT_EQ(association_.LoadPreferredListFromStorage(&loaded), 0);
    EXPECT_EQ(ConnectAndWait().ssid, "HomeWEP");
}

TEST_F(AssociationTest, ANetworkLeavingRangeDropsTheLink) {
    StoreNetwork("HomeWEP", [](CWrapProfile& p) { WepKey(p, "abcdef1234"); });
    ASSERT_EQ(ConnectAndWait().state, TARNU_MEDIA_CONNECTED);

    size_t before = log_.Count();
    // The new world has no HomeWEP, which takes it out of range.
    WriteWorld(std::string(kAdapterSection) + "[Network:other]\nSsid=Other\nBssid=02:00:00:00:00:09\n");
    ASSERT_TRUE(WaitUntil([&] { return log_.Count() > before; }));
    EXPECT_EQ(log_.Entries().back().state, TARNU_MEDIA_DISCONNECTED);
    int media = -1;
    char ssid[260] = "untouched";
    ASSERT_EQ(driver_.GetGenMediaConnectStatus(&media), 0);
    // 1 is disconnected, the opposite of the 0 reported while linked.
    EXPECT_EQ(media, 1);
    EXPECT_NE(driver_.GetDot11SSID(ssid, sizeof ssid), 0);
    // On failure GetDot11SSID leaves the buffer as it was.
    EXPECT_STREQ(ssid, "untouched");
}

}  // namespace

// A driver that joins its preferred network by itself once attached, without being asked.
TEST_F(WorldFixture, AnAdapterThatAssociatesOnAttachJoinsItsPreferredNetwork) {
    // A stored profile named "0" and a one-item preferred list pointing at it for HomeWEP.
    const std::string stored =
        "[Profile:0]\nSSID=HomeWEP\nWEPLevel=2\nWEPKeyType0=0\nDefaultKeyId=0\nWEPKey0=abcdef1234\n"
        "[Preferred:{TEST-ADAPTER}]\n1=0|HomeWEP|1|1\n";
    // Each pass writes a fresh world and uses fresh objects, so the pass without
    // AssociatesOnAttach=1 cannot affect the other.
    for (const bool joins : {false, true}) {
        WriteWorld(std::string(kAdapterSection) + (joins ? "AssociatesOnAttach=1\n" : "") + kNetworks + stored);
        CWrapNetAdapter adapter;
        CWrapDriverInterface driver;
        CWrapAutoAssociate association;
        ASSERT_TRUE(BindFirstAdapter(adapter));
        ASSERT_EQ(driver.Attach(&adapter), 0);
        int attached = 0;
        ASSERT_EQ(association.AttachToNetAdapter(&adapter, &attached), 0);
        int media = -1;
        ASSERT_EQ(driver.GetGenMediaConnectStatus(&media), 0);
        // Media is read right after attaching, with no StartNewAssociation, so only an adapter
        // that associates on attach is connected.
        EXPECT_EQ(media, joins ? 0 : 1) << "joins: " << joins;
    }
}
