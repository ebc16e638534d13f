// Configure runs, with the profile and preferred list then read back through the library.
#include <gtest/gtest.h>

#include "PelkRunFixture.h"
#include "TarnuApi.h"

using namespace pelktest;

namespace {

struct StoredProfile {
    std::string name;
    std::string ssid;
    int authType = -1;
    int wepLevel = -1;
    std::string wepKey0;
    std::string psk;
};

std::vector<StoredProfile> StoredProfiles() {
    std::vector<StoredProfile> stored;
    CWrapProfiles profiles;
    int count = 0;
    if (profiles.Count(&count) != 0) return stored;
    for (int i = 0; i < count; ++i) {
        CWrapProfile profile;
        if (profiles.Item(i, &profile) != 0) continue;
        char text[260] = {};
        StoredProfile entry;
        profile.GetProfileName(text, sizeof text);
        entry.name = text;
        text[0] = 0;
        profile.GetSSID(text, sizeof text);
        entry.ssid = text;
        _AUTH_TYPE type = AUTH_TYPE_NONE;
        if (profile.GetAuthenticationType(&type) == 0) entry.authType = type;
        _802_11_WEP_LEVEL level = WEP_LEVEL_NONE;
        if (profile.GetWEPLevel(&level) == 0) entry.wepLevel = level;
        char key[40] = {};
        _WEP_KEY_TYPE keyType = WEP_KEY_HEX_10;
        int isDefault = 0, isSet = 0;
        profile.GetWEPKey(0, key, sizeof key, &keyType, &isDefault, &isSet);
        entry.wepKey0 = key;
        text[0] = 0;
        profile.GetWPAPSK(text, sizeof text);
        entry.psk = text;
        stored.push_back(entry);
    }
    return stored;
}

struct PreferredItem {
    std::string ssid;
    int priority;
    bool operator==(const PreferredItem&) const = default;
};

void PrintTo(const PreferredItem& item, std::ostream* out) { *out << item.ssid << "/" << item.priority; }

// The first adapter's stored preferred list, in its stored order.
std::vector<PreferredItem> PreferredList() {
    std::vector<PreferredItem> items;
    CWrapNetAdapters adapters;
    CWrapNetAdapter adapter;
    CWrapAutoAssociate association;
    int flag = 0, count = 0;
    if (adapters.Item(0, &adapter) != 0 || association.AttachToNetAdapter(&adapter, &flag) != 0) return items;
    association.LoadPreferredListFromStorage(&flag);
    association.GetPreferredListCount(&count);
    for (int i = 0; i < count; ++i) {
        char name[260] = {}, ssid[260] = {};
        int priority = -1, valid = 0;
        if (association.GetPreferredItem(i, name, sizeof name, ssid, sizeof ssid, &priority, &valid) == 0) {
            items.push_back({ssid, priority});
        }
    }
    return items;
}

// True once the driver reports its link up to the network.
bool WaitUntilLinkedTo(CWrapDriverInterface& driver, const std::string& ssid) {
    return zwtest::WaitUntil(
        [&] {
            int status = 1;
            char current[260] = {};
            return driver.GetGenMediaConnectStatus(&status) == 0 && status == 0 &&
                   driver.GetDot11SSID(current, sizeof current) == 0 && ssid == current;
        });
}

// Asks the library to associate from the preferred list; true once the link is up to the network.
bool ConnectsTo(const std::string& ssid) {
    CWrapNetAdapters adapters;
    CWrapNetAdapter adapter;
    CWrapAutoAssociate association;
    CWrapDriverInterface driver;
    int flag = 0;
    if (adapters.Item(0, &adapter) != 0 || association.AttachToNetAdapter(&adapter, &flag) != 0 ||
        driver.Attach(&adapter) != 0 || association.LoadPreferredListFromStorage(&flag) != 0 ||
        association.StartNewAssociation() != 0) {
        return false;
    }
    return WaitUntilLinkedTo(driver, ssid);
}

const char kStoredProfiles[] =
    "[Profile:0]\nSSID=Alpha\n"
    "[Profile:1]\nSSID=Beta\n"
    "[Profile:3]\nSSID=Delta\n";
const char kPreferredAlphaBeta[] =
    "[Preferred:{5A52564F-0001-4C00-8000-00A0C9000001}]\n"
    "1=0|Alpha|1|1\n"
    "2=1|Beta|2|1\n";

const std::string kGatewayWorld = std::string(kBrandAdapter) + kGatewayWep;

const char kWizardConfigure[] =
    "-ssid \" 123456789012 \" -enckey \" 0123456789 \" -active \"1\" -cminstalltype \"102\" -userprovided \"1\"";

struct WizardRunCase {
    const char* what;
    std::string words;
    DWORD expected;
};

void PrintTo(const WizardRunCase& c, std::ostream* out) { *out << c.what; }

class PelkWizardRun : public testing::TestWithParam<WizardRunCase> {};

// The folder ships no CMR, so a run that installs finds no setup to start.
TEST_P(PelkWizardRun, LeavesAProfileThatConnects) {
    PelkFolder folder;
    folder.SetWorld(kGatewayWorld);
    ASSERT_EQ(folder.Run(GetParam().words, "win2k"), GetParam().expected);
    const std::vector<StoredProfile> stored = StoredProfiles();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].name, "0");
    EXPECT_EQ(stored[0].ssid, "ZARVO012");
    EXPECT_EQ(stored[0].authType, AUTH_TYPE_WEP);
    EXPECT_EQ(stored[0].wepLevel, WEP_LEVEL_64);
    EXPECT_EQ(stored[0].wepKey0, "0123456789");  // trimmed: the text that passed the check
    EXPECT_EQ(PreferredList(), (std::vector<PreferredItem>{{"ZARVO012", 1}}));
    EXPECT_TRUE(ConnectsTo("ZARVO012"));
}

INSTANTIATE_TEST_SUITE_P(
    Installs, PelkWizardRun,
    testing::Values(WizardRunCase{"InstallSkipped", std::string(kWizardConfigure) + " -skipcminstall 1", 0},
                    // The network is configured all the same, and the exit tells of the install.
                    WizardRunCase{"SetupMissing", kWizardConfigure, 3008}),
    [](const testing::TestParamInfo<WizardRunCase>& info) { return std::string(info.param.what); });

TEST(PelkConfigure, TheDefaultWorldsWepNetworkConnects) {
    PelkFolder folder;
    folder.UseDefaultWorld();
    ASSERT_EQ(folder.Run("-ssid HomeWEP -enckey 1234567890 -active 1 -skipcminstall 1", "win2k"), 0u);
    EXPECT_TRUE(ConnectsTo("HomeWEP"));
}

// The card utility holds the adapter on the network it joined while the wizard's run
// configures another: the driver, one for both programs, moves to the configured network.
TEST(PelkConfigure, AnAdapterHeldByAnotherProgramMovesToTheConfiguredNetwork) {
    PelkFolder folder;
    folder.SetWorld(kGatewayWorld + kOfficeWpa +
                    "[Profile:0]\nSSID=OfficeWPA\nAuthenticationType=7\nWPAPSK=wpa-secret-1\n"
                    "[Preferred:{5A52564F-0001-4C00-8000-00A0C9000001}]\n1=0|OfficeWPA|1|1\n");
    CWrapNetAdapters adapters;
    CWrapNetAdapter adapter;
    CWrapAutoAssociate association;
    CWrapDriverInterface driver;
    int flag = 0;
    ASSERT_EQ(adapters.Item(0, &adapter), 0);
    ASSERT_EQ(association.AttachToNetAdapter(&adapter, &flag), 0);
    ASSERT_EQ(driver.Attach(&adapter), 0);
    ASSERT_EQ(association.StartNewAssociation(), 0);
    ASSERT_TRUE(WaitUntilLinkedTo(driver, "OfficeWPA"));

    ASSERT_EQ(folder.Run("-ssid ZARVO012 -enckey 0123456789 -active 1 -skipcminstall 1", "win2k"), 0u);
    EXPECT_TRUE(WaitUntilLinkedTo(driver, "ZARVO012"));
}

struct SecurityCase {
    const char* what;
    std::string ies;  // the network's elements
    int authType;
    bool keyIsPsk;
};

void PrintTo(const SecurityCase& c, std::ostream* out) { *out << c.what; }

class PelkProfileSecurity : public testing::TestWithParam<SecurityCase> {};

TEST_P(PelkProfileSecurity, FollowsTheNetworksWpaElement) {
    PelkFolder folder;
    folder.SetWorld(std::string(kBrandAdapter) +
                    "[Network:office]\nSsid=OfficeWPA\nChannel=11\nSecurity=wpa-psk\nPsk=wpa-secret-1\n"
                    "IEs=" + GetParam().ies + "\n");
    ASSERT_EQ(folder.Run("-ssid OfficeWPA -enckey wpa-secret-1 -active 1 -skipcminstall 1", "win2k"), 0u);
    const std::vector<StoredProfile> stored = StoredProfiles();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].authType, GetParam().authType);
    EXPECT_EQ(GetParam().keyIsPsk ? stored[0].psk : stored[0].wepKey0, "wpa-secret-1");
    if (GetParam().keyIsPsk) {
        EXPECT_TRUE(ConnectsTo("OfficeWPA"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Elements, PelkProfileSecurity,
    testing::Values(
        SecurityCase{"TkipAndPreSharedKey",
                     "dd 18 00 50 f2 01 01 00 00 50 f2 02 01 00 00 50 f2 02 01 00 00 50 f2 02 00 00", AUTH_TYPE_WPA_PSK,
                     true},
        SecurityCase{"PreSharedKeyAfterAnotherMakersElement",
                     "dd 07 ac de 48 02 00 01 1c dd 16 00 50 f2 01 01 00 00 50 f2 02 01 00 00 50 f2 02 01 00 00 50 f2 02",
                     AUTH_TYPE_WPA_PSK, true},
        SecurityCase{"OtherCipherOnly",
                     "dd 16 00 50 f2 01 01 00 00 50 f2 04 01 00 00 50 f2 04 01 00 00 50 f2 02", AUTH_TYPE_WEP, false},
        SecurityCase{"EnterpriseOnly",
                     "dd 16 00 50 f2 01 01 00 00 50 f2 02 01 00 00 50 f2 02 01 00 00 50 f2 01", AUTH_TYPE_WEP, false},
        SecurityCase{"NoElement", "", AUTH_TYPE_WEP, false}),
    [](const testing::TestParamInfo<SecurityCase>& info) { return std::string(info.param.what); });

struct StoreCase {
    const char* what;
    std::string words;
    std::string preferred;  // the stored preferred list
    std::string faults;     // injected into the run only
    std::vector<std::string> profileNamesAfter;  // in store order
    std::string newProfileName;
    std::vector<PreferredItem> preferredAfter;
};

void PrintTo(const StoreCase& c, std::ostream* out) { *out << c.what; }

class PelkStoreEffects : public testing::TestWithParam<StoreCase> {};

TEST_P(PelkStoreEffects, OnAStoreWithProfiles) {
    PelkFolder folder;
    const std::string world = kGatewayWorld + kStoredProfiles + GetParam().preferred;
    folder.SetWorld(world + GetParam().faults);
    ASSERT_EQ(folder.Run(GetParam().words, "win2k"), 0u);
    // This process reads the store as the run left it: without the run's faults, and
    // without the seeds, which would fill in again what a purge deleted.
    folder.RewriteWorld(kGatewayWorld);
    std::vector<std::string> names;
    std::string newName;
    for (const StoredProfile& profile : StoredProfiles()) {
        names.push_back(profile.name);
        if (profile.ssid == "ZARVO012") newName = profile.name;
    }
    EXPECT_EQ(names, GetParam().profileNamesAfter);
    EXPECT_EQ(newName, GetParam().newProfileName);
    EXPECT_EQ(PreferredList(), GetParam().preferredAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, PelkStoreEffects,
    testing::Values(
        StoreCase{"NewProfileTakesTheFirstFreeNumber", "-ssid ZARVO012 -enckey 0123456789 -active 1 -skipcminstall 1",
                  kPreferredAlphaBeta, "", {"0", "1", "3", "2"}, "2", {{"ZARVO012", 1}, {"Alpha", 2}, {"Beta", 3}}},
        StoreCase{"ActiveGivenLastWithoutValueMovesNothing", "-ssid ZARVO012 -enckey 0123456789 -skipcminstall 1 -active",
                  kPreferredAlphaBeta, "", {"0", "1", "3", "2"}, "2", {{"ZARVO012", 0}, {"Alpha", 1}, {"Beta", 2}}},
        // The new item lands behind Alpha, whose priority sorts before it.
        StoreCase{"ANetworkBehindAnotherIsMovedFirst", "-ssid ZARVO012 -enckey 0123456789 -active 1 -skipcminstall 1",
                  "[Preferred:{5A52564F-0001-4C00-8000-00A0C9000001}]\n1=0|Alpha|-1|1\n2=1|Beta|2|1\n", "",
                  {"0", "1", "3", "2"}, "2", {{"ZARVO012", 1}, {"Alpha", 2}, {"Beta", 3}}},
        StoreCase{"PurgeLeavesOnlyTheNewProfile",
                  "-ssid ZARVO012 -enckey 0123456789 -purgeprofiles 1 -active 1 -skipcminstall 1", kPreferredAlphaBeta,
                  "", {"0"}, "0", {{"ZARVO012", 1}}},
        // The purge cannot count the profiles: it deletes none and still empties the preferred list.
        StoreCase{"PurgeThatCannotCountDeletesNoProfile",
                  "-ssid ZARVO012 -enckey 0123456789 -purgeprofiles 1 -active 1 -skipcminstall 1",
                  kPreferredAlphaBeta, "[Faults]\nCWrapProfiles::Count=0x80004005@1\n",
                  {"0", "1", "3", "2"}, "2", {{"ZARVO012", 1}}},
        StoreCase{"SecondSsidCounts", "-ssid Nowhere -enckey 0123456789 -ssid ZARVO012 -skipcminstall 1 -active 1",
                  kPreferredAlphaBeta, "", {"0", "1", "3", "2"}, "2", {{"ZARVO012", 1}, {"Alpha", 2}, {"Beta", 3}}}),
    [](const testing::TestParamInfo<StoreCase>& info) { return std::string(info.param.what); });

// One run of a sequence on one store: the library faults it meets and its exit code.
struct StoreRun {
    std::string faults;
    DWORD expected;
};

struct RepeatCase {
    const char* what;
    std::string seeds;  // profiles and preferred list in the store before the first run
    std::vector<StoreRun> runs;
    std::vector<std::string> ssidsAfter;  // of the stored profiles, in store order
    std::vector<PreferredItem> preferredAfter;
    std::string keyAfter;  // of the network's profile: a run's, or the older one's
};

void PrintTo(const RepeatCase& c, std::ostream* out) { *out << c.what; }

class PelkRepeatedRuns : public testing::TestWithParam<RepeatCase> {};

// The wizard's Begin pressed again and again: the network keeps one profile and one item.
TEST_P(PelkRepeatedRuns, KeepOneProfileAndOneItemPerNetwork) {
    PelkFolder folder;
    const RepeatCase& c = GetParam();
    for (size_t i = 0; i < c.runs.size(); ++i) {
        // The seeds only once: a world read again would put back what a run deleted.
        const std::string world = kGatewayWorld + (i == 0 ? c.seeds : "") + c.runs[i].faults;
        if (i == 0) {
            folder.SetWorld(world);
        } else {
            folder.RewriteWorld(world);
        }
        ASSERT_EQ(folder.Run(kWizardConfigure, "win2k"), c.runs[i].expected) << "run " << i + 1;
    }
    folder.RewriteWorld(kGatewayWorld);
    std::vector<std::string> ssids;
    std::vector<std::string> networkKeys;
    for (const StoredProfile& profile : StoredProfiles()) {
        ssids.push_back(profile.ssid);
        if (profile.ssid == "ZARVO012") networkKeys.push_back(profile.wepKey0);
    }
    EXPECT_EQ(ssids, c.ssidsAfter);
    EXPECT_EQ(PreferredList(), c.preferredAfter);
    EXPECT_EQ(networkKeys, std::vector<std::string>{c.keyAfter});
}

const char kNewKey[] = "0123456789";  // the wizard's
const char kOldKey[] = "1111111111";
const std::string kAlphaBetaDelta = std::string(kStoredProfiles) + kPreferredAlphaBeta;
const char kCommitFails[] = "[Faults]\nCWrapProfile::CommitToDriver=0x80004005\n";
const char kSaveFails[] = "[Faults]\nCWrapProfile::SaveProfile=0x80004005\n";
// The gateway's profile from an earlier setup, with another key.
const std::string kOldGatewayProfile =
    std::string("[Profile:5]\nSSID=ZARVO012\nWEPLevel=2\nAuthenticationType=1\nWEPKey0=") + kOldKey + "\n" +
    "[Profile:0]\nSSID=Alpha\n"
    "[Preferred:{5A52564F-0001-4C00-8000-00A0C9000001}]\n1=0|Alpha|1|1\n2=5|ZARVO012|2|1\n";

// The folder ships no CMR: each run configures the network and ends 3008.
INSTANTIATE_TEST_SUITE_P(
    Sequences, PelkRepeatedRuns,
    testing::Values(
        RepeatCase{"SetupMissingThreeTimes", kAlphaBetaDelta, {{"", 3008}, {"", 3008}, {"", 3008}},
                   {"Alpha", "Beta", "Delta", "ZARVO012"}, {{"ZARVO012", 1}, {"Alpha", 2}, {"Beta", 3}}, kNewKey},
        RepeatCase{"ACommitFailureBetweenRuns", kAlphaBetaDelta, {{"", 3008}, {kCommitFails, 4008}, {"", 3008}},
                   {"Alpha", "Beta", "Delta", "ZARVO012"}, {{"ZARVO012", 1}, {"Alpha", 2}, {"Beta", 3}}, kNewKey},
        RepeatCase{"ASaveFailureKeepsTheStoredOne", kAlphaBetaDelta, {{"", 3008}, {kSaveFails, 4009}},
                   {"Alpha", "Beta", "Delta", "ZARVO012"}, {{"ZARVO012", 1}, {"Alpha", 2}, {"Beta", 3}}, kNewKey},
        RepeatCase{"AnOlderProfileOfTheNetworkIsReplaced", kOldGatewayProfile, {{"", 3008}},
                   {"Alpha", "ZARVO012"}, {{"ZARVO012", 1}, {"Alpha", 2}}, kNewKey},
        // Nothing replaces the older profile: it stays, with its item.
        RepeatCase{"AFailedRunKeepsTheOlderProfile", kOldGatewayProfile, {{kCommitFails, 4008}},
                   {"ZARVO012", "Alpha"}, {{"Alpha", 1}, {"ZARVO012", 2}}, kOldKey}),
    [](const testing::TestParamInfo<RepeatCase>& info) { return std::string(info.param.what); });

TEST(PelkConfigure, ANetworkNameInOtherLettersIsFound) {
    PelkFolder folder;
    folder.SetWorld(kGatewayWorld);
    ASSERT_EQ(folder.Run("-ssid zarvo012 -enckey 0123456789 -skipcminstall 1", "win2k"), 0u);
    const std::vector<StoredProfile> stored = StoredProfiles();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].ssid, "zarvo012");  // named as given
}

}  // namespace
