#include "ProfileSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "ProfileLookup.h"
#include "StandInWorld.h"
#include "TestSupport.h"

namespace {

// Each world keeps its profiles under a store key of its own.
std::string World(const std::string& storeName, const std::string& rest = "") {
    // The journal file is where JournalCalls reads the library calls back from.
    return "[World]\nJournal=journal.txt\nStoreKey=SOFTWARE\\TarnuApi\\ModelProfiles\\" + storeName + "\n" +
           "[Adapter:ZV1]\nVendorDescription=ZARVO Wireless Adapter\nMac=00:0a:bc:00:00:01\n" + rest;
}

// The section label is the profile's stored name. more adds further keys, such as stored secrets.
std::string ProfileSection(const std::string& name, const std::string& ssid, const std::string& more = "") {
    return "[Profile:" + name + "]\nSSID=" + ssid + "\n" + more;
}

std::string StoredName(CWrapProfile& profile) {
    char name[260] = {};
    profile.GetProfileName(name, sizeof name);
    return name;
}

// "CWrapProfile::SetSSID(...) = 0x00000000" -> "SetSSID"
std::string MethodOf(const std::string& journalLine) {
    // Callers pass only lines already filtered by the class prefix, so the "::" is always found.
    const size_t start = journalLine.find("::") + 2;
    return journalLine.substr(start, journalLine.find('(') - start);
}

class ProfileSettingsTest : public ::testing::Test {
protected:
    std::vector<std::string> ProfileWritesSince(size_t journalLinesBefore) {
        const std::vector<std::string> lines = world.JournalCalls("CWrapProfile::");
        std::vector<std::string> writes;
        // Lines before the count belong to earlier loads and saves and are skipped.
        for (size_t i = journalLinesBefore; i < lines.size(); ++i) {
            const std::string method = MethodOf(lines[i]);
            // rfind at position 0 tests for a prefix. Set and AMACSet setters and the final
            // SaveProfile count as writes; reads do not.
            if (method.rfind("Set", 0) == 0 || method.rfind("AMACSet", 0) == 0 || method == "SaveProfile") {
                writes.push_back(method);
            }
        }
        return writes;
    }

    zwtest::TempDir folder;
    StandInWorld world{folder.Path()};
};

// Every field gets a value other than its default. The password, tunneled password, pre-shared
// key, WEP key 1 and TKIP key are all marked, so a save writes them.
void FillEveryField(CProfileSettings& r) {
    r.SetProfileName("7");
    r.SetSsid("RoundTrip");
    r.profileDesc = "Office network";
    r.networkType = PORT_TYPE_ADHOC;
    r.dsFreq = 2437000;
    r.txRate = 110;
    r.wepLevel = WEP_LEVEL_128;
    r.defaultKeyId = 1;
    r.wepKeyTypes[1] = WEP_KEY_HEX_26;
    r.SetWepKey("0123456789abcdef0123456789", 1);
    r.tkipKey = "tkip-key-text";
    r.tkipKeySet = true;
    r.tkipKeyArg = 3;
    r.amacBand = 1;
    r.amacBandPreference = 2;
    r.amacDomainCode = 3;
    r.amacDot11dSupport = 1;
    r.authMode = AUTH_MODE_SHARED;
    r.authType = AUTH_TYPE_PEAP;
    r.username = "alice";
    r.password = "secret pw";
    r.passwordChanged = true;
    r.tunneledAuthType = TUNNELED_AUTH_MSCHAPV2;
    r.tunneledUsername = "inner-alice";
    r.tunneledPassword = "inner pw";
    r.tunneledPasswordChanged = true;
    r.SetWpaPsk("a pre-shared key of some length");
    r.enableCCX = 1;
    r.enableRogueAPDetection = 1;
    r.allowRetryAuthentication = 1;
    r.authTimeout = 45;
    r.allowMixedCells = 1;
    r.enableWPA = 1;
    r.useClientCert = 1;
    r.useServerCert = 1;
    // Client bytes count up from 1 and server bytes count down from 0xF0, so swapping the two
    // hashes would fail the comparison.
    for (int i = 0; i < kCertificateHashLength; ++i) {
        r.clientCertHash[i] = static_cast<BYTE>(i + 1);
        r.serverCertHash[i] = static_cast<BYTE>(0xF0 - i);
    }
    r.serverName = "radius.example";
    r.allowSubdomain = 0;
    r.allowIntermediateCA = 0;
    r.enableTKIP = 1;
    r.enableAES = 1;
}

}  // namespace

TEST_F(ProfileSettingsTest, SaveAndLoadRoundTrip) {
    world.Write(World("RoundTrip"));
    CProfileSettings saved;
    FillEveryField(saved);
    ASSERT_TRUE(saved.Save());

    CProfileSettings r;
    // Loads into a second record, so no value can come from the one that saved.
    ASSERT_TRUE(r.Load("7"));
    EXPECT_EQ(r.profileName, "7");
    EXPECT_EQ(r.GetSsid(), "RoundTrip");
    EXPECT_EQ(r.profileDesc, "Office network");
    EXPECT_EQ(r.networkType, PORT_TYPE_ADHOC);
    EXPECT_EQ(r.dsFreq, 2437000);
    EXPECT_EQ(r.txRate, 110);
    EXPECT_EQ(r.wepLevel, WEP_LEVEL_128);
    EXPECT_EQ(r.defaultKeyId, 1);
    EXPECT_EQ(r.GetWepKey(1), "0123456789abcdef0123456789");
    EXPECT_EQ(r.wepKeyTypes[1], WEP_KEY_HEX_26);
    EXPECT_EQ(r.GetWepKey(0), "");
    EXPECT_EQ(r.tkipKey, "tkip-key-text");
    EXPECT_EQ(r.tkipKeyArg, 3);
    EXPECT_EQ(r.amacBand, 1);
    EXPECT_EQ(r.amacBandPreference, 2);
    EXPECT_EQ(r.amacDomainCode, 3);
    EXPECT_EQ(r.amacDot11dSupport, 1);
    EXPECT_EQ(r.authMode, AUTH_MODE_SHARED);
    EXPECT_EQ(r.authType, AUTH_TYPE_PEAP);
    EXPECT_EQ(r.username, "alice");
    EXPECT_EQ(r.password, "secret pw");
    EXPECT_EQ(r.tunneledAuthType, TUNNELED_AUTH_MSCHAPV2);
    EXPECT_EQ(r.tunneledUsername, "inner-alice");
    EXPECT_EQ(r.tunneledPassword, "inner pw");
    EXPECT_EQ(r.GetWpaPsk(), "a pre-shared key of some length");
    EXPECT_EQ(r.enableCCX, 1);
    EXPECT_EQ(r.enableRogueAPDetection, 1);
    EXPECT_EQ(r.allowRetryAuthentication, 1);
    EXPECT_EQ(r.authTimeout, 45);
    EXPECT_EQ(r.allowMixedCells, 1);
    EXPECT_EQ(r.enableWPA, 1);
    EXPECT_EQ(r.useClientCert, 1);
    EXPECT_EQ(r.useServerCert, 1);
    EXPECT_EQ(std::memcmp(r.clientCertHash, saved.clientCertHash, kCertificateHashLength), 0);
    EXPECT_EQ(std::memcmp(r.serverCertHash, saved.serverCertHash, kCertificateHashLength), 0);
    EXPECT_EQ(r.serverName, "radius.example");
    EXPECT_EQ(r.allowSubdomain, 0);
    EXPECT_EQ(r.allowIntermediateCA, 0);
    EXPECT_EQ(r.enableTKIP, 1);
    EXPECT_EQ(r.enableAES, 1);
    // What only tells Save what to write is never read back.
    EXPECT_FALSE(r.passwordChanged || r.tunneledPasswordChanged || r.wpaPskChanged || r.tkipKeySet);
    EXPECT_FALSE(r.wepKeyChanged[1]);
}

TEST(ProfileSettingsKeys, AnIndexOutsideTheFourKeysIsRefused) {
    CProfileSettings r;
    // One index below the range, one just above it and one far above.
    for (int index : {-1, 4, 1000}) {
        EXPECT_FALSE(r.SetWepKey("0123456789", index)) << index;
        EXPECT_EQ(r.GetWepKey(index), "") << index;
    }
    // A refused index marks no key.
    for (bool changed : r.wepKeyChanged) EXPECT_FALSE(changed);
    EXPECT_TRUE(r.SetWepKey("0123456789", 3));
    EXPECT_EQ(r.GetWepKey(3), "0123456789");
    EXPECT_TRUE(r.wepKeyChanged[3]);
}

TEST_F(ProfileSettingsTest, FreshRecordStoresItsDefaults) {
    world.Write(World("Fresh"));
    CProfileSettings fresh;
    fresh.SetProfileName("0");
    ASSERT_TRUE(fresh.Save());

    CProfileSettings r;
    // Each preset differs from what a fresh record stores, so the checks below prove that Load
    // overwrote it.
    r.authMode = AUTH_MODE_OPEN;
    r.authTimeout = 0;
    r.networkType = PORT_TYPE_ADHOC;
    r.username = r.password = r.tunneledPassword = r.wpaPsk = r.wepKeys[0] = "preset";
    ASSERT_TRUE(r.Load("0"));
    // A fresh record stores authentication mode 2, a timeout of 30, an infrastructure network and
    // both allow flags set.
    EXPECT_EQ(static_cast<int>(r.authMode), 2);
    EXPECT_EQ(r.authTimeout, 30);
    EXPECT_EQ(r.networkType, PORT_TYPE_INFRASTRUCTURE);
    EXPECT_EQ(r.allowIntermediateCA, 1);
    EXPECT_EQ(r.allowSubdomain, 1);
    // Secrets never marked on the saved record read back empty, whatever the loading record held
    // before.
    EXPECT_EQ(r.username, "");
    EXPECT_EQ(r.password, "");
    EXPECT_EQ(r.tunneledPassword, "");
    EXPECT_EQ(r.wpaPsk, "");
    EXPECT_EQ(r.wepKeys[0], "");
}

TEST_F(ProfileSettingsTest, LoadThenSaveKeepsStoredSecrets) {
    world.Write(World("Keep", ProfileSection("Keep", "KeepNet",
                                             "WEPKey0=A1B2C3D4E5\nWPAPSK=stored pre-shared key\n"
                                             "Password=stored password\nTunneledPassword=stored inner\n")));
    CProfileSettings r;
    ASSERT_TRUE(r.Load("Keep"));
    ASSERT_EQ(r.GetWepKey(0), "A1B2C3D4E5");
    r.SetSsid("KeepNet2");
    // Changed without the setters or the changed flags, so Save must leave the stored secrets
    // untouched.
    r.password = r.tunneledPassword = r.wpaPsk = r.wepKeys[0] = "not marked, not written";
    // Counted before the save, so only this save's writes are examined.
    const size_t before = world.JournalCalls("CWrapProfile::").size();
    ASSERT_TRUE(r.Save());
    for (const std::string& method : ProfileWritesSince(before)) {
        EXPECT_TRUE(method != "SetWEPKey" && method != "SetPassphrase" && method != "SetWPAPSK" &&
                    method != "SetPassword" && method != "SetTunneledPassword" && method != "SetTKIPKey")
            << method;
    }

    CProfileSettings reloaded;
    ASSERT_TRUE(reloaded.Load("Keep"));
    // The new SSID is written, while every secret reads back as it was first stored.
    EXPECT_EQ(reloaded.GetSsid(), "KeepNet2");
    EXPECT_EQ(reloaded.GetWepKey(0), "A1B2C3D4E5");
    EXPECT_EQ(reloaded.GetWpaPsk(), "stored pre-shared key");
    EXPECT_EQ(reloaded.password, "stored password");
    EXPECT_EQ(reloaded.tunneledPassword, "stored inner");
}

TEST_F(ProfileSettingsTest, SaveWritesInItsOrder) {
    // The setters written before the key writes, in the order Save calls them.
    const std::vector<std::string> head = {"SetDefaultKeyId", "SetDSFreq", "SetNetworkType", "SetProfileDesc",
                                           "SetSSID", "SetTxRate", "SetWEPLevel"};
    const std::vector<std::string> tail = {
        "SetEnableCCX", "SetEnableRogueAPDetection", "SetAllowRetryAuthentication",
        "SetAuthenticationTimeout", "SetAllowMixedCells", "SetEnableWPA", "SetClientCertificateHash",
        "SetServerCertificateHash", "SetServerName", "SetAllowSubdomain", "SetAllowIntermediateCA",
        "SetEnableTKIP", "SetEnableAES", "SaveProfile"};
    auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct Case {
        const char* name;
        bool everythingMarked;
        bool usePassPhrase;
        std::vector<std::string> middle;
    };
    // Marking changes only the middle. With everything marked and no pass phrase, Save writes one
    // SetWEPKey (key 1 being the only marked key), the TKIP key, the password, the tunneled
    // password and the pre-shared key. With a pass phrase and nothing marked, SetPassphrase
    // replaces the key writes and no secret setter runs. The AMAC, authentication, username and
    // certificate-use setters appear in both cases.
    const Case cases[] = {
        {"keys and every secret marked", true, false,
         {"SetWEPKey", "SetTKIPKey", "AMACSetBand", "AMACSetBandPreference", "AMACSetDomainCode",
          "AMACSetDot11dSupport", "SetAuthenticationMode", "SetAuthenticationType", "SetPassword",
          "SetTunneledAuthenticationType", "SetTunneledPassword", "SetTunneledUsername",
          "SetUseClientCertificate", "SetUseServerCertificate", "SetUsername", "SetWPAPSK"}},
        {"pass phrase, nothing marked", false, true,
         {"SetPassphrase", "AMACSetBand", "AMACSetBandPreference", "AMACSetDomainCode", "AMACSetDot11dSupport",
          "SetAuthenticationMode", "SetAuthenticationType", "SetTunneledAuthenticationType",
          "SetTunneledUsername", "SetUseClientCertificate", "SetUseServerCertificate", "SetUsername"}},
    };
    // Both cases save under the same profile name in one store.
    world.Write(World("Order"));
    for (const Case& c : cases) {
        CProfileSettings r;
        if (c.everythingMarked) FillEveryField(r);
        r.SetProfileName("order");
        r.usePassPhrase = c.usePassPhrase;
        r.passPhrase = "my pass phrase";
        const size_t before = world.JournalCalls("CWrapProfile::").size();
        ASSERT_TRUE(r.Save()) << c.name;
        EXPECT_EQ(ProfileWritesSince(before), join(join(head, c.middle), tail)) << c.name;
    }
}

TEST_F(ProfileSettingsTest, SaveAndLoadFailures) {
    struct Case {
        const char* name;
        std::string world;
        const char* profileName;
    };
    const Case cases[] = {
        {"neither found nor added", World("NoAdd", "[Faults]\nCWrapProfiles::Add=0x80004005\n"), "new"},
        {"the store refuses the save",
         World("NoSave", ProfileSection("there", "There") + "[Faults]\nCWrapProfile::SaveProfile=0x80004005\n"),
         "there"},
    };
    for (const Case& c : cases) {
        world.Write(c.world);
        CProfileSettings r;
        r.SetProfileName(c.profileName);
        // Either failure makes Save answer false.
        EXPECT_FALSE(r.Save()) << c.name;
    }

    world.Write(World("NoSuchProfile"));
    CProfileSettings r;
    r.SetSsid("mine");
    // A failed load leaves the record as it was.
    EXPECT_FALSE(r.Load("missing"));
    EXPECT_EQ(r.GetSsid(), "mine");
}

TEST_F(ProfileSettingsTest, SharedSsidTakesTheLowerIndex) {
    world.Write(World("Shared", ProfileSection("Other", "Else") + ProfileSection("B", "Shared") +
                                    ProfileSection("A", "Shared")));
    std::string lowerShared;
    {
        CWrapProfiles profiles;
        int count = 0;
        ASSERT_EQ(profiles.Count(&count), 0);
        ASSERT_EQ(count, 3);
        // Finds which of the two Shared profiles the store lists at the lower index, without
        // assuming the order the sections were written in.
        for (int i = 0; i < count && lowerShared.empty(); ++i) {
            CWrapProfile p;
            char ssid[260] = {};
            ASSERT_EQ(profiles.Item(i, &p), 0);
            p.GetSSID(ssid, sizeof ssid);
            if (std::string(ssid) == "Shared") lowerShared = StoredName(p);
        }
    }
    CWrapProfile found;
    ASSERT_TRUE(FindProfileBySsid(found, "Shared"));
    EXPECT_EQ(StoredName(found), lowerShared);

    CProfileSettings r;
    ASSERT_TRUE(r.LoadBySsid("Shared"));
    EXPECT_EQ(r.profileName, lowerShared);

    // SSIDs match case-sensitively.
    EXPECT_FALSE(FindProfileBySsid(found, "shared"));
    EXPECT_FALSE(r.LoadBySsid("Nowhere"));
}

// What replaces a network's profile deletes every other one of its SSID, and no other.
TEST_F(ProfileSettingsTest, ProfileNamesWithSsidAreThoseOfExactlyThatSsid) {
    world.Write(World("Names", ProfileSection("Other", "Else") + ProfileSection("B", "Shared") +
                                   ProfileSection("A", "Shared")));
    std::vector<std::string> shared = ProfileNamesWithSsid("Shared");
    // Sorted, because the names come back in the store's order.
    std::sort(shared.begin(), shared.end());
    EXPECT_EQ(shared, (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(ProfileNamesWithSsid("shared").empty());
    EXPECT_TRUE(ProfileNamesWithSsid("Nowhere").empty());
}

TEST_F(ProfileSettingsTest, NextProfileName) {
    struct Case {
        const char* store;
        std::vector<std::string> names;
        const char* faults;
        const char* next;
    };
    // The expected answer is the lowest decimal name from 0 up that is not taken, so {"0", "1",
    // "3"} gives "2". Names that are not numbers are ignored.
    const Case cases[] = {
        {"Gap", {"0", "1", "3"}, "", "2"},
        {"OtherNames", {"Home", "Work"}, "", "0"},
        {"Empty", {}, "", "0"},
        {"Full", {"0", "1", "2"}, "", "3"},
        {"NoZero", {"1"}, "", "0"},
        // A store that cannot be counted gives no name, so the caller reports the failure.
        {"NoCount", {"0", "1"}, "CWrapProfiles::Count=0x80004005\n", ""},
        {"NoCountEmptyStore", {}, "CWrapProfiles::Count=0x80004005\n", ""},
    };
    for (const Case& c : cases) {
        std::string sections;
        for (const std::string& name : c.names) sections += ProfileSection(name, "Net" + name);
        // Each case gets a store key of its own, so no case sees another's profiles. An empty
        // faults string leaves the section without entries.
        world.Write(World(std::string("Next") + c.store, sections + "[Faults]\n" + c.faults));
        EXPECT_EQ(NextProfileName(), c.next) << c.store;
    }
}
