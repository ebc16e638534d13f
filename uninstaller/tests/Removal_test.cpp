// What the removal library answers and what the uninstaller then does; driver
// file names that point elsewhere; a removal library that cannot be used.
#include <gtest/gtest.h>

#include "UninstallCase.h"
#include "UninstallerDriver.h"
#include "UninstallerResourceIds.h"

namespace uninstallertest {
namespace {

// One family and what is expected of card 3's INF file: card 3 keeps its registry entry and driver
// file, yet when the flag is set its INF file is expected to be gone.
struct AnswerCase {
    FamilyLayout family;
    bool keptCardLosesItsInf;  // Windows 9x deletes every listed adapter's INF file
};

class RemovalAnswerTest : public ::testing::TestWithParam<AnswerCase> {};

// Card 1 is removed and reported so; card 2 is removed though the library says no;
// card 3 stays and the library says no; card 4 stays though the library says yes.
TEST_P(RemovalAnswerTest, TheCompletePageListsWhatIsGoneOrReportedGone) {
    UninstallCase computer(GetParam().family);
    // The word is what the library does to the adapter, the digit what it answers; entry card - 1
    // belongs to card card.
    const char* behaviours[] = {"remove 1", "remove 0", "keep 0", "keep 1"};
    std::vector<std::string> ids;
    for (int card = 1; card <= 4; ++card) {
        computer.AddAdapter(BrandCard(card));
        computer.SetRemoval(BrandCard(card).configuredId, behaviours[card - 1]);
        ids.push_back(BrandCard(card).configuredId);
    }
    computer.WriteConfig(ids);

    UninstallerRun run;
    ASSERT_TRUE(run.Start(computer.Folder()));
    HWND complete = UninstallFromStartPage(run);
    ASSERT_TRUE(complete);
    // Card 2 is listed though it was answered no, since its key is gone; card 4 is listed though
    // its key stays, since it was answered yes. Only card 3, kept and answered no, is left out.
    EXPECT_EQ(run.ListRows(Control(complete, IDC_COMPLETE_LIST)),
              (std::vector<std::string>{BrandCard(1).description, BrandCard(2).description, BrandCard(4).description}));
    Press(complete, IDOK);
    ASSERT_TRUE(run.WaitForExit());

    // One call per configured id, whatever the earlier answers were.
    EXPECT_EQ(computer.RemovalCalls().size(), 4u);
    // Card 4 keeps its key but loses both files; card 3 keeps its driver file.
    const struct {
        int card;
        bool inRegistry, driverFile, infFile;
    } expected[] = {
        {1, false, false, false},
        {2, false, false, false},
        {3, true, true, !GetParam().keptCardLosesItsInf},
        {4, true, false, false},
    };
    for (const auto& row : expected) {
        const Adapter card = BrandCard(row.card);
        EXPECT_EQ(computer.InRegistry(card), row.inRegistry) << card.description;
        EXPECT_EQ(computer.DriverFileExists(card), row.driverFile) << card.description;
        EXPECT_EQ(computer.InfFileExists(card), row.infFile) << card.description;
    }
}

// Test names come from the family's version, such as "winxp" and "win98".
INSTANTIATE_TEST_SUITE_P(Families, RemovalAnswerTest,
                         ::testing::Values(AnswerCase{kWinXP, false}, AnswerCase{kWin98, true}),
                         [](const ::testing::TestParamInfo<AnswerCase>& info) {
                             return std::string(info.param.family.version);
                         });

class HostileDriverNameTest : public ::testing::TestWithParam<FamilyLayout> {};

TEST_P(HostileDriverNameTest, DeletesNothingOutsideTheDriverFolder) {
    UninstallCase computer(GetParam());
    // A relative name that climbs, an absolute one and an empty one; AddAdapter writes no driver
    // file for any of them, since each has a separator or is empty.
    Adapter climbing = BrandCard(1);
    climbing.driverFile = "..\\..\\x";
    Adapter absolute = BrandCard(2);
    absolute.driverFile = "C:\\x";
    Adapter empty = BrandCard(3);
    empty.driverFile = "";
    for (const Adapter& card : {climbing, absolute, empty}) computer.AddAdapter(card);
    // Where the names would lead if they were followed.
    const std::string climbedTo = computer.DriverFolder() + "..\\..\\x";
    computer.AddFile(climbedTo, "not a driver");
    computer.AddFile("C:\\x", "not a driver");
    computer.WriteConfig({climbing.configuredId, absolute.configuredId, empty.configuredId});

    UninstallerRun run;
    ASSERT_TRUE(run.Start(computer.Folder()));
    HWND complete = UninstallFromStartPage(run);
    ASSERT_TRUE(complete);
    // All three are still listed as removed; only their driver files are spared.
    EXPECT_EQ(run.ListRows(Control(complete, IDC_COMPLETE_LIST)).size(), 3u);
    Press(complete, IDOK);
    ASSERT_TRUE(run.WaitForExit());

    EXPECT_TRUE(UninstallCase::FileExists(climbedTo));
    EXPECT_TRUE(UninstallCase::FileExists("C:\\x"));
    // The empty name would point at the driver folder itself, so the folder has to survive.
    const DWORD folder = GetFileAttributesA(computer.DriverFolder().c_str());
    EXPECT_TRUE(folder != INVALID_FILE_ATTRIBUTES && (folder & FILE_ATTRIBUTE_DIRECTORY));
    // The registry entries and INF files still go, so the run does not stop at the odd names.
    for (const Adapter& card : {climbing, absolute, empty}) {
        EXPECT_FALSE(computer.InRegistry(card)) << card.description;
        EXPECT_FALSE(computer.InfFileExists(card)) << card.description;
    }
}

INSTANTIATE_TEST_SUITE_P(Families, HostileDriverNameTest, ::testing::Values(kWinXP, kWin98),
                         [](const ::testing::TestParamInfo<FamilyLayout>& info) {
                             return std::string(info.param.version);
                         });

// One way Dostrel.dll can be unusable, with the name used for its screenshot and test.
struct UnusableLibrary {
    const char* name;
    const char* builtFile;  // put in place of Dostrel.dll; empty: no library at all
};

class UnusableLibraryTest : public ::testing::TestWithParam<UnusableLibrary> {};

TEST_P(UnusableLibraryTest, ShowsItsPathAndTouchesNothing) {
    UninstallCase computer(kWinXP);
    computer.AddAdapter(PciCard());
    computer.WriteConfig({PciCard().configuredId});
    // Takes the place of the Dostrel.dll the constructor put there.
    computer.UseRemovalLibrary(GetParam().builtFile);

    UninstallerRun run;
    ASSERT_TRUE(run.Start(computer.Folder()));
    HWND start = run.WaitFor(Page::Start);
    ASSERT_TRUE(start);
    Press(start, IDOK);
    HWND uninstall = run.WaitFor(Page::Uninstall);
    ASSERT_TRUE(uninstall);
    Press(uninstall, IDOK);

    HWND box = run.WaitFor(Page::MessageBox);
    ASSERT_TRUE(box);
    EXPECT_EQ(Text(box), "Fail to load Dll");
    // The box's static text is the library's full path in the case folder.
    EXPECT_EQ(StaticTexts(box), computer.RemovalLibraryPath());
    SaveShot(std::string("fail-to-load-") + GetParam().name, box);
    Press(box, IDOK);
    // Starts as 1 so that only a real exit code of 0 passes.
    DWORD exitCode = 1;
    ASSERT_TRUE(run.WaitForExit(zwtest::kHungProgramMs, &exitCode));
    EXPECT_EQ(exitCode, 0u);

    // No wait or complete page comes after the box.
    EXPECT_EQ(run.SeenPages(), (std::vector<std::string>{"start", "uninstall", "message box"}));
    // An empty log: the library was never called.
    EXPECT_TRUE(computer.RemovalCalls().empty());
    EXPECT_TRUE(computer.InRegistry(PciCard()));
    EXPECT_TRUE(computer.DriverFileExists(PciCard()));
    EXPECT_TRUE(computer.InfFileExists(PciCard()));
}

INSTANTIATE_TEST_SUITE_P(Libraries, UnusableLibraryTest,
                         ::testing::Values(UnusableLibrary{"missing", ""},
                                           UnusableLibrary{"without_entry", "DostrelNoEntry.dll"},
                                           UnusableLibrary{"not_a_library", "DostrelNotLibrary.dll"}),
                         [](const ::testing::TestParamInfo<UnusableLibrary>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace uninstallertest
