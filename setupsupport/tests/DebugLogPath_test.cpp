/*
 * Table tests for the log path helpers. The folder is Temp under the Windows folder, with or
 * without a trailing backslash. The file name is the program's base name up to its last dot,
 * followed by _Debug.txt.
 */
#include "DebugLogPath.h"

#include <gtest/gtest.h>

namespace {

TEST(DebugLogPath, FolderUnderWindowsTempWithOneBackslash) {
    struct Case {
        const char* windowsFolder;
        const char* folder;
    };
    const Case cases[] = {
        {"C:\\WINDOWS", "C:\\WINDOWS\\Temp\\zvDriverCDLog"},
        {"C:\\WINDOWS\\", "C:\\WINDOWS\\Temp\\zvDriverCDLog"},
        {"C:\\", "C:\\Temp\\zvDriverCDLog"},
    };
    for (const Case& c : cases) {
        // The input is streamed so that a failing row names itself.
        EXPECT_EQ(DebugLogFolder(c.windowsFolder), c.folder) << c.windowsFolder;
    }
}

TEST(DebugLogPath, FileNamedAfterTheProgramsBaseName) {
    struct Case {
        const char* program;
        const char* fileName;
    };
    const Case cases[] = {
        {"C:\\Setup\\Lintora.exe", "Lintora_Debug.txt"},
        {"C:\\Setup\\PELK.EXE", "PELK_Debug.txt"},
        {"C:\\Setup.d\\Setup.v2.exe", "Setup.v2_Debug.txt"},  // only the last "." ends the name
        {"C:\\Setup.d\\noext", "_Debug.txt"},                  // no "." in the name itself
        {"Lintora.exe", "Lintora_Debug.txt"},
    };
    for (const Case& c : cases) {
        // A path without a dot in its last part yields an empty base name.
        EXPECT_EQ(DebugLogFileName(c.program), c.fileName) << c.program;
    }
}

}  // namespace
