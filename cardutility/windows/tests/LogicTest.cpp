// The card utility's Win32-free rules: switches, key paths, help file, tray texts.
#include <TarnuResourceIds.h>
#include <gtest/gtest.h>

#include "IdentityStrings.h"
#include "StartupSwitches.h"
#include "TrayStatus.h"

namespace {

// Switch words match in any letter case, but only whole words and only when isFlag is set. After
// L, hexadecimal digits are read until the first other character: "LANGUAGE" reads A and stops at
// N, giving 0xA, and "L40zz" gives 0x40. A leading blank and a 0x prefix are skipped, and only the
// low four digits of 12345 remain, giving 0x2345.
TEST(StartupSwitches, ClassifiesEverySwitchForm) {
    struct Case {
        const char* param;
        bool isFlag;
        StartupSwitch kind;
        unsigned language;
    };
    const Case cases[] = {
        {"stop", true, StartupSwitch::Stop, 0},      {"STOP", true, StartupSwitch::Stop, 0},
        {"Stop", true, StartupSwitch::Stop, 0},      {"STOP", false, StartupSwitch::None, 0},
        {"start", true, StartupSwitch::Start, 0},    {"Install", true, StartupSwitch::Install, 0},
        {"REMOVE", true, StartupSwitch::Remove, 0},  {"STOPX", true, StartupSwitch::None, 0},
        {"L407", true, StartupSwitch::Language, 0x407}, {"l40c", true, StartupSwitch::Language, 0x40C},
        {"L", true, StartupSwitch::Language, 0},     {"L12345", true, StartupSwitch::Language, 0x2345},
        {"L0x410", true, StartupSwitch::Language, 0x410}, {"L 40a", true, StartupSwitch::Language, 0x40A},
        {"L40zz", true, StartupSwitch::Language, 0x40}, {"Lzz", true, StartupSwitch::Language, 0},
        {"LANGUAGE", true, StartupSwitch::Language, 0xA}, {"x", true, StartupSwitch::None, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.param);
        ClassifiedSwitch result = ClassifyStartupSwitch(c.param, c.isFlag);
        EXPECT_EQ(result.kind, c.kind);
        EXPECT_EQ(result.languageId, c.language);
    }
}

// Complete is false when any one of the four texts is empty. The settings path puts the registry
// key and the application name under Software; the machine path does the same with the company and
// the product.
TEST(IdentityStrings, RefusesAnyEmptyTextSoNoKeyCollapsesToSoftware) {
    IdentityStrings full{"Zarvo Wireless Client Card Utility", "Zarvo Inc.", "Zarvo Wireless Client",
                         "Zarvo Wireless"};
    EXPECT_TRUE(full.Complete());
    EXPECT_EQ(full.SettingsKeyPath(), "Software\\Zarvo Wireless\\Zarvo Wireless Client Card Utility");
    EXPECT_EQ(full.MachineKeyPath(), "Software\\Zarvo Inc.\\Zarvo Wireless Client");
    // Blanks each field in turn through a member pointer and leaves the other three full.
    for (std::string IdentityStrings::*field : {&IdentityStrings::applicationName, &IdentityStrings::company,
                                                &IdentityStrings::product, &IdentityStrings::registryKey}) {
        IdentityStrings missing = full;
        missing.*field = "";
        EXPECT_FALSE(missing.Complete());
    }
}

// The program path's folder is kept, and the language follows as four uppercase hexadecimal digits
// padded with zeros: 0x40C gives 040C and 0 gives 0000. A path without a folder yields the bare
// name.
TEST(HelpFileName, IsTheProgramFolderWithFourHexDigits) {
    EXPECT_EQ(HelpFileName("C:\\Program Files\\Zarvo\\TARNUCFG.exe", 0x409),
              "C:\\Program Files\\Zarvo\\TARNUCFG0409.chm");
    EXPECT_EQ(HelpFileName("C:\\TARNUCFG.exe", 0x40C), "C:\\TARNUCFG040C.chm");
    EXPECT_EQ(HelpFileName("C:\\TARNUCFG.exe", 0), "C:\\TARNUCFG0000.chm");
    EXPECT_EQ(HelpFileName("", 0x407), "TARNUCFG0407.chm");
}

// States 0 to 8 map to string ids, and 9 and -1 give 0. QualityLevel is 0 when not connected or
// when the quality string is the not-connected one, and it indexes kQualityIconIds.
TEST(TrayStatus, AdapterStatesAndQualityLevels) {
    const int states[][2] = {{0, IDS_STATE_NOT_AVAILABLE},  {1, IDS_STATE_ASSOCIATED},     {2, IDS_STATE_ASSOCIATED},
                             {3, IDS_STATE_ASSOCIATED},     {4, IDS_STATE_SCANNING},       {5, IDS_STATE_DISCONNECTED},
                             {6, IDS_STATE_INT_TEST_FAIL},  {7, IDS_STATE_ASSOCIATED},     {8, IDS_STATE_RADIO_DISABLED},
                             {9, 0},                        {-1, 0}};
    for (const auto& [state, id] : states) EXPECT_EQ(AdapterStateStringId(state), id) << state;
    EXPECT_EQ(QualityLevel(false, IDS_QUALITY_EXCELLENT), 0);
    EXPECT_EQ(QualityLevel(true, IDS_QUALITY_NOT_CONNECTED), 0);
    EXPECT_EQ(QualityLevel(true, IDS_QUALITY_GOOD), 3);
    EXPECT_EQ(kQualityIconIds[QualityLevel(true, IDS_QUALITY_EXCELLENT)], IDI_SIGNAL_EXCELLENT);
    // The tip fills the template in printf style with the network name, the speed as a number and
    // the quality word.
    EXPECT_EQ(FormatConnectedTip("%s\nSpeed: %d mbps\nSignal strength: %s", "HomeNet", 11, "good"),
              "HomeNet\nSpeed: 11 mbps\nSignal strength: good");
}

}  // namespace
