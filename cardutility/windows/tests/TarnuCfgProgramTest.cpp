// TARNUCFG.exe as a user starts it: single instance, switches, language, Windows Zero
// Configuration, sheets per adapter across device changes.
#include <TestSupport.h>
#include <gtest/gtest.h>

#include <windows.h>

#include <TarnuResourceIds.h>

#include "CardUtilityProcess.h"

using namespace cardtest;

namespace {

// Worlds are made of adapter and network sections. UseWorld and RewriteWorld write them into dir_,
// and the running program follows rewrites, as the device-change test shows.
const std::string kAdapterA = AdapterSection("{A}", "0001", "Card A");
const std::string kAdapterB = AdapterSection("{B}", "0002", "Card B");
const std::string kNetworks = NetworkSection("n1", "HomeNet", "00:1b:2c:00:00:01", -50);
constexpr char kStoreAdapters[] = "SOFTWARE\\TarnuApi\\Store\\Adapters";

class TarnuCfgProgram : public ::testing::Test {
protected:
    // The Windows version the program sees is set once for the whole suite.
    static void SetUpTestSuite() { zwtest::SetWindowsVersion("TARNUCFG.exe", "winxp"); }
    // Each test starts with no settings, no registry store and a world holding adapter A and one
    // network.
    void SetUp() override {
        zwtest::DeleteRegTree(HKEY_CURRENT_USER, "Software\\Zarvo Wireless");
        zwtest::DeleteRegTree(HKEY_LOCAL_MACHINE, "Software\\Zarvo Inc.");
        zwtest::DeleteRegTree(HKEY_LOCAL_MACHINE, "SOFTWARE\\TarnuApi");
        UseWorld(dir_, kAdapterA + kNetworks);
    }
    // A first start that keeps running until the test ends it.
    void StartFirst(const std::string& switches, size_t sheets = 1) {
        // The failures here are ASSERTs inside a helper, which end only the helper. Callers that
        // must stop on failure wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(first_.Start(CardUtilityCommand(switches)));
        ASSERT_TRUE(WaitForSheets(first_.Id(), sheets));
    }
    void Stop() {
        // A second run with /STOP ends the first instance; Wait then waits for it to exit.
        zwtest::RunProgram(CardUtilityCommand("/STOP"));
        first_.Wait();
    }

    zwtest::TempDir dir_;
    zwtest::ChildProcess first_;
};

// Counts the two broadcasts between instances that reach this process.
class BroadcastListener {
public:
    BroadcastListener() {
        WNDCLASSA wc{};
        wc.lpfnWndProc = &Procedure;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "TarnuCfgBroadcastListener";
        RegisterClassA(&wc);
        // A top-level popup window, so it receives messages broadcast to all top-level windows.
        hwnd_ = CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, wc.hInstance,
                                nullptr);
        received = 0;
    }
    ~BroadcastListener() { DestroyWindow(hwnd_); }
    static LRESULT CALLBACK Procedure(HWND h, UINT m, WPARAM w, LPARAM l) {
        // RegisterWindowMessageA returns the same id for the same string in every process, so
        // comparing against it identifies the broadcasts. The trailing space in the second name is
        // part of that name.
        if (m == RegisterWindowMessageA("TARNUSTA.EXE STOP") ||
            m == RegisterWindowMessageA("Wireless Client Card Utility LAUNCH "))
            ++received;
        return DefWindowProcA(h, m, w, l);
    }
    // One count is shared by all listeners, and each constructor resets it to 0.
    static inline int received = 0;

private:
    HWND hwnd_;
};

TEST_F(TarnuCfgProgram, SecondStartBringsTheFirstForwardAndEnds) {
    ASSERT_NO_FATAL_FAILURE(StartFirst("/START"));
    HWND sheet = ListSheets(first_.Id())[0].hwnd;
    ASSERT_TRUE(zwtest::WaitUntil([&] { return InTray(sheet); }));
    ASSERT_FALSE(IsWindowVisible(sheet));  // START keeps it in the tray
    // /START keeps the first instance in the tray. Both a plain start and /INSTALL must then bring
    // it forward and exit with 0, while the first instance keeps running, which is why Wait(0)
    // returns false.
    for (const char* switches : {"", "/INSTALL"}) {
        SCOPED_TRACE(switches);
        // After the first round the sheet is visible, so WM_CLOSE sends it back to the tray before
        // the next start.
        if (IsWindowVisible(sheet)) PostMessageA(sheet, WM_CLOSE, 0, 0);  // back into the tray
        ASSERT_TRUE(zwtest::WaitUntil([&] { return !IsWindowVisible(sheet); }));
        zwtest::ProcessResult second = zwtest::RunProgram(CardUtilityCommand(switches));
        ASSERT_TRUE(second.finished);
        EXPECT_EQ(second.exitCode, 0u);
        EXPECT_TRUE(zwtest::WaitUntil([&] { return IsWindowVisible(sheet); }));
        EXPECT_FALSE(first_.Wait(0));
    }
    Stop();
}

TEST_F(TarnuCfgProgram, StopOrRemoveGivenToASecondStartEndsTheFirstAndKeepsTheSettings) {
    // Each switch gets a fresh first instance and a fresh settings value. The second start must
    // end the first with exit code 0 and leave the value in place.
    for (const char* switches : {"/STOP", "-stop", "/Remove"}) {
        SCOPED_TRACE(switches);
        StartFirst("");
        ASSERT_TRUE(zwtest::WriteRegDword(HKEY_CURRENT_USER, std::string(kSettingsKey) + "\\Kept", "Value", 7));
        zwtest::ProcessResult second = zwtest::RunProgram(CardUtilityCommand(switches));
        ASSERT_TRUE(second.finished);
        DWORD exitCode = 99;
        ASSERT_TRUE(first_.Wait(zwtest::kHungProgramMs, &exitCode)) << "the first card utility kept running";
        EXPECT_EQ(exitCode, 0u);
        EXPECT_EQ(zwtest::ReadRegDword(HKEY_CURRENT_USER, std::string(kSettingsKey) + "\\Kept", "Value"), 7u);
    }
}

TEST_F(TarnuCfgProgram, AFirstStartWithStopOrRemoveEndsAtOnceAndBroadcastsNothing) {
    BroadcastListener listener;
    // "STOP /STOP" shows that a bare word is ignored while the switch beside it still applies.
    // Each run must exit 0 and broadcast nothing.
    for (const char* switches : {"/STOP", "/REMOVE /START", "STOP /STOP"}) {
        SCOPED_TRACE(switches);
        zwtest::ChildProcess program;
        ASSERT_TRUE(program.Start(CardUtilityCommand(switches)));
        DWORD exitCode = 99;
        ASSERT_TRUE(program.Wait(zwtest::kHungProgramMs, &exitCode));
        EXPECT_EQ(exitCode, 0u);
        // Pumping gives any broadcast time to reach the listener before the count is read.
        zwtest::PumpMessages(300);  // a short window: no broadcast may come
        EXPECT_EQ(BroadcastListener::received, 0);
    }
    // STOP without "/" or "-" is no switch: this start runs.
    StartFirst("STOP");
    Stop();
}

// /REMOVE must delete kSettingsKey with its subkeys and values, and must leave the sibling key
// under the same parent.
TEST_F(TarnuCfgProgram, RemoveDeletesExactlyTheSettingsKey) {
    const std::string sibling = "Software\\Zarvo Wireless\\Another Program";
    ASSERT_TRUE(zwtest::WriteRegDword(HKEY_CURRENT_USER, std::string(kSettingsKey) + "\\WZC", "0001", 1));
    ASSERT_TRUE(zwtest::WriteRegDword(HKEY_CURRENT_USER, kSettingsKey, "Top", 1));
    ASSERT_TRUE(zwtest::WriteRegDword(HKEY_CURRENT_USER, sibling, "Stays", 1));
    zwtest::ProcessResult run = zwtest::RunProgram(CardUtilityCommand("/REMOVE"));
    ASSERT_TRUE(run.finished);
    EXPECT_FALSE(zwtest::RegKeyExists(HKEY_CURRENT_USER, kSettingsKey));
    EXPECT_EQ(zwtest::ReadRegDword(HKEY_CURRENT_USER, sibling, "Stays"), 1u);
}

// The application name of the resource library in one language (English when it has none).
std::string ApplicationNameIn(LANGID language) {
    // Loading as a data file gives access to the library's resources without running its code.
    HMODULE library = LoadLibraryExA((zwtest::ExeDirectory() + "\\TARNUEUI.dll").c_str(), nullptr,
                                     LOAD_LIBRARY_AS_DATAFILE);
    std::string text;
    for (LANGID tried : {language, LANGID(0x409)}) {
        // String resources are stored in blocks of 16. The block id is id / 16 + 1 and the
        // position inside the block is id % 16; for example, id 33 is entry 1 of block 3.
        HRSRC block = FindResourceExA(library, RT_STRING, MAKEINTRESOURCEA(IDS_APPLICATION_NAME / 16 + 1), tried);
        if (!block) continue;
        const WCHAR* entry = static_cast<const WCHAR*>(LockResource(LoadResource(library, block)));
        // Each entry is a length WCHAR followed by that many characters, so skipping one entry
        // moves 1 + length.
        for (int i = 0; i < IDS_APPLICATION_NAME % 16; ++i) entry += 1 + *entry;
        char narrow[256] = "";
        // The character count is *entry and the text starts after it. Passing sizeof narrow - 1
        // keeps the last byte free for the terminator.
        WideCharToMultiByte(CP_ACP, 0, entry + 1, *entry, narrow, sizeof narrow - 1, nullptr, nullptr);
        text = narrow;
        break;
    }
    FreeLibrary(library);
    return text;
}

TEST_F(TarnuCfgProgram, LanguageComesFromTheSwitchElseFromSelectedLanguage) {
    struct Case {
        const char* switches;
        DWORD selectedLanguage;  // 0: no value
        LANGID expected;
    };
    // No switch gives 0x409. A /L or -l switch with a hex value wins, in either case of letters.
    // SelectedLanguage applies only without a switch. The over-long "/L12340C" still yields 0x40C.
    const Case cases[] = {
        {"", 0, 0x409},         {"/L407", 0, 0x407},      {"-l40c", 0, 0x40C},
        {"", 0x410, 0x410},     {"/L40A", 0x407, 0x40A},  {"/L12340C", 0, 0x40C},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.switches);
        // The language value is cleared on every round, so a case without one finds none.
        zwtest::DeleteRegTree(HKEY_LOCAL_MACHINE, "Software\\Zarvo Inc.");
        if (c.selectedLanguage)
            zwtest::WriteRegDword(HKEY_LOCAL_MACHINE, "Software\\Zarvo Inc.\\Zarvo Wireless Client",
                                  "SelectedLanguage", c.selectedLanguage);
        StartFirst(c.switches);
        const std::string title = ApplicationNameIn(c.expected) + " - Card A";
        // The adapter's name joins the title a moment after the window shows it.
        zwtest::WaitUntil([&] {
            std::vector<SheetWindow> shown = ListSheets(first_.Id());
            return !shown.empty() && shown[0].title == title;
        });
        std::vector<SheetWindow> sheets = ListSheets(first_.Id());
        ASSERT_EQ(sheets.size(), 1u);
        EXPECT_EQ(sheets[0].title, title);
        Stop();
    }
}

namespace {

// The sheet shows before its adapter's switch-off is done, so the value may come later.
std::optional<DWORD> AwaitRegDword(HKEY root, const std::string& key, const std::string& name, DWORD wanted) {
    // The wait's result is ignored. The final read is returned, so the caller's EXPECT shows the
    // value actually found.
    zwtest::WaitUntil([&] { return zwtest::ReadRegDword(root, key, name) == wanted; });
    return zwtest::ReadRegDword(root, key, name);
}

}  // namespace

TEST_F(TarnuCfgProgram, ZeroConfigurationIsSwitchedOffOncePerAdapter) {
    const std::string store = std::string(kStoreAdapters) + "\\{A}";
    // The first start records 1 under the adapter's "0001" value and switches WZC off. A later
    // start that finds that record leaves WZC on.
    UseWorld(dir_, AdapterSection("{A}", "0001", "Card A", 1) + kNetworks);
    StartFirst("/START");
    EXPECT_EQ(AwaitRegDword(HKEY_CURRENT_USER, std::string(kSettingsKey) + "\\WZC", "0001", 1), 1u);
    EXPECT_EQ(AwaitRegDword(HKEY_LOCAL_MACHINE, store, "WzcRunning", 0), 0u);
    Stop();

    // The user turned it on again: a later start leaves it on.
    ASSERT_TRUE(zwtest::WriteRegDword(HKEY_LOCAL_MACHINE, store, "WzcRunning", 1));
    StartFirst("/START");
    zwtest::PumpMessages(500);  // leaving it on shows nothing to wait for: a short window it must stay on in
    EXPECT_EQ(zwtest::ReadRegDword(HKEY_LOCAL_MACHINE, store, "WzcRunning"), 1u);
    Stop();
}

TEST_F(TarnuCfgProgram, SheetsFollowTheAdaptersAcrossDeviceChanges) {
    StartFirst("/START");
    // WaitForSheets follows the sheet count as adapters are added and removed while the program
    // runs.
    RewriteWorld(dir_, kAdapterA + kAdapterB + kNetworks);
    ASSERT_TRUE(WaitForSheets(first_.Id(), 2));

    RewriteWorld(dir_, kAdapterB + kNetworks);
    ASSERT_TRUE(WaitForSheets(first_.Id(), 1));
    EXPECT_EQ(ListSheets(first_.Id())[0].title, std::string(kApplicationName) + " - Card B");

    // The last adapter gone: its sheet stays, as the sheet without adapter.
    RewriteWorld(dir_, kNetworks);
    // Indexing [0] relies on the sheet staying when the last adapter goes, as the comment above
    // says.
    zwtest::WaitUntil([&] { return ListSheets(first_.Id())[0].title == kApplicationName; });
    EXPECT_EQ(ListSheets(first_.Id())[0].title, kApplicationName);

    RewriteWorld(dir_, kAdapterA + kNetworks);
    zwtest::WaitUntil([&] { return ListSheets(first_.Id())[0].title != kApplicationName; });
    EXPECT_EQ(ListSheets(first_.Id())[0].title, std::string(kApplicationName) + " - Card A");
    EXPECT_EQ(ListSheets(first_.Id()).size(), 1u);
    Stop();
}

TEST_F(TarnuCfgProgram, TheTrayMenusExitEndsEverySheetAndTheProgram) {
    UseWorld(dir_, kAdapterA + kAdapterB + kNetworks);
    ASSERT_NO_FATAL_FAILURE(StartFirst("/START", 2));
    // An exit command sent to the second sheet alone must end the whole program with exit code 0.
    PostMessageA(ListSheets(first_.Id())[1].hwnd, WM_COMMAND, ID_TRAY_EXIT, 0);
    DWORD exitCode = 99;
    ASSERT_TRUE(first_.Wait(zwtest::kHungProgramMs, &exitCode)) << "the card utility kept running";
    EXPECT_EQ(exitCode, 0u);
}

TEST_F(TarnuCfgProgram, WithoutItsResourceLibraryItSaysSoAndEndsWithAFailure) {
    zwtest::TempDir folder;
    // Only the executable and TarnuApi.dll are copied, so the resource library is missing. The
    // program then shows a box titled "Wireless Card Utility" and, after OK, exits non-zero.
    for (const char* file : {"TARNUCFG.exe", "TarnuApi.dll"}) {
        ASSERT_TRUE(folder.CopyIn(zwtest::ExeDirectory() + "\\" + file, file));
    }
    zwtest::ChildProcess program;
    ASSERT_TRUE(program.Start(zwtest::QuoteArgument(folder / "TARNUCFG.exe"), folder.Path()));
    const auto box = zwtest::WaitForWindow(
        [&](const zwtest::WindowInfo& info) {
            return info.processId == program.Id() && info.title == "Wireless Card Utility" && info.visible;
        });
    ASSERT_TRUE(box.has_value());
    PostMessageA(box->hwnd, WM_COMMAND, IDOK, 0);
    DWORD exitCode = 0;
    ASSERT_TRUE(program.Wait(zwtest::kHungProgramMs, &exitCode));
    EXPECT_NE(exitCode, 0u);
}

TEST_F(TarnuCfgProgram, WithoutAdapterThereIsOneSheetWithoutAdapter) {
    // With no adapter there is one sheet, titled just kApplicationName.
    RewriteWorld(dir_, kNetworks);
    StartFirst("");
    // A start without switches shows the sheet once its window is complete.
    zwtest::WaitUntil([&] {
        std::vector<SheetWindow> shown = ListSheets(first_.Id());
        return shown.empty() || shown[0].visible;
    });
    // The wait also ends on an empty list, so that an empty list fails the size check below
    // instead of hanging the wait.
    std::vector<SheetWindow> sheets = ListSheets(first_.Id());
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].title, kApplicationName);
    EXPECT_TRUE(sheets[0].visible);
    Stop();
}

}  // namespace
