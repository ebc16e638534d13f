/*
 * Checks the module that detects the card, chooses and binds the wireless library, and connects to
 * it, against the scenario settings the fixture writes before each call. The choice tests run the
 * separate probe program under a pinned Windows version and compare its one-line report. The other
 * tests call the module in process and read its globals g_cardType, g_wlApiReady and g_wlApi.
 * Teardown unloads any library left ready and resets the card type to -1, so each test starts with
 * nothing bound.
 */
#include "WlApiModule.h"

#include <gtest/gtest.h>

#include <cstring>

#include "OemApiScenario.h"
#include "TestSupport.h"

using oemtest::OemScenario;

namespace {

class WlApiModuleTest : public ::testing::Test {
protected:
    // The tests share the module's globals, so a library left loaded or a card type left set would
    // carry into the next test.
    void TearDown() override {
        if (g_wlApiReady) UnloadWlApi();
        g_cardType = -1;
    }
    // Each Set(...).Write() changes what the module sees next; Folder() holds the probe's result
    // file, and the journal records the calls the tests search for.
    OemScenario scenario_;
};

// ---- the library choice, by card type and the Windows version the program sees ----

struct ChoiceRow {
    const char* windows;
    int cardType;
    bool detected;
    const char* library;  // empty: none loaded
};

// Card types 1 and 2 get a library only on win98 and winme (names without B) and on win2k and
// winxp (names with B). Type 3 is detected but gets none, NT 4.0 and 2003 get none for any type,
// and codes 0, 4 and 7 leave detected false.
const ChoiceRow kChoiceRows[] = {
    {"win98", 1, true, "WAZRV48.DLL"},  {"win98", 2, true, "WAZRV51.DLL"},  {"win98", 3, true, ""},
    {"win98", 0, false, ""},            {"winme", 1, true, "WAZRV48.DLL"},  {"winme", 2, true, "WAZRV51.DLL"},
    {"winme", 3, true, ""},             {"winme", 7, false, ""},            {"win2k", 1, true, "WAZRV48B.DLL"},
    {"win2k", 2, true, "WAZRV51B.DLL"}, {"win2k", 3, true, ""},             {"win2k", 0, false, ""},
    {"winxp", 1, true, "WAZRV48B.DLL"}, {"winxp", 2, true, "WAZRV51B.DLL"}, {"winxp", 3, true, ""},
    {"winxp", 4, false, ""},            {"nt40", 1, true, ""},              {"nt40", 2, true, ""},
    {"nt40", 3, true, ""},              {"nt40", 0, false, ""},             {"win2003", 1, true, ""},
};

TEST_F(WlApiModuleTest, ChoosesTheLibraryByCardTypeAndWindowsVersion) {
    for (const ChoiceRow& row : kChoiceRows) {
        SCOPED_TRACE(std::string(row.windows) + " card type " + std::to_string(row.cardType));
        // The version is pinned by executable name, so only the probe sees it, and it is cleared
        // after the loop.
        ASSERT_TRUE(zwtest::SetWindowsVersion("wlapi_probe.exe", row.windows));
        scenario_.Set("Card", "Type", std::to_string(row.cardType)).Write();
        std::string result = scenario_.Folder() / "probe.txt";
        ASSERT_TRUE(zwtest::RunProgram(zwtest::QuoteArgument(zwtest::ExeDirectory() + "\\wlapi_probe.exe") + " " +
                                           zwtest::QuoteArgument(result))
                        .finished);
        // Built to the probe's own output format: ready and connect are both 1 exactly when a
        // library is expected. For example, win2k with type 2 gives "detected=1 cardType=2 ready=1
        // library=WAZRV51B.DLL connect=1".
        std::string expected = "detected=" + std::to_string(row.detected ? 1 : 0) +
                               " cardType=" + std::to_string(row.cardType) +
                               " ready=" + std::to_string(row.library[0] ? 1 : 0) + " library=" + row.library +
                               " connect=" + std::to_string(row.library[0] ? 1 : 0);
        EXPECT_EQ(expected, scenario_.Folder().ReadFile("probe.txt").value_or(""));
    }
    zwtest::ClearWindowsVersion("wlapi_probe.exe");
}

TEST_F(WlApiModuleTest, RunsNoCardTestOnWindows95) {
    ASSERT_TRUE(zwtest::SetWindowsVersion("wlapi_probe.exe", "win95"));
    scenario_.Set("Card", "Type", "1").Write();
    std::string result = scenario_.Folder() / "probe.txt";
    ASSERT_TRUE(zwtest::RunProgram(zwtest::QuoteArgument(zwtest::ExeDirectory() + "\\wlapi_probe.exe") + " " +
                                       zwtest::QuoteArgument(result))
                    .finished);
    // On win95 the card test is not run: cardpres.exe never shows in the journal and the report
    // carries card type -1.
    EXPECT_EQ("detected=0 cardType=-1 ready=0 library= connect=0", scenario_.Folder().ReadFile("probe.txt"));
    EXPECT_FALSE(scenario_.JournalHas("cardpres.exe"));
    zwtest::ClearWindowsVersion("wlapi_probe.exe");
}

TEST_F(WlApiModuleTest, CardTestAnswersTheExitCodeOfCardpres) {
    const struct {
        int exitCode;
        bool detected;
    } rows[] = {{1, true}, {2, true}, {3, true}, {0, false}, {4, false}, {259, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.exitCode);
        scenario_.Set("Card", "Type", std::to_string(row.exitCode)).Set("Card", "DelayMs", "100").Write();
        EXPECT_EQ(row.detected, DetectCardType());
        EXPECT_EQ(row.exitCode, g_cardType);
    }
    // Found the way Windows finds a program started by name, started quoted.
    EXPECT_TRUE(scenario_.JournalHas("cardpres.exe: \"" + zwtest::ExeDirectory() + "\\cardpres.exe\""));
}

// ---- binding ----

std::vector<const void*> EntryPointers() {
    // The memcpy below reads g_wlApi as a flat array of pointers, which holds only if the struct
    // is exactly one pointer per entry; the assert stops the build otherwise.
    static_assert(sizeof(WlApiEntryPointers) == kWlApiEntryCount * sizeof(void*), "one pointer per entry");
    std::vector<const void*> pointers(kWlApiEntryCount);
    memcpy(pointers.data(), &g_wlApi, sizeof g_wlApi);
    return pointers;
}

TEST_F(WlApiModuleTest, BindsEveryEntryOfACompleteLibrary) {
    ASSERT_EQ(1, LoadAndBindWlApi("WAZRV51B.DLL"));
    EXPECT_EQ(1, g_wlApiReady);
    for (const void* entry : EntryPointers()) EXPECT_NE(nullptr, entry);
    // A complete library journals no GetProcAddress failure.
    EXPECT_FALSE(scenario_.JournalHas("GetProcAddress"));
}

TEST_F(WlApiModuleTest, LibraryLackingAnEntryThatIsCalledIsReportedAndNotUsed) {
    // BindWlApi returns 0 for a partial library, leaving the missing entry null and binding the
    // rest, and RequiredWlEntriesBound then reports false. LoadAndBindWlApi instead frees the
    // library, clears the table and logs the missing name.
    EXPECT_EQ(0, BindWlApi("WAZRVPART.DLL"));  // binding itself goes on
    EXPECT_EQ(nullptr, reinterpret_cast<const void*>(g_wlApi.WLCurrentProfileCreateIBSSSet));
    EXPECT_NE(nullptr, reinterpret_cast<const void*>(g_wlApi.WLCurrentProfileNetworkTypeSet));
    EXPECT_FALSE(RequiredWlEntriesBound());
    FreeWlApi();

    // Cleared so that the log check below can only match the second attempt.
    scenario_.ClearJournal();
    EXPECT_EQ(0, LoadAndBindWlApi("WAZRVPART.DLL"));
    EXPECT_EQ(0, g_wlApiReady);
    EXPECT_EQ(nullptr, GetModuleHandleA("WAZRVPART.DLL"));
    EXPECT_EQ(nullptr, reinterpret_cast<const void*>(g_wlApi.WLConnect));
    EXPECT_TRUE(scenario_.JournalHas("WLLog: last error of GetProcAddress 7f in linking WLCurrentProfileCreateIBSSSet"));
}

TEST_F(WlApiModuleTest, LibraryThatDoesNotLoadIsNotReady) {
    // A return of -1 marks a library that does not load, distinct from the 0 of a partial one.
    EXPECT_EQ(-1, BindWlApi("WAZRV00.DLL"));
    EXPECT_EQ(0, LoadAndBindWlApi("WAZRV00.DLL"));
    g_cardType = 1;  // no library for card type 1 on this (later) Windows
    EXPECT_EQ(0, SelectAndLoadWlApi());
    EXPECT_EQ(0, g_wlApiReady);
}

TEST_F(WlApiModuleTest, UnloadFreesTheLibrary) {
    ASSERT_EQ(1, LoadAndBindWlApi("WAZRV48.DLL"));
    EXPECT_EQ(1, UnloadWlApi());
    EXPECT_EQ(0, g_wlApiReady);
    EXPECT_EQ(nullptr, GetModuleHandleA("WAZRV48.DLL"));
}

// ---- connect ----

struct ConnectRow {
    const char* name;
    const char* present;
    const char* compatibility;
    int result;
    bool connects;
    bool initialises;
};

// With present "0" the module still connects but skips WLInitializeProfiles and returns 0. A
// compatibility answer of 9020 is refused with -1 before WLConnect.
const ConnectRow kConnectRows[] = {
    {"compatible", "1", "9010", 1, true, true},
    {"incompatible", "1", "9020", -1, false, false},
    {"no driver", "0", "9010", 0, true, false},
};

TEST_F(WlApiModuleTest, ConnectsOnlyToACompatibleLibrary) {
    for (const ConnectRow& row : kConnectRows) {
        SCOPED_TRACE(row.name);
        scenario_.Set("Adapter", "Present", row.present).Set("Adapter", "Compatibility", row.compatibility).Write();
        scenario_.ClearJournal();
        // Loaded anew for each row, because each row ends by unloading.
        ASSERT_EQ(1, LoadAndBindWlApi("WAZRV51.DLL"));
        EXPECT_EQ(row.result, ConnectWlApi());
        // The record carries the words the library expects before the check.
        EXPECT_TRUE(scenario_.JournalHas("WLDAISupRangeGet(words 3, 260) = 0"));
        EXPECT_TRUE(scenario_.JournalHas("WLDAICompatibilityGet(words 3, 260, 1..1, 0) = " +
                                         std::string(row.compatibility)));
        // JournalIndex gives -1 for an absent call, so >= 0 means the call happened.
        EXPECT_EQ(row.connects, scenario_.JournalIndex("WLConnect()") >= 0);
        EXPECT_EQ(row.initialises, scenario_.JournalIndex("WLInitializeProfiles()") >= 0);
        DisconnectWlApi();
        EXPECT_EQ(1, UnloadWlApi());
    }
}

}  // namespace
