// The Windows wireless service flag kept per adapter, the supplicant flags, and the
// certificate walk.
#include <string>
#include <vector>

#include "WorldFixture.h"

namespace {

class ServicesTest : public WorldFixture {};

// The flag comes first from WzcRunning in the world. Once EnableWZC or DisableWZC has stored it,
// the store under the fixture's key answers instead.
TEST_F(ServicesTest, TheServiceFlagStartsFromTheWorldAndKeepsWhatWasStored) {
    const std::string world = std::string(kAdapterSection) + "WzcRunning=1\nSupplicantEnabled=0\nSupplicantLoaded=1\n";
    WriteWorld(world);
    CWrapNetAdapter adapter;
    ASSERT_TRUE(BindFirstAdapter(adapter));
    CWrapServerMaintenance service;
    int running = -1;
    ASSERT_EQ(service.IsWZCRunning(&adapter, &running), 0);
    EXPECT_EQ(running, 1);
    // Disabling writes the flag under the test's store key, not into world.ini.
    ASSERT_EQ(service.DisableWZC(&adapter), 0);
    WriteWorld(world + "; reloaded\n");  // the stored flag outlives the world's initial state
    ASSERT_EQ(service.IsWZCRunning(&adapter, &running), 0);
    EXPECT_EQ(running, 0);
    ASSERT_EQ(service.EnableWZC(&adapter), 0);
    ASSERT_EQ(service.IsWZCRunning(&adapter, &running), 0);
    EXPECT_EQ(running, 1);

    CWrapAuthentication authentication;
    int enabled = -1, loaded = -1;
    // The supplicant flags are only read here, straight from SupplicantEnabled and
    // SupplicantLoaded.
    ASSERT_EQ(authentication.GetIsMHSupplicantEnabled(&adapter, &enabled), 0);
    ASSERT_EQ(authentication.GetIsMHSupplicantLoaded(&loaded), 0);
    EXPECT_EQ(enabled, 0);
    EXPECT_EQ(loaded, 1);

    CWrapNetAdapter unbound;
    running = -1;
    // An adapter never bound through a list makes the call fail, and the output keeps its -1.
    EXPECT_NE(service.IsWZCRunning(&unbound, &running), 0);
    EXPECT_EQ(running, -1);
}

class CertificateTest : public WorldFixture {};

TEST_F(CertificateTest, TheStoreWalksTheCertificatesOfOneKindInOrder) {
    // There are three certificates: two of kind 0 (no Kind line) around one of kind 1. Bob's
    // ValidNow=0 and Sha1=fail drive the expectations for the second entry.
    WriteWorld(std::string(kAdapterSection) +
               "[Certificate:a]\nSubject=CN=Alice, O=Home\nIssuer=CN=Root\nEndDate=2030-01-01\n"
               "Sha1=0102030405060708090a0b0c0d0e0f1011121314\n"
               "[Certificate:server]\nKind=1\nSubject=CN=Server\n"
               "[Certificate:b]\nSubject=CN=Bob\nValidNow=0\nSha1=fail\n");
    CWrapCertificateStore store;
    // FindFirstCert already stands on the first match, hence the do-while: read the current
    // certificate, then advance until FindNextCert fails.
    ASSERT_EQ(store.FindFirstCert(0), 0);
    struct Seen {
        std::string subject;
        int valid;
        bool hashRead;
    };
    std::vector<Seen> seen;
    do {
        char subject[512] = "";
        int valid = -1;
        BYTE hash[20] = {};
        ASSERT_EQ(store.GetSubject(subject, sizeof subject), 0);
        ASSERT_EQ(store.IsValidNow(&valid), 0);
        seen.push_back({subject, valid, store.GetSHA1Hash(hash, sizeof hash) == 0});
        if (seen.size() == 1) {
            // Alice's Sha1 text ends in 14, so the twentieth byte read back is 0x14.
            EXPECT_EQ(hash[19], 0x14);
        }
    } while (store.FindNextCert() == 0);
    // There are two entries, not three, because a walk of kind 0 passes over the Kind=1 server
    // certificate.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].subject, "CN=Alice, O=Home");
    // A certificate with no ValidNow line counts as valid.
    EXPECT_EQ(seen[0].valid, 1);
    EXPECT_TRUE(seen[0].hashRead);
    EXPECT_EQ(seen[1].subject, "CN=Bob");
    EXPECT_EQ(seen[1].valid, 0);
    EXPECT_FALSE(seen[1].hashRead);

    // No certificate has kind 2, so the search fails and leaves no current certificate. GetSubject
    // then fails without writing into the buffer.
    EXPECT_NE(store.FindFirstCert(2), 0);
    char subject[512] = "untouched";
    EXPECT_NE(store.GetSubject(subject, sizeof subject), 0);
    EXPECT_STREQ(subject, "untouched");
}

}  // namespace
