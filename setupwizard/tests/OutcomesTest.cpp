// The messages for each outcome of PELK's configuration run, reached through the
// vendor stand-in's world as it stands when Begin is pressed; after a failure
// Begin is enabled again and the dialog stays open, after success it closes.
// Windows 2000 offers its restart once a run configured the network.
#include <gtest/gtest.h>

#include "ConfigurationMessages.h"
#include "PelkExitCode.h"
#include "WizardMessages.h"
#include "WizardRun.h"

namespace {

using wizardtest::Family;

// One message box expected after the run: its text and its icon's name, information unless another
// is given.
struct Box {
    const char* text;
    const char* icon = "information";
};

struct Outcome {
    const char* name;
    std::string world;  // the world at Begin; empty keeps the gateway's
    int exitCode;
    std::vector<Box> boxes;  // shown after the run, in order
    // A file of the folder taken away at Begin, after the detection and the first install used it.
    const char* goneAtBegin = nullptr;
    bool configured = false;  // the network is configured all the same
};

// Lets googletest print a parameter by its name in failure messages.
void PrintTo(const Outcome& outcome, std::ostream* out) { *out << outcome.name; }

const std::string kGatewayWorld = std::string(pelktest::kBrandAdapter) + pelktest::kGatewayWep;

// The gateway world plus a [Faults] section that holds the single line given, a call name with a
// code.
std::string WithFault(const std::string& fault) { return kGatewayWorld + "[Faults]\n" + fault + "\n"; }

// Each row gives the world, the exit code the log should show and the boxes that follow the run.
// Two rows also move a file away at Begin. Only the client-manager row leaves the network
// configured, which adds the restart offer.
std::vector<Outcome> Outcomes() {
    return {
        {"NoAdapter", pelktest::kGatewayWep, PELK_NO_ADAPTER, {{kNoAdapterText}}},
        {"AssociationFailed", WithFault("CWrapAutoAssociate::AttachToNetAdapter=0x80004005"), PELK_ATTACH_FAILED,
         {{"Auto Association to the Access Point failed"}}},
        {"ScanFailed", WithFault("CWrapAutoAssociate::StartDriverScan=0x80004005"), PELK_SCAN_NOT_STARTED,
         {{"Could not scan for wireless networks"}}},
        {"StoreFailed", WithFault("CWrapProfiles::Add=0x80040012"), PELK_PROFILE_STORE_FAILED,
         {{"Failed to open profile storage repository"}}},
        {"NetworkNotFound", pelktest::kBrandAdapter, PELK_NETWORK_NOT_FOUND,
         {{"Access Point not found. Please check your serial number and try again"}}},
        {"ActivateFailed", WithFault("CWrapProfile::CommitToDriver=0x80004005"), PELK_COMMIT_FAILED,
         {{"Could not activate profile"}}},
        {"SaveFailed", WithFault("CWrapProfile::SaveProfile=0x80004005"), PELK_SAVE_FAILED,
         {{"Could not save profile"}}},
        {"SupplicantNotLoaded", std::string(pelktest::kBrandAdapter) + "SupplicantLoaded=0\n" + pelktest::kGatewayWep,
         PELK_SUPPLICANT_NOT_LOADED, {{"Wireless driver supplicant not loaded!"}}},
        {"SupplicantDisabled", std::string(pelktest::kBrandAdapter) + "WzcRunning=1\n" + pelktest::kGatewayWep,
         PELK_WZC_MANAGES_ADAPTER, {{"Wireless driver supplicant is disabled!"}}},
        {"NameRefusedIsGeneral", WithFault("CWrapProfiles::Add=0x80070057"), PELK_PROFILE_NAME_REFUSED,
         {{kConfigurationFailedText}}},
        // A PELK that cannot start reads as -1.
        {"PelkMissingIsGeneral", kGatewayWorld, -1, {{kConfigurationFailedText}}, "PELK.exe"},
        // PELK configures the network all the same; what failed is the install.
        {"ClientManagerSetupMissing", kGatewayWorld, PELK_CLIENT_MANAGER_NOT_INSTALLED,
         {{kConfiguredText}, {kInstallFailedText, "warning"}}, "CMR\\Setup.exe", true},
    };
}

// folder_ is built once in SetUpTestSuite and deleted in TearDownTestSuite, so every parameter
// runs in the same wizard folder.
class LintoraOutcome : public ::testing::TestWithParam<Outcome> {
protected:
    static void SetUpTestSuite() { folder_ = new wizardtest::WizardFolder; }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    static wizardtest::WizardFolder* folder_;
};

wizardtest::WizardFolder* LintoraOutcome::folder_ = nullptr;

TEST_P(LintoraOutcome, ShowsItsMessageAndLetsTheUserTryAgain) {
    const Outcome& outcome = GetParam();
    // Set again for each parameter because the folder is shared.
    folder_->SetFamily(Family::Tarnu);
    bool beginEnabledAgain = false;
    int showings = 0;
    // Joins the folder and the relative path, or stays empty when no file is to be moved.
    const std::string gone = outcome.goneAtBegin ? folder_->Dir() / outcome.goneAtBegin : "";
    const std::string goneAway = gone + ".away";
    auto typeThenCancel = wizardtest::TypeEachThenCancel({{"123456789012", "0123456789",
                                                           [&] {
                                                               // Runs just before Begin, so the world and any
                                                               // missing file affect only the configuration run,
                                                               // after detection and the first install have already
                                                               // used them.
                                                               folder_->Pelk().SetWorld(outcome.world);
                                                               if (outcome.goneAtBegin)
                                                                   MoveFileA(gone.c_str(), goneAway.c_str());
                                                           },
                                                           nullptr}});
    wizardtest::Answers answers;
    answers.keyDialog = [&](const wizardtest::Seen& seen) {
        // The dialog's second showing comes after the run's boxes, and there Begin must be enabled
        // again before the dialog is cancelled.
        if (showings++ == 1) beginEnabledAgain = wizardtest::WaitForBeginEnabled(seen.hwnd);
        typeThenCancel(seen);
    };
    const auto run = wizardtest::RunWizard(*folder_, "", "win2k", answers, 300000);
    // Put back before the asserts, so later parameters find the file even when this one fails.
    if (outcome.goneAtBegin) MoveFileA(goneAway.c_str(), gone.c_str());
    ASSERT_TRUE(run.ended);
    std::vector<std::string> expected = {"gateway", "key dialog"};
    for (const Box& box : outcome.boxes) expected.push_back(box.text);
    expected.push_back("key dialog");
    // The log must end with the run's exit-code line and, when the network was configured, the
    // declined restart.
    std::vector<std::string> expectedLog = {"Configure Wireless Exit Code = " + std::to_string(outcome.exitCode)};
    if (outcome.configured) {
        expected.push_back(kRestartToFinishText);
        expectedLog.push_back("user chose not to reboot");
    }
    EXPECT_EQ(run.Sequence(), expected);
    // Asserted so that seen[2 + i] stays in range. The first two entries are the gateway and the
    // first key dialog.
    ASSERT_EQ(run.seen.size(), expected.size());
    for (size_t i = 0; i < outcome.boxes.size(); ++i) {
        EXPECT_EQ(run.seen[2 + i].caption, kWizardCaption);
        EXPECT_STREQ(wizardtest::BoxIconName(run.seen[2 + i].icon), outcome.boxes[i].icon) << outcome.boxes[i].text;
    }
    EXPECT_TRUE(beginEnabledAgain);
    const auto log = wizardtest::LintoraLogLines();
    ASSERT_GE(log.size(), expectedLog.size());
    // Only the log's tail is compared, so lines from earlier runs do not count.
    EXPECT_EQ(std::vector<std::string>(log.end() - static_cast<std::ptrdiff_t>(expectedLog.size()), log.end()),
              expectedLog);
}

INSTANTIATE_TEST_SUITE_P(Codes, LintoraOutcome, ::testing::ValuesIn(Outcomes()),
                         [](const ::testing::TestParamInfo<Outcome>& info) { return std::string(info.param.name); });

}  // namespace
