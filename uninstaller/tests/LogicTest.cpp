// Start-up rules that need no Windows version of their own: the family of a version
// word, the language file's name, plain file names, the device-id count and the
// reading of Config.ini and the language file.
#include <TestSupport.h>
#include <gtest/gtest.h>

#include "ConfigFile.h"
#include "DeviceDiscovery.h"
#include "LanguageFile.h"
#include "PlainFileName.h"
#include "UiTexts.h"
#include "UninstallApp.h"
#include "WindowsFamily.h"

namespace {

// A GetVersion word: major in the low byte, minor above it, the Windows 95 platform in the high bit.
constexpr DWORD VersionWord(bool windows95Platform, BYTE major, BYTE minor) {
    // For example, VersionWord(true, 4, 10) is 0x80000000 | 0x0A00 | 0x04 = 0x80000A04.
    return (windows95Platform ? 0x80000000u : 0u) | (static_cast<DWORD>(minor) << 8) | major;
}

// On the Windows 95 platform only 4.10 and 4.90 name a family. On the other platform any 4.x is
// NT4, 5.0 is Win2K, and 5.1 and 5.2 are XP. Every other pair is unknown, including 5.3, 6.0 and
// 3.51.
TEST(WindowsFamilyTest, FromTheVersionWord) {
    struct Row {
        DWORD word;
        WindowsFamily family;
    } rows[] = {
        {VersionWord(true, 4, 10), WindowsFamilyWin98},   {VersionWord(true, 4, 90), WindowsFamilyWinMe},
        {VersionWord(true, 4, 0), WindowsFamilyUnknown},  // Windows 95
        {VersionWord(false, 4, 0), WindowsFamilyNT4},     {VersionWord(false, 4, 7), WindowsFamilyNT4},
        {VersionWord(false, 5, 0), WindowsFamilyWin2K},   {VersionWord(false, 5, 1), WindowsFamilyWinXP},
        {VersionWord(false, 5, 2), WindowsFamilyWinXP},   {VersionWord(false, 5, 3), WindowsFamilyUnknown},
        {VersionWord(false, 6, 0), WindowsFamilyUnknown}, {VersionWord(false, 3, 51), WindowsFamilyUnknown},
        {VersionWord(true, 5, 1), WindowsFamilyUnknown},  // XP's numbers on the wrong platform
        {VersionWord(false, 4, 10) | 0x0A280000u, WindowsFamilyNT4},  // a build number above
    };
    // The last row sets high-word bits without the top bit and still gives NT4, so only the low
    // word and the platform bit decide the family. std::hex prints a failing word in the table's
    // form.
    for (const Row& row : rows) EXPECT_EQ(DetectWindowsFamily(row.word), row.family) << std::hex << row.word;
}

TEST(WindowsFamilyTest, RebootKeyAndClassKey) {
    EXPECT_EQ(RebootKeyName(WindowsFamilyWinXP), "WinXP");
    EXPECT_EQ(RebootKeyName(WindowsFamilyWin98), "Win98");
    // An empty name means the family has no [Reboot] key. The Reboot tests expect NT4 and Windows
    // 95 to close without asking, even when every key says Yes.
    EXPECT_EQ(RebootKeyName(WindowsFamilyNT4), "");
    EXPECT_EQ(RebootKeyName(WindowsFamilyUnknown), "");
    // The unknown family searches where Windows 9x keeps its adapters.
    EXPECT_EQ(NetworkClassKeyPath(WindowsFamilyUnknown), NetworkClassKeyPath(WindowsFamilyWinMe));
}

// A LANGID holds the primary language in its low ten bits and the sublanguage above them. So
// 0x1407 is sublanguage 5 of primary 0x07, and 0x1807 is sublanguage 6. Only the listed
// sublanguages pick a language's file; every other id gives the English name.
TEST(LanguageFileTest, NameByLanguageId) {
    struct Row {
        LANGID language;
        const char* file;
    } rows[] = {
        {0x0407, "ZarvoGR.txt"}, {0x0807, "ZarvoGR.txt"}, {0x1407, "ZarvoGR.txt"}, {0x1807, "ZarvoEN.txt"},
        {0x0007, "ZarvoEN.txt"},  // German without a sublanguage
        {0x040A, "ZarvoSP.txt"}, {0x0C0A, "ZarvoSP.txt"}, {0x500A, "ZarvoSP.txt"}, {0x540A, "ZarvoEN.txt"},
        {0x040C, "ZarvoFR.txt"}, {0x180C, "ZarvoFR.txt"}, {0x1C0C, "ZarvoEN.txt"},
        {0x0410, "ZarvoIT.txt"}, {0x0810, "ZarvoIT.txt"}, {0x0C10, "ZarvoEN.txt"},
        {0x0416, "ZarvoPT.txt"}, {0x0816, "ZarvoPT.txt"}, {0x0C16, "ZarvoEN.txt"},
        {0x0409, "ZarvoEN.txt"}, {0x0411, "ZarvoEN.txt"}, {0x0000, "ZarvoEN.txt"},
    };
    for (const Row& row : rows) EXPECT_EQ(LanguageFileName(row.language), row.file) << std::hex << row.language;
}

TEST(LanguageFileTest, MissingFileFallsBackToTheEnglishPath) {
    zwtest::TempDir folder;
    ASSERT_TRUE(folder.WriteFile("ZarvoFR.txt", "[Error Page]\r\nHead1=Erreur\r\n"));
    // When the language's file exists in the folder, its full path is returned.
    EXPECT_EQ(ChooseLanguageFile(folder.Path(), 0x040C), folder / "ZarvoFR.txt");
    // No Italian file: the English path, whether or not that exists.
    EXPECT_EQ(ChooseLanguageFile(folder.Path(), 0x0410), folder / "ZarvoEN.txt");
}

TEST(PlainFileNameTest, OnlyBareNames) {
    // Dots inside a name pass. Refused are an empty name, '.' and '..', any slash or backslash,
    // and any drive colon, including the relative form C:x.
    for (const char* name : {"net.inf", "oem3.inf", "zv.sys", "a..b"}) EXPECT_TRUE(IsPlainFileName(name)) << name;
    for (const char* name : {"", ".", "..", "..\\..\\x", "C:\\x", "C:x", "inf/x.inf", "\\x.inf", "other\\x.inf"})
        EXPECT_FALSE(IsPlainFileName(name)) << name;
}

// Each test gets its own start folder with the files it writes.
class StartFolderTest : public testing::Test {
protected:
    // UninstallApp() returns an object that outlives each fixture, so every test points it at its
    // own empty folder. Until a test writes Config.ini or ZarvoEN.txt, both files are missing.
    void SetUp() override {
        theApp.m_startFolder = folder.Path();
        theApp.m_languageFile = folder / "ZarvoEN.txt";
    }
    zwtest::TempDir folder;
    CUninstallApp& theApp = UninstallApp();
};

TEST_F(StartFolderTest, ConfigValuesMissingFileSectionOrKey) {
    // Starting from a stale value shows that a missing Config.ini empties the output instead of
    // leaving it as it was.
    std::string value = "stale";
    ReadConfigValue("Logo", "Icon", value);
    EXPECT_EQ(value, "");

    ASSERT_TRUE(folder.WriteFile("Config.ini", "[logo]\r\nICON = \"my logo.ico\"\r\n[Reboot]\r\nWinXP=Yes\r\n"));
    ReadConfigValue("Logo", "Icon", value);
    EXPECT_EQ(value, "my logo.ico");  // names in any case, blanks and quotes taken off
    // A present section without the key gives an empty string, and so does a missing section.
    ReadConfigValue("Reboot", "Win98", value);
    EXPECT_EQ(value, "");
    ReadConfigValue("Device List", "ID1", value);
    EXPECT_EQ(value, "");
}

// ReadConfiguredDeviceId reads the file at each call, so rewriting Config.ini between calls
// changes the result.
TEST_F(StartFolderTest, ConfigIsReadAgainAtEachUse) {
    ASSERT_TRUE(folder.WriteFile("Config.ini", "[Device List]\r\nID1=PCI\\VEN_1\r\n"));
    EXPECT_EQ(ReadConfiguredDeviceId(1), "PCI\\VEN_1");
    ASSERT_TRUE(folder.WriteFile("Config.ini", "[Device List]\r\nID1=PCI\\VEN_2\r\n"));
    EXPECT_EQ(ReadConfiguredDeviceId(1), "PCI\\VEN_2");
}

// The value is read like a C integer. Leading blanks and a plus sign are taken, and reading stops
// at the first non-digit. A leading letter or a minus sign gives 0. Anything above 1024 becomes
// kMaxDeviceIds, even values too large for 32 or 64 bits.
TEST_F(StartFolderTest, DeviceIdCountAsACInteger) {
    struct Row {
        const char* line;
        int count;
    } rows[] = {
        {"DeviceID Count=3", 3},       {"DeviceID Count=3x", 3},  {"DeviceID Count=x3", 0},
        {"DeviceID Count=  +2", 2},    {"DeviceID Count=-2", 0},  {"DeviceID Count=", 0},
        {"", 0},                       // no key
        {"DeviceID Count=1024", 1024}, {"DeviceID Count=1025", kMaxDeviceIds},
        {"DeviceID Count=4000000000", kMaxDeviceIds}, {"DeviceID Count=99999999999999999999", kMaxDeviceIds},
    };
    for (const Row& row : rows) {
        // Config.ini is rewritten whole for each row, so no earlier row's count is left behind.
        // The empty row gives a section with no key.
        ASSERT_TRUE(folder.WriteFile("Config.ini", std::string("[Device List]\r\n") + row.line + "\r\n"));
        EXPECT_EQ(ReadDeviceIdCount(), row.count) << row.line;
    }
}

TEST_F(StartFolderTest, LanguageValuesOverBuiltInTexts) {
    const std::string long150(150, 'x');
    // The file sets Head1, an empty Info1 under [Error Page], a 150-character Info5 under
    // [Others], and a quoted value with a trailing blank under [Complete Page].
    ASSERT_TRUE(folder.WriteFile("ZarvoEN.txt", "[Error Page]\r\nHead1=Oops\r\nInfo1=\r\n[Others]\r\nInfo5=" + long150 +
                                                    "\r\n[Complete Page]\r\nInfo1=\"Removed: \"\r\n"));
    EXPECT_EQ(LocalText(uitext::kErrorHeader), "Oops");
    // Empty or missing: the built-in text, kept as it has always read.
    EXPECT_EQ(LocalText(uitext::kErrorText), "Zarvo Wireless devices not found!");
    // These keys are absent from the file, so the built-in texts come back exactly, spacing
    // included.
    EXPECT_EQ(LocalText(uitext::kUninstallInfo), "The following devices will no longer  function.");
    EXPECT_EQ(LocalText(uitext::kWaitText), "Uninstalling,  please wait......");
    EXPECT_EQ(LocalText(uitext::kStartHeader), "DISCOVER YOUR APADTER(S)");
    // A quoted value keeps its trailing blank; a long one keeps its first 99 characters.
    EXPECT_EQ(LocalText(uitext::kCompleteInfo), "Removed: ");
    // Info5 under [Others] is the logo warning's text, as the start-up tests also show.
    EXPECT_EQ(LocalText(uitext::kLogoWarningText), long150.substr(0, 99));
}

TEST_F(StartFolderTest, NoLanguageFileKeepsEveryBuiltInText) {
    // LanguageValue gives the file's raw value, empty here because there is no language file.
    // LocalText is what falls back to the built-in text.
    EXPECT_EQ(LanguageValue(uitext::kWindowTitle), "");
    EXPECT_EQ(LocalText(uitext::kCompleteInfo), "The following devices have successfully been removed. ");
    EXPECT_EQ(LocalText(uitext::kLogoWarningCaption), "Warning");
}

TEST(StartFolder, DriveRootLosesItsBackslash) {
    char saved[MAX_PATH] = "";
    GetCurrentDirectoryA(MAX_PATH, saved);
    ASSERT_TRUE(SetCurrentDirectoryA("C:\\"));
    std::string folder;
    EXPECT_TRUE(ReadStartFolder(folder));
    EXPECT_EQ(folder, "C:");
    SetCurrentDirectoryA(saved);
    EXPECT_TRUE(ReadStartFolder(folder));
    EXPECT_EQ(folder, saved);
}

}  // namespace

namespace {

TEST(StartFolder, TooLongForItsBufferIsRefused) {
    zwtest::TempDir base;
    std::wstring path = L"\\\\?\\" + std::wstring(base.Path().begin(), base.Path().end());
    while (path.size() < 300) {
        path += L"\\" + std::wstring(40, L'd');
        ASSERT_TRUE(CreateDirectoryW(path.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
    }
    wchar_t saved[MAX_PATH] = L"";
    GetCurrentDirectoryW(MAX_PATH, saved);
    // If Windows will not make the long path current, there is nothing to read, so the test is
    // skipped.
    if (!SetCurrentDirectoryW(path.c_str())) GTEST_SKIP() << "this system keeps current folders short";
    std::string folder = "unchanged";
    const bool read = ReadStartFolder(folder);
    SetCurrentDirectoryW(saved);
    EXPECT_FALSE(read);
    // A refused read returns false and leaves the output string as it was.
    EXPECT_EQ(folder, "unchanged");
}

}  // namespace
