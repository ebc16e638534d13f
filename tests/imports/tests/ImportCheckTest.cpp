// The reviewed lists as text, and the comparison of a program's imports with them.
#include <gtest/gtest.h>

#include "ExportList.h"
#include "ImportCheck.h"
#include "PeFixture.h"

namespace {

// The section header "[msvcrt.dll]" is stored as MSVCRT.DLL, and the trailing comment and the
// leading spaces and CR are trimmed from function lines.
TEST(ExportList, SectionsCommentsAndCase) {
    const ExportList list = ParseExportList(
        "# Windows 98 and Me\n"
        "[KERNEL32.DLL]\n"
        "GetVersion   # since Windows 95\n"
        "  LoadLibraryA\r\n"
        "\n"
        "[msvcrt.dll]\n"
        "printf\n");
    EXPECT_TRUE(list.Exports("kernel32.dll", "GetVersion"));
    EXPECT_TRUE(list.Exports("KERNEL32.dll", "LoadLibraryA"));
    EXPECT_TRUE(list.Exports("MSVCRT.DLL", "printf"));
    // Function names are exact; a function belongs to its own library only.
    EXPECT_FALSE(list.Exports("KERNEL32.DLL", "getversion"));
    EXPECT_FALSE(list.Exports("MSVCRT.DLL", "GetVersion"));
    EXPECT_FALSE(list.Exports("USER32.DLL", "GetVersion"));
}

// name becomes the test's suffix through the lambda given to INSTANTIATE_TEST_SUITE_P.
struct BadListCase {
    const char* name;
    const char* text;
    const char* message;
};

class BadLists : public testing::TestWithParam<BadListCase> {};

// ADD_FAILURE runs only when parsing succeeds; any other exception type escapes, and googletest
// reports it as an error.
TEST_P(BadLists, AreRefusedNamingTheLine) {
    try {
        ParseExportList(GetParam().text);
        ADD_FAILURE() << "parsed without complaint";
    } catch (const ExportListError& error) {
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bad, BadLists,
    testing::Values(BadListCase{"FunctionBeforeAnyLibrary", "# x\nGetVersion\n",
                                "line 2: GetVersion before the first [LIBRARY]"},
                    BadListCase{"FunctionTwice", "[K.DLL]\nA\nB\nA\n", "line 4: A listed twice"},
                    BadListCase{"LibraryTwice", "[K.DLL]\nA\n[k.dll]\n", "line 3: K.DLL listed twice"},
                    BadListCase{"TwoFunctionsOnALine", "[K.DLL]\nA B\n", "line 2: one function a line, not A B"},
                    BadListCase{"UnclosedSection", "[K.DLL\n", "line 1: bad section [K.DLL"}),
    [](const testing::TestParamInfo<BadListCase>& info) { return std::string(info.param.name); });

// Library names in the image are compared without regard to case, function names exactly.
// GetFileSizeEx is only missing from the Windows 98 list, so it gives one line. _fstat64 is on
// neither list, so it gives two. Ordinal 17 ("#17") gives one line whatever the systems.
// TarnuApi.dll is skipped because its upper-cased name is in the product set. Lines come in image
// order, then system order.
TEST(ImportCheck, NamesProgramLibraryAndFunctionOfEachUnlistedImport) {
    const ExportList win98 = ParseExportList("[KERNEL32.DLL]\nGetVersion\n[MSVCRT.DLL]\nprintf\n");
    const ExportList nt40 = ParseExportList("[KERNEL32.DLL]\nGetVersion\nGetFileSizeEx\n[MSVCRT.DLL]\nprintf\n");
    const PeImage image = ReadPeImage(BuildPeFixture({{"KERNEL32.dll", {"GetVersion", "GetFileSizeEx"}},
                                                      {"msvcrt.dll", {"printf", "_fstat64"}},
                                                      {"COMCTL32.dll", {"#17"}},
                                                      {"TarnuApi.dll", {"_ZN15CWrapNetAdapterC1Ev"}}}));
    EXPECT_EQ(UnlistedImports("PELK.exe", image, {{"Windows 98 and Me", &win98}, {"NT 4.0", &nt40}}, {"TARNUAPI.DLL"}),
              (std::vector<std::string>{
                  "PELK.exe: KERNEL32.dll GetFileSizeEx is not on the list of Windows 98 and Me",
                  "PELK.exe: msvcrt.dll _fstat64 is not on the list of Windows 98 and Me",
                  "PELK.exe: msvcrt.dll _fstat64 is not on the list of NT 4.0",
                  "PELK.exe: COMCTL32.dll ordinal 17 is imported by number, which no list holds",
              }));
}

// The image spells the library "kernel32.dll", yet it matches "[KERNEL32.DLL]"; an empty product
// set skips nothing.
TEST(ImportCheck, ProgramWhoseImportsAreAllListedPasses) {
    const ExportList win98 = ParseExportList("[KERNEL32.DLL]\nGetVersion\n");
    const PeImage image = ReadPeImage(BuildPeFixture({{"kernel32.dll", {"GetVersion"}}}));
    EXPECT_TRUE(UnlistedImports("TARNUEUI.dll", image, {{"Windows 98 and Me", &win98}}, {}).empty());
}

}  // namespace
