// The whole program from outside: what start-up reads from Config.ini and the
// language file, the logo warning, and the Start page's caption and texts.
#include <TestSupport.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "UninstallerProcess.h"
#include "UninstallerResourceIds.h"

namespace uninstallertest {
namespace {

// The Start page's caption and the texts of its header, body, Close and Next controls.
struct ShownTexts {
    std::string caption, header, text, close, next;
};

const ShownTexts kBuiltIn{"Zarvo 802.11g Wireless Uninstaller", "DISCOVER YOUR APADTER(S)",
                          "This uninstaller scans for your Zarvo Adapter(s)", "Close", "Next"};

// One start-up case. The name becomes the test's suffix, and the files are written before the
// program starts. An empty warning means no logo box is expected.
struct StartCase {
    const char* name;
    std::map<std::string, std::string> files;       // written into the start folder
    std::optional<std::pair<std::string, std::string>> warning;  // caption and text of the logo box
    ShownTexts shown;
};

const std::string kGoodLogo = "[Logo]\r\nIcon=ZarvoLogo.ico\r\n";

// Takes a copy of texts, replaces one member through the pointer to member and returns it. This
// lets a case differ from kBuiltIn in a single text.
ShownTexts With(ShownTexts texts, std::string ShownTexts::*field, const std::string& value) {
    texts.*field = value;
    return texts;
}

class StartUpTest : public testing::TestWithParam<StartCase> {};

TEST_P(StartUpTest, LogoWarningAndStartPage) {
    const StartCase& c = GetParam();
    zwtest::TempDir folder;
    for (const auto& [name, contents] : c.files) ASSERT_TRUE(folder.WriteFile(name, contents));
    // The logo file is always there; only Config.ini decides whether it is named.
    ASSERT_TRUE(folder.CopyIn(ExampleFile("ZarvoLogo.ico"), "ZarvoLogo.ico"));

    UninstallerProcess program;
    // The program runs with folder as its start folder, where it looks for Config.ini, the
    // language file and the logo.
    ASSERT_TRUE(program.Start(folder.Path()));
    if (c.warning) {
        // The logo box comes before the Start page, and the page is awaited only after OK closes
        // the box.
        HWND box = program.WaitForMessageBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(WindowText(box), c.warning->first);
        EXPECT_EQ(MessageBoxText(box), c.warning->second);
        EXPECT_EQ(GetDlgItem(box, IDCANCEL), nullptr);  // only an OK button
        PressButton(box, IDOK);
    }
    // The Start page is recognised by its top picture control.
    HWND page = program.WaitForPage(IDC_START_TOP_PICTURE);
    ASSERT_NE(page, nullptr);
    // The logo box is the only one start-up shows, and it is gone now: a short look that finds none.
    EXPECT_EQ(program.WaitForMessageBox(200), nullptr);
    EXPECT_EQ(WindowText(page), c.shown.caption);
    EXPECT_EQ(ControlText(page, IDC_HEADER), c.shown.header);
    EXPECT_EQ(ControlText(page, IDC_TEXT), c.shown.text);
    EXPECT_EQ(ControlText(page, IDCANCEL), c.shown.close);
    EXPECT_EQ(ControlText(page, IDOK), c.shown.next);

    PressButton(page, IDCANCEL);
    // The code starts at 1 so that an exit code that is never written cannot pass as 0.
    DWORD exitCode = 1;
    ASSERT_TRUE(program.WaitForExit(zwtest::kHungProgramMs, &exitCode));
    // Close on the Start page ends the program with exit code 0.
    EXPECT_EQ(exitCode, 0u);
}

const std::pair<std::string, std::string> kLogoWarning{"Warning", "Cannot load logo file, please check it!"};

// Missing Config.ini, missing Icon key, missing file and a non-icon file each bring the warning,
// and Info4 and Info5 under [Others] replace its caption and text. An empty Info1 with Info2
// "Word" shows "\n\nWord", while both empty keep the built-in text.
INSTANTIATE_TEST_SUITE_P(
    Uninstaller, StartUpTest,
    testing::Values(
        StartCase{"NoFilesAtAll", {}, kLogoWarning, kBuiltIn},
        StartCase{"LogoBesideConfig", {{"Config.ini", kGoodLogo}}, std::nullopt, kBuiltIn},
        StartCase{"LogoKeyMissing", {{"Config.ini", "[Device List]\r\nDeviceID Count=1\r\n"}}, kLogoWarning, kBuiltIn},
        StartCase{"LogoFileMissing", {{"Config.ini", "[Logo]\r\nIcon=Missing.ico\r\n"}}, kLogoWarning, kBuiltIn},
        StartCase{"LogoNotAnIcon",
                  {{"Config.ini", "[Logo]\r\nIcon=Broken.ico\r\n"}, {"Broken.ico", "not an icon"}},
                  kLogoWarning, kBuiltIn},
        StartCase{"WarningInTheLanguageFile",
                  {{"ZarvoEN.txt", "[Others]\r\nInfo4=Achtung\r\nInfo5=Kein Logo\r\n"}},
                  std::make_pair(std::string("Achtung"), std::string("Kein Logo")), kBuiltIn},
        StartCase{"TitleAndPartialTexts",
                  {{"Config.ini", kGoodLogo},
                   {"ZarvoEN.txt", "[Window Info]\r\nTitle=My Uninstaller\r\n[Start Page]\r\nInfo1=\r\nInfo2=Word\r\n"
                                   "[Button]\r\nInfo2=Onward\r\n"}},
                  std::nullopt,
                  {"My Uninstaller", kBuiltIn.header, "\n\nWord", "Close", "Onward"}},
        StartCase{"HeaderOnly",
                  {{"Config.ini", kGoodLogo}, {"ZarvoEN.txt", "[Start Page]\r\nHead1=FIND YOUR ADAPTERS\r\n"}},
                  std::nullopt, With(kBuiltIn, &ShownTexts::header, "FIND YOUR ADAPTERS")},
        StartCase{"EmptyValuesKeepTheBuiltInTexts",
                  {{"Config.ini", kGoodLogo},
                   {"ZarvoEN.txt", "[Window Info]\r\nTitle=\r\n[Start Page]\r\nHead1=\r\nInfo1=\r\nInfo2=\r\n"}},
                  std::nullopt, kBuiltIn}),
    [](const testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

// The example files' texts differ from the built-in ones, so these checks show the language file
// was read.
TEST(StartUp, ExampleFilesShowTheEnglishTexts) {
    zwtest::TempDir folder;
    for (const char* name : {"Config.ini", "ZarvoEN.txt", "ZarvoLogo.ico"})
        ASSERT_TRUE(folder.CopyIn(ExampleFile(name), name));
    UninstallerProcess program;
    ASSERT_TRUE(program.Start(folder.Path()));
    HWND page = program.WaitForPage(IDC_START_TOP_PICTURE);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(ControlText(page, IDC_HEADER), "DISCOVER YOUR ADAPTER(S)");
    EXPECT_EQ(ControlText(page, IDC_TEXT), "This uninstaller scans for your Zarvo Adapter(s).\n\nPress Next to begin.");
    // For people: the Start page as a user sees it.
    zwtest::PumpMessages(500);
    zwtest::SaveScreenshot(zwtest::ExeDirectory() + "\\uninstaller-start-page.bmp", page);
    PressButton(page, IDCANCEL);
    ASSERT_TRUE(program.WaitForExit());
}

}  // namespace
}  // namespace uninstallertest
