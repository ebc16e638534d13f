// Functions looked up at run time: found where the system has them, null where not.
#include <gtest/gtest.h>

#include "Framework.h"

namespace {

TEST(SystemFunction, FoundOnlyWhereLibraryAndFunctionExist) {
    const auto getVersion = zwf::FindSystemFunction<decltype(&::GetVersion)>("kernel32.dll", "GetVersion");
    ASSERT_NE(getVersion, nullptr);
    EXPECT_EQ(getVersion(), ::GetVersion());
    EXPECT_EQ(zwf::FindSystemFunction<decltype(&::GetVersion)>("kernel32.dll", "NoSuchFunction"), nullptr);
    // A library the program has not loaded is not loaded for it.
    EXPECT_EQ(zwf::FindSystemFunction<decltype(&::GetVersion)>("hhctrl.ocx", "HtmlHelpA"), nullptr);
    EXPECT_EQ(GetModuleHandleA("hhctrl.ocx"), nullptr);
}

}  // namespace
