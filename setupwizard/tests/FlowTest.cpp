// The flow table's rows for one Windows version, each a whole run of Lintora
// answered from this process.
#include <gtest/gtest.h>

#include <cstdlib>

#include "FlowTable.h"
#include "ServiceFixtures.h"

namespace {

using wizardtest::FlowRow;

// CTest runs this program once per Windows version, named in LINTORA_FLOW_VERSION
// (without one, GoogleTest fails the empty table).
std::string FlowVersion() {
    const char* version = std::getenv("LINTORA_FLOW_VERSION");
    return version ? version : "";
}

class LintoraFlow : public ::testing::TestWithParam<FlowRow> {
protected:
    static void SetUpTestSuite() {
        // PELK switches the Windows wireless service off before it installs on XP.
        if (FlowVersion() == "winxp") {
            ASSERT_TRUE(zwtest::InstallWirelessZeroConfigService());
        }
        folder_ = new wizardtest::WizardFolder;
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
        if (FlowVersion() == "winxp") zwtest::RemoveWirelessZeroConfigService();
    }
    static wizardtest::WizardFolder* folder_;
};

wizardtest::WizardFolder* LintoraFlow::folder_ = nullptr;

TEST_P(LintoraFlow, Row) { wizardtest::CheckFlowRow(*folder_, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Table, LintoraFlow, ::testing::ValuesIn(wizardtest::FlowRowsFor(FlowVersion())),
                         [](const ::testing::TestParamInfo<FlowRow>& info) { return wizardtest::RowName(info.param); });

}  // namespace
