// Run with a Spanish system locale (LANG set by the build): the "es" answer files.
#include <gtest/gtest.h>

#include "PelkRunFixture.h"

using namespace pelktest;

TEST(PelkSpanishLocale, InstallsWithTheSpanishAnswerFile) {
    ASSERT_EQ(GetSystemDefaultLCID() & 0x3FF, 0x0Au);
    PelkFolder folder;
    folder.SetWorld(kBrandAdapter);
    folder.ShipClientManager();
    ForgetSetupRun();
    ASSERT_EQ(folder.Run("-onlycm 1 -cminstalltype 101", "win98"), 0u);
    std::string destination = SetupRunValue("Destination").value_or("");
    std::string expected = folder.AnswerFolder("es", "MHOnly");
    CharLowerBuffA(destination.data(), static_cast<DWORD>(destination.size()));
    CharLowerBuffA(expected.data(), static_cast<DWORD>(expected.size()));
    EXPECT_EQ(destination, expected);
}
