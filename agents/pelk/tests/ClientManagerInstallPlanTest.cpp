/*
 * Checks PlanClientManagerInstall for each install type against one staging folder. Each PlanCase
 * gives the type and language, the exact answer file, setup arguments and install-folder file
 * expected, and whether a type name is set. The cases cover 101, 102, 0 and the unlisted 103 in
 * both languages, and the what field names each instance.
 */
#include <gtest/gtest.h>

#include "ClientManagerInstallPlan.h"

namespace {

struct PlanCase {
    const char* what;
    int installType;
    const char* lang;
    std::string answerFile;
    std::string setupArguments;
    std::string installFolderFile;
    // Set for the types that install the card utility, which the plan marks with a non-null
    // installTypeName.
    bool installsCardUtility;
};

class PlanClientManagerInstallTest : public testing::TestWithParam<PlanCase> {};

TEST_P(PlanClientManagerInstallTest, PicksTheAnswerFilesOfTheType) {
    const PlanCase& c = GetParam();
    // A fixed staging path lets each expected string be written out in full.
    const ClientManagerInstallPlan plan = PlanClientManagerInstall("C:\\W\\Temp\\CMR", c.lang, c.installType);
    EXPECT_EQ(plan.answerFile, c.answerFile);
    EXPECT_EQ(plan.setupArguments, c.setupArguments);
    EXPECT_EQ(plan.installFolderFile, c.installFolderFile);
    EXPECT_EQ(plan.installTypeName != nullptr, c.installsCardUtility);
}

INSTANTIATE_TEST_SUITE_P(
    Types, PlanClientManagerInstallTest,
    testing::Values(
        PlanCase{"SupplicantOnly", 101, "en", "C:\\W\\Temp\\CMR\\en\\MHOnly.iss",
                 "-s -f1\"C:\\W\\Temp\\CMR\\setup.iss\" MHONLY NOBOOT", "C:\\W\\Temp\\CMR\\en\\MHOnly.iss", false},
        PlanCase{"UserInterfaceOnlyReadsTheSupplicantFolder", 102, "es", "C:\\W\\Temp\\CMR\\es\\UIOnly.iss",
                 "-s -f1\"C:\\W\\Temp\\CMR\\setup.iss\" UIONLY NOBOOT", "C:\\W\\Temp\\CMR\\es\\MHOnly.iss", true},
        PlanCase{"NoTypeIsComplete", 0, "en", "C:\\W\\Temp\\CMR\\en\\setup.iss", "-s setup.iss",
                 "C:\\W\\Temp\\CMR\\en\\setup.iss", true},
        PlanCase{"OtherTypeIsComplete", 103, "es", "C:\\W\\Temp\\CMR\\es\\setup.iss", "-s setup.iss",
                 "C:\\W\\Temp\\CMR\\es\\setup.iss", true}),
    [](const testing::TestParamInfo<PlanCase>& info) { return std::string(info.param.what); });

}  // namespace
