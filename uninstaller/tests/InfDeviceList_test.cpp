/*
 * Table-driven checks of InfListsDevice: each case writes an INF text to a temp file and expects
 * the id to be found or not. Only the first [DeviceList] section counts; its header is matched in
 * any case, may be indented, and may carry a comment. A device line needs '=' and then ','. The
 * single id after the comma must equal the given id whole, ignoring case. Comments are stripped.
 * Lines are read in pieces of at most 2,999 characters, so the rest of a longer line is read as a
 * line of its own.
 */
#include "InfDeviceList.h"

#include <gtest/gtest.h>

#include "TestSupport.h"

namespace {

constexpr char kId[] = "PCI\\VEN_ABCD&DEV_EF01";

// A device line of exactly length characters (line break not counted) that ends in id.
std::string DeviceLineOfLength(size_t length, const std::string& id) {
    // With kId the tail is 12 + 21 = 33 characters, so a length of 2999 gives '%', then 2965 'C',
    // then the tail. length must be at least the tail's size.
    const std::string tail = " = Install, " + id;
    std::string line(length - tail.size(), 'C');
    line.front() = '%';
    return line + tail;
}

struct InfCase {
    const char* name;
    std::string text;
    std::string id;
    bool listed;
};

// gtest prints only the case's name when a parameterised case fails, instead of dumping its long
// text.
void PrintTo(const InfCase& c, std::ostream* os) {
    *os << c.name;
}

class InfListsDeviceTest : public ::testing::TestWithParam<InfCase> {};

TEST_P(InfListsDeviceTest, ReadsTheDeviceList) {
    const InfCase& c = GetParam();
    zwtest::TempDir folder;
    ASSERT_TRUE(folder.WriteFile("case.inf", c.text));
    EXPECT_EQ(InfListsDevice(c.id, folder / "case.inf"), c.listed) << c.name;
}

// A [Version] section placed before the list shows that a preceding section does not stop the
// search.
const std::string kVersion = "[Version]\r\nSignature=\"$Chicago$\"\r\n\r\n";

// In the last case, ';' and 2995 dashes take 2996 characters, so "x =" ends the first
// 2,999-character piece. The next piece starts " Install, ..." with no '=' in it. Index-based
// names keep the test names valid identifiers.
INSTANTIATE_TEST_SUITE_P(
    Table, InfListsDeviceTest,
    ::testing::Values(
        InfCase{"any case header, comment after the id", kVersion +
                "[DeviceList]\r\n%Card% = Install, pci\\ven_abcd&dev_ef01 ; comment\r\n", kId, true},
        InfCase{"a shorter id is not a prefix match",
                "[DeviceList]\r\n%Card% = Install, pci\\ven_abcd&dev_ef01 ; comment\r\n", "PCI\\VEN_ABCD", false},
        InfCase{"the id given in lower case", "[DEVICELIST]\r\n%Card% = Install, PCI\\VEN_ABCD&DEV_EF01\r\n",
                "pci\\ven_abcd&dev_ef01", true},
        InfCase{"several ids after the comma: not the first",
                "[DEVICELIST]\r\n%Card% = Install, id1, id2\r\n", "id1", false},
        InfCase{"several ids after the comma: not the second",
                "[DEVICELIST]\r\n%Card% = Install, id1, id2\r\n", "id2", false},
        InfCase{"no comma after the equals sign", "[DEVICELIST]\r\n%Card% = PCI\\VEN_ABCD&DEV_EF01\r\n", kId, false},
        InfCase{"no equals sign", "[DEVICELIST]\r\nInstall, PCI\\VEN_ABCD&DEV_EF01\r\n", kId, false},
        InfCase{"comments and blank lines inside the section",
                "[DEVICELIST]\r\n; the cards\r\n\r\n   \t\r\n%Card% = Install,\tPCI\\VEN_ABCD&DEV_EF01\t\r\n", kId, true},
        InfCase{"a device line commented out", "[DEVICELIST]\r\n; %Card% = Install, PCI\\VEN_ABCD&DEV_EF01\r\n", kId,
                false},
        InfCase{"the line in another section before the list",
                "[Models]\r\n%Card% = Install, PCI\\VEN_ABCD&DEV_EF01\r\n[DEVICELIST]\r\n%Other% = Install, PCI\\VEN_1\r\n",
                kId, false},
        InfCase{"the line after the section has ended",
                "[DEVICELIST]\r\n%Other% = Install, PCI\\VEN_1\r\n[Install]\r\n%Card% = Install, PCI\\VEN_ABCD&DEV_EF01\r\n",
                kId, false},
        InfCase{"only the first list counts",
                "[DEVICELIST]\r\n%Other% = Install, PCI\\VEN_1\r\n[Install]\r\nx=y\r\n[DEVICELIST]\r\n"
                "%Card% = Install, PCI\\VEN_ABCD&DEV_EF01\r\n",
                kId, false},
        InfCase{"indented header with a comment",
                "   [DeviceList] ; cards\r\n%Card% = Install, PCI\\VEN_ABCD&DEV_EF01\r\n", kId, true},
        InfCase{"last line without a line break", "[DEVICELIST]\r\n%Card% = Install, PCI\\VEN_ABCD&DEV_EF01", kId, true},
        InfCase{"no list at all", kVersion + "%Card% = Install, PCI\\VEN_ABCD&DEV_EF01\r\n", kId, false},
        InfCase{"an empty id", "[DEVICELIST]\r\n%Card% = Install,\r\n", "", false},
        InfCase{"a device line of 2,999 characters is read whole",
                "[DEVICELIST]\r\n" + DeviceLineOfLength(2999, kId) + "\r\n", kId, true},
        InfCase{"a device line of 3,000 characters is cut before its last one",
                "[DEVICELIST]\r\n" + DeviceLineOfLength(3000, kId) + "\r\n", kId, false},
        InfCase{"what follows 2,999 characters of a comment is a line of its own",
                "[DEVICELIST]\r\n;" + std::string(2998, '-') + "%Card% = Install, PCI\\VEN_ABCD&DEV_EF01\r\n", kId,
                true},
        InfCase{"a cut just after the equals sign leaves no device line",
                "[DEVICELIST]\r\n;" + std::string(2995, '-') + "x = Install, PCI\\VEN_ABCD&DEV_EF01\r\n", kId,
                false}),
    [](const ::testing::TestParamInfo<InfCase>& info) { return "case" + std::to_string(info.index); });

// A missing file and a path that is a folder both count as not listing the id.
TEST(InfListsDevice, AFileThatCannotBeOpenedListsNothing) {
    zwtest::TempDir folder;
    EXPECT_FALSE(InfListsDevice(kId, folder / "missing.inf"));
    EXPECT_FALSE(InfListsDevice(kId, folder.Path()));
}

}  // namespace
