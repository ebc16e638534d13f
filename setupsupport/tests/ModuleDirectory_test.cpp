/*
 * Checks that GetModuleDirectory returns 1 and overwrites the string with the program's folder,
 * without a trailing backslash.
 */
#include "ModuleDirectory.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(ModuleDirectory, IsTheProgramsFolderWithoutTrailingBackslash) {
    std::string folder = "left over";
    EXPECT_EQ(GetModuleDirectory(folder), 1);
    EXPECT_EQ(folder, zwtest::ExeDirectory());
    ASSERT_FALSE(folder.empty());
    EXPECT_NE(folder.back(), '\\');
}

}  // namespace
