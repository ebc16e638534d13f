// The flow table's rows for the Windows version this program is built for,
// each a whole run of Lintora answered from this process.
#include <gtest/gtest.h>

#include "FlowTable.h"
#include "ServiceFixtures.h"

namespace {

using wizardtest::FlowRow;

class LintoraFlow : public ::testing::TestWithParam<FlowRow> {
protected:
    static void SetUpTestSuite() {
        // PELK switches the Windows wireless service off before it installs on XP.
        if (std::string(LINTORA_FLOW_VERSION) == "winxp") {
            ASSERT_TRUE(zwtest::InstallWirelessZeroConfigService());
        }
        folder_ = new wizardtest::WizardFolder;
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
        if (std::string(LINTORA_FLOW_VERSION) == "winxp") zwtest::RemoveWirelessZeroConfigService();
    }
    static wizardtest::WizardFolder* folder_;
};

wizardtest::WizardFolder* LintoraFlow::folder_ = nullptr;

TEST_P(LintoraFlow, Row) { wizardtest::CheckFlowRow(*folder_, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Table, LintoraFlow, ::testing::ValuesIn(wizardtest::FlowRowsFor(LINTORA_FLOW_VERSION)),
                         [](const ::testing::TestParamInfo<FlowRow>& info) { return wizardtest::RowName(info.param); });

}  // namespace
