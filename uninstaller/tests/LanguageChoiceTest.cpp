// The language file the program reads under the system language Wine took from
// LANG when this test's prefix started; the build names the file expected for it.
#include <TestSupport.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "UninstallerProcess.h"
#include "UninstallerResourceIds.h"

namespace uninstallertest {
namespace {

const char* const kLanguageFiles[] = {"ZarvoEN.txt", "ZarvoGR.txt", "ZarvoSP.txt",
                                      "ZarvoFR.txt", "ZarvoIT.txt", "ZarvoPT.txt"};

std::string ExampleHeader(const std::string& file) {
    char header[100] = "";
    GetPrivateProfileStringA("Start Page", "Head1", "", header, sizeof header, ExampleFile(file).c_str());
    return header;
}

// The Start page's header when the folder holds the example Config.ini and these files.
std::string HeaderShown(const std::vector<std::string>& files) {
    zwtest::TempDir folder;
    for (const char* name : {"Config.ini", "ZarvoLogo.ico"}) EXPECT_TRUE(folder.CopyIn(ExampleFile(name), name));
    for (const std::string& name : files) EXPECT_TRUE(folder.CopyIn(ExampleFile(name), name));
    UninstallerProcess program;
    const ::testing::AssertionResult started = program.Start(folder.Path());
    if (!started) return "(not started: " + std::string(started.message()) + ")";
    HWND page = program.WaitForPage(IDC_START_TOP_PICTURE);
    const std::string header = page ? ControlText(page, IDC_HEADER) : "(no page)";
    if (page) PressButton(page, IDCANCEL);
    program.WaitForExit();
    return header;
}

TEST(LanguageChoice, FileOfTheSystemLanguageThenEnglishThenBuiltIn) {
    const char* expected = std::getenv("ZW_EXPECTED_LANGUAGE_FILE");
    ASSERT_NE(expected, nullptr);
    const std::string expectedFile = expected;
    std::vector<std::string> all(std::begin(kLanguageFiles), std::end(kLanguageFiles));
    EXPECT_EQ(HeaderShown(all), ExampleHeader(expectedFile))
        << "system language " << std::hex << GetSystemDefaultLangID();

    if (expectedFile != "ZarvoEN.txt") {
        std::vector<std::string> others;
        for (const std::string& name : all)
            if (name != expectedFile) others.push_back(name);
        EXPECT_EQ(HeaderShown(others), ExampleHeader("ZarvoEN.txt"));
    }
    EXPECT_EQ(HeaderShown({}), "DISCOVER YOUR APADTER(S)");
}

}  // namespace
}  // namespace uninstallertest
