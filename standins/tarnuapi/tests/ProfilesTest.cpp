// The profile store: names, indexes, fields kept across objects, and scenario seeds.
#include <string>
#include <vector>

#include "WorldFixture.h"

namespace {

// Each test starts from a scenario that seeds a profile named Seeded.
class ProfilesTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        WriteWorld(std::string(kAdapterSection) +
                   "[Profile:Seeded]\nSSID=SeedNet\nAuthenticationType=7\nWPAPSK=seeded-psk\n");
    }
    // Reads the profile names in index order through a new collection object. A failed count gives
    // an empty vector.
    static std::vector<std::string> Names() {
        CWrapProfiles profiles;
        std::vector<std::string> names;
        int count = 0;
        if (profiles.Count(&count) != 0) return names;
        for (int i = 0; i < count; ++i) {
            CWrapProfile profile;
            char name[260] = "";
            EXPECT_EQ(profiles.Item(i, &profile), 0);
            EXPECT_EQ(profile.GetProfileName(name, sizeof name), 0);
            names.push_back(name);
        }
        return names;
    }
};

TEST_F(ProfilesTest, ProfilesKeepTheirOrderAndAreFoundByNameOrIndex) {
    CWrapProfiles profiles;
    // New profiles are placed after the seeded one, in the order they were added.
    for (const char* name : {"0", "1", "3"}) {
        CWrapProfile profile;
        ASSERT_EQ(profiles.Add(name, &profile), 0) << name;
    }
    EXPECT_EQ(Names(), (std::vector<std::string>{"Seeded", "0", "1", "3"}));

    CWrapProfile profile;
    // "1" exists, "2" was never added, and index 4 is past the last of four profiles at indexes 0
    // to 3.
    EXPECT_EQ(profiles.Item("1", &profile), 0);
    EXPECT_NE(profiles.Item("2", &profile), 0);
    EXPECT_NE(profiles.Item(4, &profile), 0);
    char name[260] = "";
    ASSERT_EQ(profile.GetProfileName(name, sizeof name), 0);
    EXPECT_STREQ(name, "1");  // the failed lookups left it alone

    // Index 0 is Seeded. Deleting "1" by name then works once, and the second attempt fails.
    ASSERT_EQ(profiles.Delete(0), 0);
    ASSERT_EQ(profiles.Delete("1"), 0);
    EXPECT_NE(profiles.Delete("1"), 0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"0", "3"}));
}

TEST_F(ProfilesTest, AddRefusesBadAndDuplicateNames) {
    CWrapProfiles profiles;
    CWrapProfile profile;
    // An empty name, a name with a backslash and a 256-character name are each refused with
    // E_INVALIDARG. The duplicate "Seeded" is refused with some nonzero status.
    EXPECT_EQ(profiles.Add("", &profile), E_INVALIDARG);
    EXPECT_EQ(profiles.Add("a\\b", &profile), E_INVALIDARG);
    EXPECT_EQ(profiles.Add(std::string(256, 'n').c_str(), &profile), E_INVALIDARG);
    EXPECT_NE(profiles.Add("Seeded", &profile), 0);
    // Refused adds leave the object unbound.
    char ssid[260] = "untouched";
    // The profile was never bound by any of the refused adds, so its read fails and leaves the
    // buffer as it was.
    EXPECT_NE(profile.GetSSID(ssid, sizeof ssid), 0);
    EXPECT_STREQ(ssid, "untouched");
}

TEST_F(ProfilesTest, SavedFieldsAreReadByAnotherObject) {
    struct Field {
        const char* name;
        // Member-function pointers let one loop set every int field and another loop check it.
        TARNU_STATUS (CWrapProfile::*set)(int);
        TARNU_STATUS (CWrapProfile::*get)(int*);
        int value;
    } fields[] = {
        {"DefaultKeyId", &CWrapProfile::SetDefaultKeyId, &CWrapProfile::GetDefaultKeyId, 3},
        {"DSFreq", &CWrapProfile::SetDSFreq, &CWrapProfile::GetDSFreq, 2437000},
        {"TxRate", &CWrapProfile::SetTxRate, &CWrapProfile::GetTxRate, 11},
        {"AuthenticationTimeout", &CWrapProfile::SetAuthenticationTimeout, &CWrapProfile::GetAuthenticationTimeout, 30},
        {"EnableTKIP", &CWrapProfile::SetEnableTKIP, &CWrapProfile::GetEnableTKIP, 1},
        {"AllowSubdomain", &CWrapProfile::SetAllowSubdomain, &CWrapProfile::GetAllowSubdomain, 1},
        {"Band", &CWrapProfile::AMACSetBand, &CWrapProfile::AMACGetBand, 2},
    };
    const BYTE hash[20] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    {
        CWrapProfiles profiles;
        CWrapProfile profile;
        ASSERT_EQ(profiles.Add("fields", &profile), 0);
        // Each field is set to a value that differs from the reader's -1, so a field that was not
        // saved shows up.
        for (const auto& field : fields) ASSERT_EQ((profile.*field.set)(field.value), 0) << field.name;
        ASSERT_EQ(profile.SetNetworkType(PORT_TYPE_ADHOC), 0);
        ASSERT_EQ(profile.SetAuthenticationMode(AUTH_MODE_SHARED), 0);
        ASSERT_EQ(profile.SetProfileDesc("Zarvo 802.11G client connectivity"), 0);
        ASSERT_EQ(profile.SetClientCertificateHash(hash, sizeof hash), 0);
        ASSERT_EQ(profile.SaveProfile(), 0);
        // Not saved: stays out of the store.
        ASSERT_EQ(profile.SetTxRate(99), 0);
    }
    // New collection and profile objects, so the values are read from the store and not from the
    // writer.
    CWrapProfiles profiles;
    CWrapProfile profile;
    ASSERT_EQ(profiles.Item("fields", &profile), 0);
    for (const auto& field : fields) {
        int value = -1;
        ASSERT_EQ((profile.*field.get)(&value), 0) << field.name;
        EXPECT_EQ(value, field.value) << field.name;
    }
    _802_11_PORT_TYPE type = PORT_TYPE_INFRASTRUCTURE;
    _AUTH_MODE mode = AUTH_MODE_OPEN;
    ASSERT_EQ(profile.GetNetworkType(&type), 0);
    ASSERT_EQ(profile.GetAuthenticationMode(&mode), 0);
    EXPECT_EQ(type, PORT_TYPE_ADHOC);
    EXPECT_EQ(mode, AUTH_MODE_SHARED);
    BYTE read[20] = {};
    DWORD length = 0;
    // A 20-byte buffer takes the whole hash and reports a length of 20.
    ASSERT_EQ(profile.GetClientCertificateHash(read, sizeof read, &length), 0);
    EXPECT_EQ(length, 20u);
    EXPECT_EQ(memcmp(read, hash, sizeof hash), 0);
    length = 7;
    // A 10-byte buffer is too small for the 20-byte hash, so the call fails and leaves length at
    // 7.
    EXPECT_NE(profile.GetClientCertificateHash(read, 10, &length), 0);
    EXPECT_EQ(length, 7u);
}

TEST_F(ProfilesTest, ScenarioSeedsFillOnlyWhatTheStoreLacks) {
    // The same seed without AuthenticationType. Comment lines are appended below so that each
    // rewrite of the world differs from the last.
    const std::string seeded = std::string(kAdapterSection) + "[Profile:Seeded]\nSSID=SeedNet\nWPAPSK=seeded-psk\n";
    CWrapProfiles profiles;
    // The GetWPAPSK status is ignored, so a key that cannot be read comes back as an empty string.
    auto readPsk = [&] {
        CWrapProfile profile;
        char text[260] = "";
        EXPECT_EQ(profiles.Item("Seeded", &profile), 0);
        profile.GetWPAPSK(text, sizeof text);
        return std::string(text);
    };
    EXPECT_EQ(readPsk(), "seeded-psk");
    {
        CWrapProfile profile;
        ASSERT_EQ(profiles.Item("Seeded", &profile), 0);
        // Edits the seeded profile and saves it to the store.
        ASSERT_EQ(profile.SetWPAPSK("edited"), 0);
        ASSERT_EQ(profile.SaveProfile(), 0);
    }
    WriteWorld(seeded + "; reloaded\n");
    // The stored profile already exists, so rewriting the world does not reseed it and the edited
    // PSK remains.
    EXPECT_EQ(readPsk(), "edited");

    // After the profile is deleted from the store, the next rewrite seeds it again with the
    // scenario PSK.
    ASSERT_EQ(profiles.Delete("Seeded"), 0);
    WriteWorld(seeded + "; reloaded again\n");
    EXPECT_EQ(readPsk(), "seeded-psk");
}

}  // namespace
