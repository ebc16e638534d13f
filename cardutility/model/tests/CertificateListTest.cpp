#include "CertificateList.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include "StandInWorld.h"
#include "TestSupport.h"

namespace {

const char kWorldHead[] =
    "[World]\nStoreKey=SOFTWARE\\TarnuApi\\ModelCertificates\n"
    "[Adapter:ZV1]\nVendorDescription=ZARVO Wireless Adapter\n";

std::string Certificate(const std::string& label, const std::string& subject, const std::string& sha1,
                        const std::string& more = "") {
    // The issuer is the same for every certificate. more appends extra keys such as Kind or
    // ValidNow to the section.
    return "[Certificate:" + label + "]\nSubject=" + subject + "\nIssuer=CN=Zarvo Test CA, O=Zarvo\n" +
           "EndDate=2027-06-30\nSha1=" + sha1 + "\n" + more;
}

// Twenty hex bytes counting up from first, so a test can tell hashes apart by their first byte.
// Hex(0x10) ends in 0x23.
std::string Hex(BYTE first) {
    std::string text;
    char byte[4];
    for (int i = 0; i < 20; ++i) {
        snprintf(byte, sizeof byte, "%02X ", static_cast<BYTE>(first + i));
        text += byte;
    }
    return text;
}

class CertificateListTest : public ::testing::Test {
protected:
    void SetUp() override {
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
        InitCommonControlsEx(&controls);
        // A popup window that is never shown is enough for the messages these tests send.
        list = CreateWindowExA(0, WC_LISTVIEWA, "", WS_POPUP | LVS_REPORT, 0, 0, 400, 200, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(list, nullptr);
        // Three columns, so Cell can read subitems 1 and 2.
        for (int column = 0; column < 3; ++column) {
            LVCOLUMNA layout{};
            layout.mask = LVCF_WIDTH;
            layout.cx = 120;
            SendMessageA(list, LVM_INSERTCOLUMNA, column, reinterpret_cast<LPARAM>(&layout));
        }
    }
    void TearDown() override { DestroyWindow(list); }

    int Rows() const { return static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0)); }
    std::string Cell(int row, int column) const {
        char text[256] = {};
        LVITEMA item{};
        item.iSubItem = column;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        SendMessageA(list, LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
        return text;
    }

    zwtest::TempDir folder;
    // Declared after folder, so the folder exists when the world is built from its path.
    StandInWorld world{folder.Path()};
    HWND list = nullptr;
    std::vector<CertificateHash> hashes;
};

}  // namespace

TEST_F(CertificateListTest, ValidCertificatesWithTheirHashes) {
    world.Write(std::string(kWorldHead) +
                Certificate("alice", "CN=Alice, O=Zarvo, C=DE", Hex(0x10)) +
                Certificate("expired", "CN=Expired", Hex(0x30), "ValidNow=0\n") +
                Certificate("plain", "Plain Name", Hex(0x50)) +
                Certificate("server", "CN=Server", Hex(0x70), "Kind=1\n"));
    FillClientCertificateList(list, hashes);
    // Of four certificates only two are listed as client certificates: the one with ValidNow=0 and
    // the one of Kind 1 are left out.
    ASSERT_EQ(Rows(), 2);
    ASSERT_EQ(hashes.size(), 2u);
    // Subject and issuer are shown up to their first comma.
    EXPECT_EQ(Cell(0, 0), "CN=Alice");
    EXPECT_EQ(Cell(0, 1), "CN=Zarvo Test CA");
    EXPECT_EQ(Cell(0, 2), "2027-06-30");
    EXPECT_EQ(hashes[0][0], 0x10);
    EXPECT_EQ(hashes[0][19], 0x10 + 19);
    EXPECT_EQ(Cell(1, 0), "Plain Name");  // no comma: shown whole
    EXPECT_EQ(hashes[1][0], 0x50);
}

// A certificate whose hash cannot be read keeps its row, behind every row with a hash.
TEST_F(CertificateListTest, UnreadableHashRowMovesBehind) {
    world.Write(std::string(kWorldHead) + Certificate("first", "CN=First", Hex(0x01)) +
                Certificate("nohash", "CN=No Hash", "fail") + Certificate("third", "CN=Third", Hex(0x21)));
    FillClientCertificateList(list, hashes);
    ASSERT_EQ(Rows(), 3);
    ASSERT_EQ(hashes.size(), 2u);
    EXPECT_EQ(Cell(0, 0), "CN=First");
    EXPECT_EQ(hashes[0][0], 0x01);
    EXPECT_EQ(Cell(1, 0), "CN=Third");
    EXPECT_EQ(hashes[1][0], 0x21);
    // The row without a hash comes last, and hashes keeps only the two readable ones. Rows and
    // hashes therefore line up only for the first two rows.
    EXPECT_EQ(Cell(2, 0), "CN=No Hash");
}

TEST_F(CertificateListTest, StoreWithoutCertificatesLeavesTheListAlone) {
    world.Write(std::string(kWorldHead) + Certificate("server", "CN=Server", Hex(0x70), "Kind=1\n"));
    FillClientCertificateList(list, hashes);
    EXPECT_EQ(Rows(), 0);
    EXPECT_TRUE(hashes.empty());

    // Kind 1 selects the certificate the client list left out.
    FillCertificateList(1, list, hashes);
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(Cell(0, 0), "CN=Server");
}
