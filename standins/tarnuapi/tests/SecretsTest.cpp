// Keys, pass phrases, pre-shared keys and passwords: kept protected in the store,
// journaled only by their length, read back whole.
#include <cstring>
#include <string>

#include "WorldFixture.h"

namespace {

class SecretsTest : public WorldFixture {};

TEST_F(SecretsTest, SecretsAppearNeitherInTheJournalNorInTheRegistryInClear) {
    // Each secret is saved through a fresh collection inside the block, and the objects are gone
    // before the journal and the store are inspected.
    WriteWorld(kAdapterSection);
    const std::string psk = "psk-Xq7-never-in-clear";
    const std::string wepKey = "A1B2C3D4E5";
    const std::string password = "pw-Zk9-never-in-clear";
    const std::string phrase = "phrase-Jm3-never-in-clear";
    {
        CWrapProfiles profiles;
        CWrapProfile profile;
        ASSERT_EQ(profiles.Add("secret", &profile), 0);
        ASSERT_EQ(profile.SetWPAPSK(psk.c_str()), 0);
        int isDefault = 0;
        // Key 1 of type HEX_10, given as ten hex digits and not marked as the default.
        ASSERT_EQ(profile.SetWEPKey(1, wepKey.c_str(), WEP_KEY_HEX_10, 0, &isDefault), 0);
        ASSERT_EQ(profile.SetPassword(password.c_str()), 0);
        ASSERT_EQ(profile.SetTunneledPassword(password.c_str()), 0);
        ASSERT_EQ(profile.SetUsername("alice"), 0);
        ASSERT_EQ(profile.SaveProfile(), 0);
        CWrapProfile phraseProfile;
        ASSERT_EQ(profiles.Add("phrase", &phraseProfile), 0);
        ASSERT_EQ(phraseProfile.SetPassphrase(phrase.c_str(), WEP_KEY_HEX_10, 0, &isDefault), 0);
        ASSERT_EQ(phraseProfile.SaveProfile(), 0);
    }

    const std::string journal = JournalText();
    const std::string stored = DumpRegistryTree(HKEY_LOCAL_MACHINE, StoreKey());
    // The dump does contain a plain username, so the missing secrets cannot come from an empty or
    // unreadable dump.
    ASSERT_NE(stored.find("alice"), std::string::npos);  // the dump does show plain texts
    // Every secret must be missing from both the journal and the stored registry values.
    for (const std::string& secret : {psk, wepKey, password, phrase}) {
        EXPECT_EQ(journal.find(secret), std::string::npos) << secret;
        EXPECT_EQ(stored.find(secret), std::string::npos) << secret;
    }
    // The journal records a secret argument as <secret:N>, where N is its length: 22 for this PSK.
    EXPECT_NE(journal.find("CWrapProfile::SetWPAPSK(<secret:" + std::to_string(psk.size()) + ">) = 0x00000000"),
              std::string::npos);
    // An argument that is not secret is journaled quoted, in clear.
    EXPECT_NE(journal.find("CWrapProfile::SetUsername(\"alice\")"), std::string::npos);

    // Another object reads them back whole.
    CWrapProfiles profiles;
    CWrapProfile profile;
    ASSERT_EQ(profiles.Item("secret", &profile), 0);
    char text[260] = "";
    ASSERT_EQ(profile.GetWPAPSK(text, sizeof text), 0);
    EXPECT_EQ(text, psk);
    // type starts as a different value so that the read has to overwrite it.
    _WEP_KEY_TYPE type = WEP_KEY_ASCII_13;
    int isDefault = -1, isSet = -1;
    // A capacity of 40 holds the 10-digit key and its terminator.
    ASSERT_EQ(profile.GetWEPKey(1, text, 40, &type, &isDefault, &isSet), 0);
    EXPECT_EQ(text, wepKey);
    EXPECT_EQ(type, WEP_KEY_HEX_10);
    EXPECT_EQ(isDefault, 0);
    EXPECT_EQ(isSet, 1);
    ASSERT_EQ(profile.GetPassword(text, sizeof text), 0);
    EXPECT_EQ(text, password);
}

TEST_F(SecretsTest, APassPhraseDerivesTheSameFourKeysEveryTime) {
    WriteWorld(kAdapterSection);
    CWrapProfiles profiles;
    CWrapProfile first, second;
    ASSERT_EQ(profiles.Add("one", &first), 0);
    ASSERT_EQ(profiles.Add("two", &second), 0);
    int keyId = -1;
    // The same phrase is given with two key types. Both read back as HEX_10 10-digit keys, so a
    // phrase with ASCII_5 gives the same keys as one with HEX_10.
    ASSERT_EQ(first.SetPassphrase("same words", WEP_KEY_ASCII_5, 1, &keyId), 0);
    ASSERT_EQ(second.SetPassphrase("same words", WEP_KEY_HEX_10, 1, &keyId), 0);
    std::string keys[4];
    for (int i = 0; i < 4; ++i) {
        char a[40] = "", b[40] = "";
        _WEP_KEY_TYPE type;
        int isDefault = 0, isSet = 0;
        ASSERT_EQ(first.GetWEPKey(i, a, sizeof a, &type, &isDefault, &isSet), 0);
        // Key id 1 was passed as the default, so only key 1 reports isDefault.
        EXPECT_EQ(isDefault, i == 1 ? 1 : 0);
        EXPECT_EQ(type, WEP_KEY_HEX_10);
        ASSERT_EQ(second.GetWEPKey(i, b, sizeof b, &type, &isDefault, &isSet), 0);
        // Both profiles derive identical keys from the same phrase.
        EXPECT_STREQ(a, b);
        EXPECT_EQ(strlen(a), 10u);
        keys[i] = a;
    }
    // The derived keys differ by index.
    EXPECT_NE(keys[0], keys[1]);
    CWrapProfile longKeys;
    ASSERT_EQ(profiles.Add("three", &longKeys), 0);
    // With HEX_26 the same phrase gives 26-digit keys.
    ASSERT_EQ(longKeys.SetPassphrase("same words", WEP_KEY_HEX_26, 0, &keyId), 0);
    char key[40] = "";
    _WEP_KEY_TYPE type;
    int isDefault = 0, isSet = 0;
    ASSERT_EQ(longKeys.GetWEPKey(0, key, sizeof key, &type, &isDefault, &isSet), 0);
    EXPECT_EQ(strlen(key), 26u);
    EXPECT_EQ(type, WEP_KEY_HEX_26);
}

}  // namespace
