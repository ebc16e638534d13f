// Every exit code of the agent, reached by running it against a scenario.
#include <gtest/gtest.h>

#include "PelkRunFixture.h"

using namespace pelktest;

namespace {

// A full wizard line with the client manager install skipped. It ends 0 in the normal gateway
// world, so a case that uses it ends on the code of whichever step its world or Windows version
// makes fail.
const char kWizardConfigure[] =
    "-ssid \"123456789012\" -enckey \"0123456789\" -active \"1\" -cminstalltype \"102\" "
    "-userprovided \"1\" -skipcminstall 1";

// One run of the agent: its command line, the scenario set as the folder's world, the Windows
// version the run is given, and the exit code it must end with.
struct ExitCase {
    const char* what;
    std::string words;
    std::string world;
    // Passed to Run as given. Only ServiceNotDisabledOnXp uses winxp, and with the same words and
    // world as Configured it ends 3007 instead of 0.
    const char* windowsVersion;
    DWORD expected;
};

// Prints the case's name with its command line, so a failure message shows which words were run.
void PrintTo(const ExitCase& c, std::ostream* out) { *out << c.what << ": " << c.words; }

// Builds a world with the brand adapter and the gateway's WEP network, then a [Faults] section
// with one fault line, written as Method=code. With no fault, each case here that uses the line
// would end 0, so the expected code comes from the faulted call alone.
std::string WithFault(const std::string& fault) {
    // The newline is added here, so callers pass the fault line without one.
    return std::string(kBrandAdapter) + kGatewayWep + "[Faults]\n" + fault + "\n";
}

// The world of a normal run: the brand adapter, with the gateway's network there to be found.
const std::string kGatewayWorld = std::string(kBrandAdapter) + kGatewayWep;

class PelkExitCodeTest : public testing::TestWithParam<ExitCase> {};

TEST_P(PelkExitCodeTest, EndsWithTheCodeOfTheFailingStep) {
    // Each case gets a PelkFolder of its own, so no world or store is shared between cases.
    PelkFolder folder;
    folder.SetWorld(GetParam().world);
    // Run gives an optional code that is empty when the run cannot be started, so a run that never
    // starts fails here rather than matching any expected value.
    EXPECT_EQ(folder.Run(GetParam().words, GetParam().windowsVersion), GetParam().expected);
}

// The codes in 3001 to 3008 come from the words, the platform and the install: 3001 for too few
// words, 3005 for an eleven-digit serial with a bad key, 3006 for a twelve-digit serial with a
// lower-case key. The codes from 4001 up come from adapter and library steps. The cases show that
// a faulted Add ends 4004 with 0x80040012 but 4005 with any other code tried, and a refused WEP or
// WPA key ends 4009, the same as a failed save.
INSTANTIATE_TEST_SUITE_P(
    Codes, PelkExitCodeTest,
    testing::Values(
        ExitCase{"NoWordsIsUsage", "", kGatewayWorld, "win2k", 3001},
        ExitCase{"OneWordIsUsage", "-cardpres", kGatewayWorld, "win2k", 3001},
        ExitCase{"CardPresent", "-cardpres 1", kGatewayWorld, "win2k", 0},
        ExitCase{"CardPresentSkipsTheCredentialCheck", "-cardpres 1 -userprovided 1 -ssid 1", kGatewayWorld, "win2k", 0},
        ExitCase{"NoCardPresent", "-cardpres 1", "", "win2k", 4001},
        ExitCase{"OtherMakersCardOnly", "-cardpres 1",
                 "[Adapter:other]\nVendorDescription=Other Wireless Adapter\n", "win2k", 4001},
        ExitCase{"OtherMakersCardListedFirst", "-cardpres 1",
                 std::string("[Adapter:other]\nVendorDescription=Other Wireless Adapter\n") + kBrandAdapter, "win2k",
                 0},
        ExitCase{"BrandCardWhoseDriverDoesNotAttach", "-cardpres 1",
                 WithFault("CWrapDriverInterface::Attach=0x80004005"), "win2k", 4001},
        ExitCase{"BrandCardAfterOneWhoseDriverDoesNotAttach", "-cardpres 1",
                 std::string(kBrandAdapter) + "[Adapter:second]\nVendorDescription=zarvo wireless adapter\n" +
                     "[Faults]\nCWrapDriverInterface::Attach=0x80004005@1\n",
                 "win2k", 0},
        ExitCase{"OnlyCmWithSkippedInstallConfiguresWithoutTheCredentialCheck",
                 "-onlycm 1 -skipcminstall 1 -ssid ZARVO012 -enckey 0123456789 -userprovided 1", kGatewayWorld, "win2k",
                 0},
        // Read as a configure run of the network without a name, which no scan finds.
        ExitCase{"CapitalisedOptionIsNotTheOption", "-CARDPRES 1", kGatewayWorld, "win2k", 4007},
        ExitCase{"ElevenDigitSerialAndBadKey",
                 "-ssid 12345678901 -enckey xyz -userprovided 1 -skipcminstall 1", kGatewayWorld, "win2k", 3005},
        ExitCase{"LowerCaseKey",
                 "-ssid 123456789012 -enckey abcdef0123 -userprovided 1 -skipcminstall 1", kGatewayWorld, "win2k", 3006},
        ExitCase{"ServiceNotDisabledOnXp", kWizardConfigure, kGatewayWorld, "winxp", 3007},
        ExitCase{"NoClientManagerSetup", "-onlycm 1", kGatewayWorld, "win2k", 3008},
        // The folder ships no CMR: the configure step's own failure outranks the install's.
        ExitCase{"ConfigureFailsAfterNoClientManagerSetup",
                 "-ssid \"123456789012\" -enckey \"0123456789\" -active \"1\" -cminstalltype \"102\" "
                 "-userprovided \"1\"",
                 kBrandAdapter, "win2k", 4007},
        ExitCase{"NoAdapterToConfigure", kWizardConfigure, "", "win2k", 4001},
        ExitCase{"NoAdapterAfterSkippedInstall", "-onlycm 1 -skipcminstall 1 -ssid ZARVO012", "", "win2k", 4001},
        ExitCase{"AdapterCountFails", "-cardpres 1", WithFault("CWrapNetAdapters::Count=0x80004005"), "win2k", 4001},
        ExitCase{"AttachFailsAfterRepair", kWizardConfigure,
                 WithFault("CWrapAutoAssociate::AttachToNetAdapter=0x80004005"), "win2k", 4002},
        ExitCase{"ScanDoesNotStart", kWizardConfigure, WithFault("CWrapAutoAssociate::StartDriverScan=0x80004005"),
                 "win2k", 4003},
        ExitCase{"StoreCannotBeWritten", kWizardConfigure, WithFault("CWrapProfiles::Add=0x80040012"), "win2k", 4004},
        ExitCase{"StoreCannotBeCounted", kWizardConfigure, WithFault("CWrapProfiles::Count=0x80004005"), "win2k", 4004},
        ExitCase{"NameRefused", kWizardConfigure, WithFault("CWrapProfiles::Add=0x80070057"), "win2k", 4005},
        ExitCase{"AddFailsOtherwise", kWizardConfigure, WithFault("CWrapProfiles::Add=0x80004005"), "win2k", 4005},
        ExitCase{"NetworkNotInRange", kWizardConfigure, kBrandAdapter, "win2k", 4007},
        ExitCase{"DriverRefusesProfile", kWizardConfigure, WithFault("CWrapProfile::CommitToDriver=0x80004005"),
                 "win2k", 4008},
        ExitCase{"ProfileNotSaved", kWizardConfigure, WithFault("CWrapProfile::SaveProfile=0x80004005"), "win2k", 4009},
        ExitCase{"WepKeyRefused", kWizardConfigure, WithFault("CWrapProfile::SetWEPKey=0x80070057"), "win2k", 4009},
        ExitCase{"WpaKeyRefused", "-ssid OfficeWPA -enckey wpa-secret-1 -skipcminstall 1",
                 std::string(kBrandAdapter) + kOfficeWpa + "[Faults]\nCWrapProfile::SetWPAPSK=0x80070057\n", "win2k",
                 4009},
        // An empty name matches neither a nameless network nor one whose name cannot be read.
        ExitCase{"EmptyNameMatchesNoNamelessNetwork", "-ssid \"\" -enckey 0123456789 -skipcminstall 1",
                 std::string(kBrandAdapter) + "[Network:nameless]\nSsid=\nBssid=02:00:00:00:00:09\n", "win2k", 4007},
        ExitCase{"EmptyNameMatchesNoUnreadableName", "-ssid \"\" -enckey 0123456789 -skipcminstall 1",
                 WithFault("CWrapAutoAssociate::GetSSID=0x80004005"), "win2k", 4007},
        ExitCase{"SupplicantNotLoaded", kWizardConfigure,
                 std::string(kBrandAdapter) + "SupplicantLoaded=0\n" + kGatewayWep, "win2k", 4010},
        ExitCase{"WindowsServiceManagesAdapter", kWizardConfigure,
                 std::string(kBrandAdapter) + "WzcRunning=1\n" + kGatewayWep, "win2k", 4011},
        ExitCase{"Configured", kWizardConfigure, kGatewayWorld, "win2k", 0}),
    [](const testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.what); });

}  // namespace
