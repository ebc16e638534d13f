/*
 * Tests the INF cleanup helpers against a TempDir that stands in as the Windows folder.
 * InfFolderFileNames notes the lower-cased .inf names that sit directly in Inf.
 * DeleteInfFilesListing deletes only the noted names whose device list holds the id.
 * DeleteNotedInfFiles deletes whole paths without reading them. A file that shows up after the
 * names were noted is never touched by DeleteInfFilesListing.
 */
#include "InfCleanup.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "TestSupport.h"

namespace {

// One INF whose [DEVICELIST] holds the card's id, and one that holds only an unrelated id.
const std::string kListsCard = "[DEVICELIST]\r\n%Card% = Install, PCI\\VEN_ABCD&DEV_EF01\r\n";
const std::string kListsOther = "[DEVICELIST]\r\n%Other% = Install, PCI\\VEN_9999\r\n";

// The order of InfFolderFileNames is not pinned down, so results are sorted before they are
// compared.
std::vector<std::string> Sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

// OEM1.INF comes back as oem1.inf. readme.txt is skipped because it is not .inf, and
// Inf\Other\oem2.inf is skipped because it sits in a subfolder.
TEST(InfFolderFileNames, NotesTheLowerCaseNamesOfTheInfFolder) {
    zwtest::TempDir windows;
    ASSERT_TRUE(windows.WriteFile("Inf\\OEM1.INF", kListsCard));
    ASSERT_TRUE(windows.WriteFile("Inf\\net.inf", kListsOther));
    ASSERT_TRUE(windows.WriteFile("Inf\\readme.txt", "not an inf"));
    ASSERT_TRUE(windows.WriteFile("Inf\\Other\\oem2.inf", kListsCard));
    EXPECT_EQ(Sorted(InfFolderFileNames(windows.Path())), (std::vector<std::string>{"net.inf", "oem1.inf"}));
}

TEST(InfFolderFileNames, AMissingFolderNotesNothing) {
    zwtest::TempDir windows;
    EXPECT_TRUE(InfFolderFileNames(windows.Path()).empty());
}

// The id is given in lower case but matches the upper-case list. The read-only oem2 is deleted
// anyway. oem3 lists the id but was not noted, so it survives. gone.inf does not exist and causes
// no failure.
TEST(DeleteInfFilesListing, DeletesOnlyTheNotedFilesThatListTheId) {
    zwtest::TempDir windows;
    ASSERT_TRUE(windows.WriteFile("Inf\\oem1.inf", kListsCard));
    ASSERT_TRUE(windows.WriteFile("Inf\\oem2.inf", kListsCard));
    ASSERT_TRUE(windows.WriteFile("Inf\\oem3.inf", kListsCard));  // appears after the snapshot
    ASSERT_TRUE(windows.WriteFile("Inf\\net.inf", kListsOther));
    ASSERT_TRUE(SetFileAttributesA((windows / "Inf\\oem2.inf").c_str(), FILE_ATTRIBUTE_READONLY));

    DeleteInfFilesListing("pci\\ven_abcd&dev_ef01", {"oem1.inf", "oem2.inf", "net.inf", "gone.inf"}, windows.Path());

    EXPECT_FALSE(windows.Exists("Inf\\oem1.inf"));
    EXPECT_FALSE(windows.Exists("Inf\\oem2.inf")) << "a read-only file is deleted too";
    EXPECT_TRUE(windows.Exists("Inf\\oem3.inf"));
    EXPECT_TRUE(windows.Exists("Inf\\net.inf"));
}

// An empty id matches nothing, not even a device line with nothing after the comma.
TEST(DeleteInfFilesListing, AnEmptyIdDeletesNothing) {
    zwtest::TempDir windows;
    ASSERT_TRUE(windows.WriteFile("Inf\\oem1.inf", "[DEVICELIST]\r\n%Card% = Install,\r\n"));
    DeleteInfFilesListing("", {"oem1.inf"}, windows.Path());
    EXPECT_TRUE(windows.Exists("Inf\\oem1.inf"));
}

// The list holds a folder path and card.inf twice. The second delete and the folder entry must not
// fail, and the folder must not be removed, so bystander.inf remains.
TEST(DeleteNotedInfFiles, DeletesEveryNotedFileButNoFolder) {
    zwtest::TempDir windows;
    ASSERT_TRUE(windows.WriteFile("Inf\\Other\\card.inf", kListsOther));
    ASSERT_TRUE(windows.WriteFile("Inf\\Other\\locked.inf", kListsOther));
    ASSERT_TRUE(windows.WriteFile("Inf\\Other\\bystander.inf", kListsOther));
    ASSERT_TRUE(SetFileAttributesA((windows / "Inf\\Other\\locked.inf").c_str(), FILE_ATTRIBUTE_READONLY));

    DeleteNotedInfFiles({windows / "Inf\\Other\\card.inf", windows / "Inf\\Other\\locked.inf", windows / "Inf\\Other\\",
                    windows / "Inf\\Other\\card.inf"});

    EXPECT_FALSE(windows.Exists("Inf\\Other\\card.inf"));
    EXPECT_FALSE(windows.Exists("Inf\\Other\\locked.inf"));
    EXPECT_TRUE(windows.Exists("Inf\\Other\\bystander.inf"));
}

}  // namespace
