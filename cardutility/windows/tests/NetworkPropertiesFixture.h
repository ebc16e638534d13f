// The network properties sheet and the key dialogs in-process, on the vendor
// stand-in, with helpers to read their lists and the profile writes they make.
#pragma once

#include <TestSupport.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "StandInWorld.h"
#include "StoredProfile.h"
#include "networkproperties/WirelessNetworkPropertiesDialog.h"

namespace cardtest {

// The application's name as the card utility sets it at start-up.
inline const char kTestApplicationName[] = "Card Utility Under Test";

// The texts of a combo box's items, and of its selected item ("" for none).
std::vector<std::string> ComboItems(HWND dialog, int id);
std::string ComboSelection(HWND dialog, int id);
// The index of the item with this text, -1 when there is none.
int ComboIndex(HWND dialog, int id, const std::string& text);
bool IsMasked(HWND dialog, int id);
unsigned TextLimit(HWND dialog, int id);

// A dialog closed by the shutdown message while one of its warnings is up and nobody
// answers it.
struct ClosedDuringWarning {
    INT_PTR result = 0;
    std::vector<std::string> boxes;  // the texts of the boxes shown
    bool allStepsRun = false;
    int unexpectedWindows = 0;  // a box left waiting for a person counts here
};
// Types the texts, runs `act` and presses OK; the first box shown gets the close message
// posted to the dialog.
ClosedDuringWarning CloseWhileWarningShows(CDialog& dialog, const std::vector<std::pair<int, std::string>>& texts,
                                           const std::function<void(HWND dialog)>& act = {});

class DialogFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;
};

class NetworkPropertiesFixture : public DialogFixture {
protected:
    void SetUp() override;

    // One adapter (highest encryption 6: it supports AES) and the sections given:
    // networks in range, stored profiles; faults are lines of the [Faults] section.
    void WriteWorld(const std::string& sections, int highestEncryption = 6, const std::string& adapterLines = "",
                    const std::string& faults = "");
    void WriteWorldWithoutAdapter();
    // Attaches to the world's adapter and takes its list of networks in range.
    void Attach();
    // A sheet bound to the adapter (or to the binding given), for the network named
    // (locked) or for a new one (empty).
    std::unique_ptr<CWirelessNetworkPropertiesDialog> MakeSheet(const std::string& ssid,
                                                                AdapterBinding* binding = nullptr);
    // Binds profile to the stored profile of this name, adding it when it is not there.
    void BindProfile(const std::string& name, CWrapProfile& profile);
    // The sheet shows the stored profile.
    void ShowStored(CWirelessNetworkPropertiesDialog& sheet, CWrapProfile& profile);

    // Pictures for people: runs the dialog, saves it as <shotsFolder>\<name>.bmp and cancels it.
    void ShootAndCancel(CDialog& dialog, const std::string& name);
    std::string shotsFolder;

    // Journal lines "SetSSID(\"x\")" of the profile setters since the last mark.
    std::vector<std::string> ProfileWritesSinceMark();
    void MarkJournal();

    zwtest::TempDir folder_;
    StandInWorld world_{folder_.Path()};
    AttachedAdapter adapter_;

private:
    size_t journalMark_ = 0;
};

// "[Network:<label>]" of a network in range with the extra lines given.
std::string Network(const std::string& ssid, const std::string& lines);

// WPA elements with pre-shared key management: TKIP, or AES (CCMP) as the pairwise cipher.
constexpr char kWpaPskTkipElement[] =
    "IEs=dd 18 00 50 f2 01 01 00 00 50 f2 02 01 00 00 50 f2 02 01 00 00 50 f2 02 00 00\n";
constexpr char kWpaPskAesElement[] =
    "IEs=dd 18 00 50 f2 01 01 00 00 50 f2 04 01 00 00 50 f2 04 01 00 00 50 f2 02 00 00\n";
// WPA with 802.1X key management and TKIP.
constexpr char kWpaTkipElement[] =
    "IEs=dd 18 00 50 f2 01 01 00 00 50 f2 02 01 00 00 50 f2 02 01 00 00 50 f2 01 00 00\n";

}  // namespace cardtest
