// Whether a program of each Windows version the tests pin can write the keys the tests
// write. wine-run-test runs it in a Wine that was started again, where a key left
// volatile by the Wine that ended refuses every lasting key under it.
#include <TestSupport.h>
#include <gtest/gtest.h>

#include <string>

namespace {

class MachineKeysTest : public testing::TestWithParam<const char*> {};

TEST_P(MachineKeysTest, AProgramWritesAndReadsTheTestsKeys) {
    ASSERT_TRUE(zwtest::SetWindowsVersion("harness_child.exe", GetParam()));
    const zwtest::ProcessResult result =
        zwtest::RunProgram(zwtest::QuoteArgument(zwtest::ExeDirectory() + "\\harness_child.exe") + " keys");
    zwtest::ClearWindowsVersion("harness_child.exe");
    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.exitCode, 0u) << "the Windows error of the first key that could not be written";
}

INSTANTIATE_TEST_SUITE_P(Versions, MachineKeysTest,
                         testing::Values("win98", "winme", "nt40", "win2k", "winxp"));

}  // namespace
