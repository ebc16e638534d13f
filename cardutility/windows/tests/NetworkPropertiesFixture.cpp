/*
 * Supports the network properties tests with four pieces: a test application object, helpers that
 * read combo boxes and edit controls of a running dialog, a driver that closes a dialog while its
 * warning box is up, and a fixture for the sheet. A test usually calls WriteWorld, then Attach and
 * MakeSheet, then optionally BindProfile and ShowStored, and then runs the sheet modally with
 * zwtest::ModalDriver steps queued before DoModal. MarkJournal records how many journal lines
 * exist, so ProfileWritesSinceMark returns only the profile setter calls that come after it, each
 * cut down to the call itself.
 */
#include "NetworkPropertiesFixture.h"

#include <ModalDriver.h>
#include <TarnuResourceIds.h>

#include <cstdio>

#include "CardUtilityMessages.h"

namespace cardtest {

namespace {

// MFC dialogs need an application object, and the global instance below is constructed during
// static initialization with the test application's name.
class TestApplication : public CWinApp {
public:
    TestApplication() : CWinApp(kTestApplicationName) {}
};
TestApplication g_application;

// Cuts a journal line down to the text between the first "::" and the last " = ". A line such as
// "CWrapProfile::SetTxRate(0) = 0" becomes "SetTxRate(0)".
std::string CallOf(const std::string& journalLine) {
    const size_t start = journalLine.find("::") + 2;
    const size_t end = journalLine.rfind(" = ");
    // A line without " = ", or one whose " = " comes before the call starts, would give an empty
    // or reversed range, so the line is returned whole.
    if (end == std::string::npos || end < start) return journalLine;
    return std::string(journalLine.begin() + static_cast<std::ptrdiff_t>(start),
                       journalLine.begin() + static_cast<std::ptrdiff_t>(end));
}

}  // namespace

// Both steps are queued before DoModal, which blocks until the dialog ends. The first step fills
// the controls, runs act and presses OK. The second step handles the warning box: it records the
// box's static texts and posts the close message to the dialog instead of answering the box, so
// the outcome shows how the dialog ends with the box still up.
ClosedDuringWarning CloseWhileWarningShows(CDialog& dialog, const std::vector<std::pair<int, std::string>>& texts,
                                           const std::function<void(HWND dialog)>& act) {
    ClosedDuringWarning outcome;
    HWND dialogWindow = nullptr;
    zwtest::ModalDriver driver;
    driver
        .Then([&](zwtest::ModalWindow& w) {
            // Kept for the second step, which is handed the box and must post to the dialog behind
            // it.
            dialogWindow = w.Handle();
            for (const auto& [id, text] : texts) w.SetText(id, text);
            if (act) act(w.Handle());
            w.Press(IDOK);
        })
        // The warning may take a tick or two to show on a loaded machine.
        .ThenWhenReady([&](zwtest::ModalWindow& box) {
            // A window that is not a message box is not recorded, and nothing is posted for it.
            if (!box.IsMessageBox()) return false;
            outcome.boxes.push_back(box.StaticTexts());
            // PostMessageA only queues the message, so the dialog picks it up from its own message
            // loop while the box is still open.
            PostMessageA(dialogWindow, WM_APP_CLOSE_DIALOGS, 0, 0);
            return true;
        });
    outcome.result = dialog.DoModal();
    // Read after DoModal returns. Steps that never ran, or windows that no step handled, show that
    // the dialog ended too early or left a box behind.
    outcome.allStepsRun = driver.AllStepsRun();
    outcome.unexpectedWindows = driver.UnexpectedWindows();
    return outcome;
}

// Reads the items in list order through CB_GETLBTEXT into a fixed 256-byte buffer. A combo box
// with no items gives an empty vector.
std::vector<std::string> ComboItems(HWND dialog, int id) {
    HWND combo = GetDlgItem(dialog, id);
    std::vector<std::string> items;
    const int count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char text[256] = "";
        SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        items.push_back(text);
    }
    return items;
}

std::string ComboSelection(HWND dialog, int id) {
    // CB_GETCURSEL returns a negative value when nothing is selected, and that becomes the empty
    // string. Otherwise the whole list is read again and the selected text is taken by its index.
    const int selected = static_cast<int>(SendDlgItemMessageA(dialog, id, CB_GETCURSEL, 0, 0));
    return selected < 0 ? std::string() : ComboItems(dialog, id).at(static_cast<size_t>(selected));
}

// When two items have the same text, the first one wins.
int ComboIndex(HWND dialog, int id, const std::string& text) {
    const std::vector<std::string> items = ComboItems(dialog, id);
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i] == text) return static_cast<int>(i);
    }
    return -1;
}

// Tests only the ES_PASSWORD style bit of the control.
bool IsMasked(HWND dialog, int id) {
    return (GetWindowLongA(GetDlgItem(dialog, id), GWL_STYLE) & ES_PASSWORD) != 0;
}

// Returns the edit control's current limit on text length; TextLimit on the SSID box is expected
// to give 32.
unsigned TextLimit(HWND dialog, int id) {
    return static_cast<unsigned>(SendDlgItemMessageA(dialog, id, EM_GETLIMITTEXT, 0, 0));
}

// The static keeps the first handle, so the DLL is loaded once per process. It then becomes MFC's
// resource handle, from which the dialog templates and the IDS_ strings are taken.
void DialogFixture::SetUpTestSuite() {
    static HMODULE resources = LoadLibraryA("TARNUEUI.dll");
    AfxSetResourceHandle(resources);
}

void DialogFixture::SetUp() {
    // Each test runs with US English as the thread locale, and TearDown sets the same locale again
    // so whatever runs next starts from it too.
    SetThreadLocale(MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT));
}

void DialogFixture::TearDown() {
    SetThreadLocale(MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT));
}

void NetworkPropertiesFixture::SetUp() {
    DialogFixture::SetUp();
    // Clears state under this registry key that an earlier test left behind, before the test
    // writes its world.
    zwtest::DeleteRegTree(HKEY_LOCAL_MACHINE, "SOFTWARE\\TarnuApi");
}

// Builds the world INI in a fixed order: the [World] section, one adapter section with channels 1,
// 6 and 11 and the encryption level given, then adapterLines, then the caller's sections.
// adapterLines fall inside the adapter section only because they follow it directly, so sections
// must begin with their own headers. A [Faults] section is added only when faults is not empty.
void NetworkPropertiesFixture::WriteWorld(const std::string& sections, int highestEncryption,
                                          const std::string& adapterLines, const std::string& faults) {
    std::string ini = "[World]\nJournal=journal.txt\nScanDelayMs=50\n"
                      "[Adapter:{A}]\nRegString=0001\nDriverDescription=Card A\nChannels=1,6,11\n"
                      "HighestEncryption=" +
                      std::to_string(highestEncryption) + "\n" + adapterLines + sections;
    if (!faults.empty()) ini += "[Faults]\n" + faults;
    world_.Write(ini);
}

// A world with no adapter section at all, for a test whose adapter disappears while the sheet is
// open.
void NetworkPropertiesFixture::WriteWorldWithoutAdapter() {
    world_.Write("[World]\nJournal=journal.txt\n");
}

// A failed ASSERT here returns only from this helper, so the calling test goes on after the
// failure is reported. The number of networks fetched is not checked.
void NetworkPropertiesFixture::Attach() {
    ASSERT_TRUE(adapter_.Attach());
    int fetched = 0;
    ASSERT_EQ(adapter_.association.GetDriverScanList(&fetched), 0);
}

std::unique_ptr<CWirelessNetworkPropertiesDialog> NetworkPropertiesFixture::MakeSheet(const std::string& ssid,
                                                                                      AdapterBinding* binding) {
    // A nonempty SSID is locked, so the page opens for that network and its SSID box is disabled.
    // An empty SSID leaves the box enabled for a new network. The fixture's adapter binding is
    // used unless another binding is passed in.
    auto sheet = std::make_unique<CWirelessNetworkPropertiesDialog>(IDS_NETWORK_PROPERTIES, nullptr, 0);
    sheet->SetAdapterBinding(binding != nullptr ? binding : &adapter_.binding);
    sheet->associationPage.ssid = ssid;
    sheet->associationPage.ssidLocked = !ssid.empty();
    return sheet;
}

// Item returns nonzero when no stored profile has this name, and only then is one added; the add
// itself must succeed.
void NetworkPropertiesFixture::BindProfile(const std::string& name, CWrapProfile& profile) {
    CWrapProfiles profiles;
    if (profiles.Item(name.c_str(), &profile) != 0) {
        ASSERT_EQ(profiles.Add(name.c_str(), &profile), 0);
    }
}

// Marks both pages as having a loaded profile, so the sheet opens from the stored values.
void NetworkPropertiesFixture::ShowStored(CWirelessNetworkPropertiesDialog& sheet, CWrapProfile& profile) {
    sheet.SetProfile(&profile);
    sheet.associationPage.profileLoaded = true;
    sheet.authenticationPage.profileLoaded = true;
}

void NetworkPropertiesFixture::ShootAndCancel(CDialog& dialog, const std::string& name) {
    // Pending messages are pumped first so the dialog has painted before the bitmap is saved.
    zwtest::ModalDriver driver;
    driver.Then([&](zwtest::ModalWindow& w) {
        zwtest::PumpMessages(200);
        zwtest::SaveScreenshot(shotsFolder + "\\" + name + ".bmp", w.Handle());
        w.Press(IDCANCEL);
    });
    dialog.DoModal();
}

void NetworkPropertiesFixture::MarkJournal() {
    // ProfileWritesSinceMark skips this many journal lines.
    journalMark_ = world_.JournalCalls("").size();
}

std::vector<std::string> NetworkPropertiesFixture::ProfileWritesSinceMark() {
    const std::vector<std::string> lines = world_.JournalCalls("");
    std::vector<std::string> writes;
    for (size_t i = journalMark_; i < lines.size(); ++i) {
        // rfind with position 0 is a prefix test, so only lines starting with "CWrapProfile::Set"
        // are kept, each reduced by CallOf.
        if (lines[i].rfind("CWrapProfile::Set", 0) == 0) writes.push_back(CallOf(lines[i]));
    }
    return writes;
}

// Each call takes the next number from a counter that lives for the whole process. That number
// gives the label "n<number>" and a BSSID ending in the number modulo 256, as two hex digits. For
// example, the 10th call gives label "n10" and a BSSID ending in "0a". Numbers keep rising from
// one test to the next in the same run.
std::string Network(const std::string& ssid, const std::string& lines) {
    static int made = 0;
    ++made;
    char label[16];
    char bssid[32];
    std::snprintf(label, sizeof label, "n%d", made);
    std::snprintf(bssid, sizeof bssid, "00:1b:2c:00:00:%02x", made % 256);
    return NetworkSection(label, ssid, bssid, lines);
}

}  // namespace cardtest
