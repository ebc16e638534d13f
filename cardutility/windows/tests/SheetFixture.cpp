/*
 * Builds the property sheet under test and records its tray calls. Once per suite, it loads the
 * resource library, routes notify-icon calls to Record and writes the connection name into the
 * registry. Before each test, it deletes a registry tree, writes a default World.ini, points
 * TARNUAPI_WORLD at it and empties the recorded calls. MakeSheet then binds and creates the sheet.
 * Poll, HandlePostedMessages and the timer helpers let tests do what the sheet's timers would, and
 * LastCall and Balloons search the record.
 */
#include "SheetFixture.h"

#include <TarnuResourceIds.h>

#include "CardUtilityMessages.h"
#include "ShellNotifyIcon.h"

namespace cardtest {

namespace {
constexpr char kAdapterClassKey[] =
    "SYSTEM\\CurrentControlSet\\Control\\Network\\{4D36E972-E325-11CE-BFC1-08002BE10318}\\{A}\\Connection";
}

// A function-local static shared by every test and by the static Record; SetUp clears it.
std::vector<ShellCall>& SheetFixture::Calls() {
    static std::vector<ShellCall> calls;
    return calls;
}

// Copies the fields as they are at the call and answers TRUE, so the sheet sees every request
// succeed.
BOOL SheetFixture::Record(DWORD message, NOTIFYICONDATAA* data) {
    Calls().push_back({message, data->uFlags, data->hIcon, data->szTip, data->szInfo, data->szInfoTitle,
                       data->dwState, data->dwStateMask});
    return TRUE;
}

void SheetFixture::SetUpTestSuite() {
    // A static local, so the library is loaded once per process even if the suite setup runs
    // again.
    static HMODULE resources = LoadLibraryA("TARNUEUI.dll");
    AfxSetResourceHandle(resources);
    ReplaceShellNotifyIcon(&Record);
    zwtest::WriteRegString(HKEY_LOCAL_MACHINE, kAdapterClassKey, "Name", kConnectionName);
}

void SheetFixture::SetUp() {
    zwtest::DeleteRegTree(HKEY_LOCAL_MACHINE, "SOFTWARE\\TarnuApi");
    // Default options; a test may call WriteWorld again before MakeSheet to change them.
    WriteWorld({});
    SetEnvironmentVariableA("TARNUAPI_WORLD", (dir_ / "World.ini").c_str());
    Calls().clear();
}

void SheetFixture::TearDown() {
    DeleteSheet();
}

void SheetFixture::WriteWorld(const WorldOptions& options) {
    // With default options this gives one network with SSID HomeNet at -50 and a profile and
    // preferred entry for the same SSID.
    std::string world = "[World]\nScanDelayMs=50\nJournal=journal.txt\n"
                        "[Adapter:{A}]\nRegString=0001\nDriverDescription=Card A\n" +
                        options.adapterExtra;
    if (options.networks) {
        world += "[Network:home]\nSsid=" + options.ssid + "\nBssid=00:1b:2c:00:00:01\nChannel=6\nRssi=" +
                 std::to_string(options.rssi) + "\nRates=82 84 8B 96\n";
    }
    // The profile and preferred entry are written even when networks is false.
    world += "[Profile:1]\nSSID=" + options.ssid + "\n[Preferred:{A}]\n1=1|" + options.ssid + "|1|1\n";
    EXPECT_TRUE(dir_.WriteFile("World.ini", world));
}

void SheetFixture::MakeSheet(bool withAdapter) {
    adapters_.Refresh();
    // A failed ASSERT here returns from MakeSheet only; the calling test continues with sheet_
    // possibly unset.
    ASSERT_EQ(adapters_.Item(0, &adapter_), 0);
    ASSERT_EQ(driver_.Attach(&adapter_), 0);
    sheet_ = std::make_unique<CNolvaroPropertySheet>(IDS_APPLICATION_NAME, nullptr, 0);
    if (withAdapter)
        sheet_->BindAdapter(&adapter_, &driver_);
    else
        sheet_->BindAdapter(nullptr, nullptr);
    ASSERT_TRUE(sheet_->Create(nullptr));
    // Tests poll when they choose: a busy machine could let the sheet's own timer tick anywhere.
    sheet_->KillTimer(STATUS_POLL_TIMER);
    zwtest::PumpMessages(400);  // the first rebuild of the scan-result table
}

void SheetFixture::DeleteSheet() {
    sheet_.reset();
    zwtest::PumpMessages(50);
}

void SheetFixture::Connect() {
    // Counted before associating, so only a balloon that comes after it satisfies the wait.
    const size_t balloons = Balloons().size();
    ASSERT_EQ(sheet_->m_binding.association->StartNewAssociation(), 0);
    ASSERT_TRUE(zwtest::WaitUntil([&] { return sheet_->IsConnected(); }));
    // The media-state callback tells it in a balloon, or in the rich tip where the shell has none.
    ASSERT_TRUE(zwtest::WaitUntil(
        [&] { return Balloons().size() > balloons || sheet_->m_trayIcon.RichTip().IsShown(); }));
}

void SheetFixture::Poll() {
    sheet_->SendMessage(WM_TIMER, STATUS_POLL_TIMER, 0);
}

// WM_APP through 0xBFFF excludes WM_TIMER, so no timer tick is handled here.
void SheetFixture::HandlePostedMessages() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, WM_APP, 0xBFFF, PM_REMOVE)) DispatchMessageA(&msg);
}

int SheetFixture::JournalCount(const std::string& call) const {
    const std::string journal = dir_.ReadFile("journal.txt").value_or("");
    int count = 0;
    // Restarting at at + 1 counts overlapping matches: "aa" in "aaa" counts 2.
    for (size_t at = journal.find(call); at != std::string::npos; at = journal.find(call, at + 1)) ++count;
    return count;
}

size_t SheetFixture::ScanEntryCount() {
    // An unobtainable lock reads as an empty table.
    if (!sheet_->m_scanResults.Lock()) return 0;
    const size_t count = sheet_->m_scanResults.GetEntries().size();
    sheet_->m_scanResults.Unlock();
    return count;
}

bool SheetFixture::NetworksTimerRunning() {
    // KillTimer answers whether there was one; start it again so nothing changes.
    if (!::KillTimer(sheet_->m_hWnd, NETWORKS_AVAILABLE_TIMER)) return false;
    // Restarted with its full interval, so its countdown starts over.
    sheet_->SetTimer(NETWORKS_AVAILABLE_TIMER, kNetworksAvailableMs);
    return true;
}

void SheetFixture::StopNetworksTimer() {
    ::KillTimer(sheet_->m_hWnd, NETWORKS_AVAILABLE_TIMER);
}

const ShellCall* SheetFixture::LastCall(DWORD message, UINT flag) const {
    for (auto it = Calls().rbegin(); it != Calls().rend(); ++it) {
        // Newest first; flag is a mask, and any shared bit matches.
        if (it->message == message && (it->flags & flag)) return &*it;
    }
    return nullptr;
}

std::vector<ShellCall> SheetFixture::Balloons() const {
    std::vector<ShellCall> balloons;
    for (const ShellCall& call : Calls()) {
        if (call.message == NIM_MODIFY && (call.flags & NIF_INFO)) balloons.push_back(call);
    }
    return balloons;
}

std::vector<UINT> MenuItems(CMenu& popup) {
    std::vector<UINT> items;
    for (int i = 0; i < popup.GetMenuItemCount(); ++i) {
        UINT id = popup.GetMenuItemID(i);
        // GetMenuItemID gives -1 for a separator or a submenu; both become 0.
        items.push_back(id == static_cast<UINT>(-1) ? 0 : id);
    }
    return items;
}

}  // namespace cardtest
