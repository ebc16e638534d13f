// The setup programs' Windows families, from the version record's numbers:
// Windows 9x is platform 1 at any version, every other platform the NT family.
#include <gtest/gtest.h>

#include "WindowsVersion.h"
#include "WlApiModule.h"

namespace {

// Builds a version record with only the size and the three numbers set; every other field stays
// zero, which is enough for the family checks.
OSVERSIONINFOA Version(DWORD platform, DWORD major, DWORD minor) {
    OSVERSIONINFOA version{};
    version.dwOSVersionInfoSize = sizeof version;
    version.dwPlatformId = platform;
    version.dwMajorVersion = major;
    version.dwMinorVersion = minor;
    return version;
}

TEST(WindowsVersionTest, FamiliesByPlatform) {
    // Windows 95 is only 4.0 on the 9x platform; 98 and Me share its family but not its flag. 2000
    // and XP are told apart by minor version 0 and 1 on NT 5.
    const struct Row {
        const char* name;
        OSVERSIONINFOA version;
        bool windows9x, windows95, windows2000, windowsXp;
        // The library WlApiLibraryFor names for card 1, or nullptr when it names none, as for
        // Windows 95, NT 4 and platforms that are neither 1 nor 2.
        const char* firstCardLibrary;
    } rows[] = {
        {"Windows 95", Version(VER_PLATFORM_WIN32_WINDOWS, 4, 0), true, true, false, false, nullptr},
        {"Windows 98", Version(VER_PLATFORM_WIN32_WINDOWS, 4, 10), true, false, false, false, "WAZRV48.DLL"},
        {"Windows Me", Version(VER_PLATFORM_WIN32_WINDOWS, 4, 90), true, false, false, false, "WAZRV48.DLL"},
        {"Windows 2000", Version(VER_PLATFORM_WIN32_NT, 5, 0), false, false, true, false, "WAZRV48B.DLL"},
        {"Windows XP", Version(VER_PLATFORM_WIN32_NT, 5, 1), false, false, false, true, "WAZRV48B.DLL"},
        {"Windows NT 4", Version(VER_PLATFORM_WIN32_NT, 4, 0), false, false, false, false, nullptr},
        // Neither 1 nor 2: the NT family all the same, though no NT version.
        {"Win32s", Version(VER_PLATFORM_WIN32s, 3, 10), false, false, false, false, nullptr},
        {"platform 3", Version(3, 5, 0), false, false, false, false, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(IsWindows9x(row.version), row.windows9x);
        EXPECT_EQ(IsWindows95(row.version), row.windows95);
        EXPECT_EQ(IsWindows2000(row.version), row.windows2000);
        EXPECT_EQ(IsWindowsXp(row.version), row.windowsXp);
        // Both sides turn nullptr into empty text, so a missing library on both sides compares
        // equal and a missing one on one side shows as empty.
        const char* library = WlApiLibraryFor(1, row.version);
        EXPECT_STREQ(library ? library : "", row.firstCardLibrary ? row.firstCardLibrary : "");
    }
}

}  // namespace
