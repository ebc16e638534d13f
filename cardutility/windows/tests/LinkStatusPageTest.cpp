// The Link Status page: what it shows for each driver state, and its one-second poll.
#include <TarnuResourceIds.h>

#include <map>

#include "CardUtilityMessages.h"
#include "PageFixture.h"

using namespace cardtest;

namespace {

using LinkStatusPage = PageFixture;
using Fields = std::map<int, std::string>;

// Every value field with its label 1176, and the bar's position as a text.
constexpr int kSignalBarField = IDC_LINK_SIGNAL_BAR;
// The seventeen text fields Shown reads. The label is among them because its text changes with the
// network type.
constexpr int kFieldIds[] = {IDC_LINK_STATUS,     IDC_LINK_TYPE,       IDC_LINK_SSID,       IDC_LINK_BSSID_LABEL,
                             IDC_LINK_BSSID,      IDC_LINK_FREQUENCY,  IDC_LINK_AUTH_MODE,  IDC_LINK_ENCRYPTION,
                             IDC_LINK_SIGNAL,     IDC_LINK_NOISE,      IDC_LINK_SNR,        IDC_LINK_CLIENT_MAC,
                             IDC_LINK_CLIENT_IP,  IDC_LINK_PACKETS_TX, IDC_LINK_PACKETS_RX, IDC_LINK_RATE,
                             IDC_LINK_RATES};

// Snapshots the whole page into one map: each field's text plus the signal bar's position, read
// with PBM_GETPOS and turned into text, so a single EXPECT_EQ compares everything.
Fields Shown(CWnd& page) {
    Fields fields;
    for (int id : kFieldIds) fields[id] = page.GetDlgItemText(id);
    fields[kSignalBarField] = std::to_string(::SendMessageA(::GetDlgItem(page, kSignalBarField), PBM_GETPOS, 0, 0));
    return fields;
}

// The stand-in's HomeNet on channel 6 at -60 dBm over -95 dBm noise, joined openly.
const Fields kConnected = {
    {IDC_LINK_STATUS, "Associated"},
    {IDC_LINK_TYPE, "Infrastructure"},
    {IDC_LINK_SSID, "HomeNet"},
    {IDC_LINK_BSSID_LABEL, "AP MAC Address"},
    {IDC_LINK_BSSID, "00:1b:2c:00:00:01"},
    {IDC_LINK_FREQUENCY, "2.437 GHz (6)"},
    {IDC_LINK_AUTH_MODE, "Open"},
    {IDC_LINK_ENCRYPTION, "Disabled"},
    {kSignalBarField, "10"},
    {IDC_LINK_SIGNAL, "-60"},
    {IDC_LINK_NOISE, "-95"},
    {IDC_LINK_SNR, "35"},
    {IDC_LINK_CLIENT_MAC, kAdapterMac},
    {IDC_LINK_CLIENT_IP, "192.168.1.23"},
    {IDC_LINK_PACKETS_TX, "983"},
    {IDC_LINK_PACKETS_RX, "1520"},
    {IDC_LINK_RATE, "11.0 Mbps"},
    {IDC_LINK_RATES, "1(b), 2(b), 5.5(b), 11(b)"},
};

// Only the state text and what the page reads before it (name, MAC address).
Fields Unlinked(const std::string& state, const std::string& mac, const std::string& label = "") {
    // emplace keeps the bar and state already set and fills every other field with empty text. The
    // MAC address and label are then overwritten, the label empty unless given.
    Fields fields = {{kSignalBarField, std::string(1, '0')}, {IDC_LINK_STATUS, state}};
    for (int id : kFieldIds) fields.emplace(id, std::string());
    fields[IDC_LINK_CLIENT_MAC] = mac;
    fields[IDC_LINK_BSSID_LABEL] = label;
    return fields;
}

// Takes the fields by value, so a base such as kConnected stays unchanged.
Fields With(Fields fields, const Fields& changes) {
    for (const auto& [id, text] : changes) fields[id] = text;
    return fields;
}

// A failing noise or signal read also clears the SNR, which needs both. A failing MAC address also
// clears the IP. Counts past the signed 32-bit range print unsigned. An unlisted frequency such as
// 2450000 kHz shows channel 0, and unknown mode numbers show empty text.
TEST_F(LinkStatusPage, ShowsTheDriverValuesOfEachState) {
    struct Case {
        const char* name;
        PageWorld world;
        bool connect;
        Fields expected;
    };
    const Case cases[] = {
        {"connected", {}, true, kConnected},
        {"disconnected", {}, false, Unlinked("Disconnected", kAdapterMac)},
        {"counters above 2^31", PageWorld().Adapter("RxPackets=3000000000\nTxPackets=4294967295\n"), true,
         With(kConnected, {{IDC_LINK_PACKETS_RX, "3000000000"}, {IDC_LINK_PACKETS_TX, "4294967295"}})},
        {"failing noise", PageWorld().Faults("CWrapDriverInterface::GetDot11NoiseLevel=0x80004005\n"), true,
         With(kConnected, {{IDC_LINK_NOISE, ""}, {IDC_LINK_SNR, ""}})},
        {"failing signal", PageWorld().Faults("CWrapDriverInterface::GetDot11RSSI=0x80004005\n"), true,
         With(kConnected, {{IDC_LINK_SIGNAL, ""}, {IDC_LINK_SNR, ""}})},
        {"failing counter", PageWorld().Faults("CWrapDriverInterface::GetGenRxOK=0x80004005\n"), true,
         With(kConnected, {{IDC_LINK_PACKETS_RX, ""}})},
        // A state that cannot be read counts as disconnected: nothing after the MAC address.
        {"failing state", PageWorld().Faults("CWrapDriverInterface::GetAdapterState=0x80004005\n"), true,
         With(Unlinked("Card not present", kAdapterMac), {{IDC_LINK_SSID, "HomeNet"}})},
        {"failing MAC address", PageWorld().Faults("CWrapDriverInterface::GetDot3CurrentAddress=0x80004005\n"), true,
         With(kConnected, {{IDC_LINK_CLIENT_MAC, ""}, {IDC_LINK_CLIENT_IP, ""}})},
        // The label was read before the throw and is not part of what is cleared.
        {"throwing getter", PageWorld().Faults("CWrapDriverInterface::GetDot11WEPStatus=throw\n"), true,
         Unlinked("Device not connected.", "", "AP MAC Address")},
        {"ad hoc, outside the channel table",
         PageWorld().Network("Mode=adhoc\nFrequencyKhz=2450000\n").Profile("NetworkType=0\n"),
         true,
         With(kConnected, {{IDC_LINK_TYPE, "ad-hoc"},
                           {IDC_LINK_BSSID_LABEL, "Ad-Hoc Address"},
                           {IDC_LINK_FREQUENCY, "2.450 GHz (0)"}})},
        {"WPA-None without an encryption word", PageWorld().Network("AuthenticationMode=5\nWepStatus=3\n"), true,
         With(kConnected, {{IDC_LINK_AUTH_MODE, "WPA-None"}, {IDC_LINK_ENCRYPTION, ""}})},
        {"words of other modes", PageWorld().Network("AuthenticationMode=2\nWepStatus=7\n"), true,
         With(kConnected, {{IDC_LINK_AUTH_MODE, "Disabled"}, {IDC_LINK_ENCRYPTION, "WEP/TKIP/AES (No Keys)"}})},
        {"unknown modes", PageWorld().Network("AuthenticationMode=6\nWepStatus=8\n"), true,
         With(kConnected, {{IDC_LINK_AUTH_MODE, ""}, {IDC_LINK_ENCRYPTION, ""}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The world is written before the sheet is made, so the sheet reads it from its start.
        WritePageWorld(c.world);
        SetFakeAddress({"192.168.1.23"});
        MakeSheet();
        if (c.connect) Connect();
        Show(sheet_->m_linkStatusPage);
        EXPECT_EQ(Shown(sheet_->m_linkStatusPage), c.expected);
        // Deleting the sheet after each case keeps one case's state out of the next.
        DeleteSheet();
    }
}

// States 1, 2, 3 and 7 all read as Associated, and each other state has its own word. No Connect
// call is made, so the word comes from the state alone.
TEST_F(LinkStatusPage, StatesWithoutALinkShowTheirWords) {
    const std::pair<const char*, const char*> cases[] = {
        {"State=0\n", "Not Available"}, {"State=1\n", "Associated"},   {"State=2\n", "Associated"},
        {"State=3\n", "Associated"},    {"State=7\n", "Associated"},   {"State=4\n", "Scanning"},
        {"State=6\n", "Int Test Fail"}, {"State=8\n", "Radio disabled"}, {"State=9\n", "Card not present"},
    };
    for (const auto& [lines, word] : cases) {
        SCOPED_TRACE(lines);
        WritePageWorld(PageWorld().Adapter(lines));
        MakeSheet();
        Show(sheet_->m_linkStatusPage);
        EXPECT_EQ(Text(sheet_->m_linkStatusPage, IDC_LINK_STATUS), word);
        DeleteSheet();
    }
}

// Without an adapter the page shows only its not-connected text, and the unchanged journal count
// shows it made no driver call.
TEST_F(LinkStatusPage, WithoutAdapterItSaysDeviceNotConnectedAndAsksNothing) {
    MakeSheet(false);
    const size_t before = JournalCount("CWrapDriverInterface::");
    Show(sheet_->m_linkStatusPage);
    EXPECT_EQ(Shown(sheet_->m_linkStatusPage), Unlinked("Device not connected.", ""));
    EXPECT_EQ(JournalCount("CWrapDriverInterface::"), before);
}

// The page's timer is running exactly when it can be killed (it is set again at once).
bool PollRunning(CWnd& page) {
    if (!::KillTimer(page, LINK_STATUS_TIMER)) return false;
    ::SetTimer(page, LINK_STATUS_TIMER, 1000, nullptr);
    return true;
}

// One read of the link per refresh; the sheet's own poll never asks for the MAC address.
constexpr char kPageRead[] = "CWrapDriverInterface::GetDot3CurrentAddress(";

TEST_F(LinkStatusPage, PollsWhileActiveOneReadPerTick) {
    MakeSheet();
    Connect();
    CPropertyPage& page = sheet_->m_linkStatusPage;
    Show(page);
    EXPECT_TRUE(PollRunning(page));

    // Each WM_TIMER with the page's id must add exactly one MAC address read to the count.
    size_t reads = JournalCount(kPageRead);
    for (int tick = 0; tick < 3; ++tick) {
        page.SendMessage(WM_TIMER, LINK_STATUS_TIMER, 0);
        EXPECT_EQ(JournalCount(kPageRead), ++reads);
    }
    page.SendMessage(WM_TIMER, LINK_STATUS_TIMER + 1, 0);  // not the page's
    EXPECT_EQ(JournalCount(kPageRead), reads);

    // The link drops: the next tick shows it, and the label keeps the last type read.
    WritePageWorld(PageWorld().OutOfRange());
    // Waits until the disconnect is seen, so the next tick reads the dropped link.
    WaitForMediaState(TARNU_MEDIA_DISCONNECTED);
    page.SendMessage(WM_TIMER, LINK_STATUS_TIMER, 0);
    EXPECT_EQ(Shown(page), Unlinked("Disconnected", kAdapterMac, "AP MAC Address"));

    // Leaving for another page stops the timer.
    Show(sheet_->m_aboutPage);
    EXPECT_FALSE(PollRunning(page));
}

TEST_F(LinkStatusPage, AnAdapterOrZeroConfigChangeStartsThePollBehindAnotherPage) {
    MakeSheet();
    CPropertyPage& page = sheet_->m_linkStatusPage;
    Show(page);  // its window exists from now on
    Show(sheet_->m_diagnosticsPage);
    ASSERT_FALSE(PollRunning(page));

    // The sheet's first poll sees its adapter for the first time.
    size_t reads = JournalCount(kPageRead);
    // Poll followed by HandlePostedMessages lets the sheet's posted notice reach the page. The
    // timer starts and one read happens at once, while the diagnostics page stays active.
    Poll();
    HandlePostedMessages();
    EXPECT_TRUE(PollRunning(page));
    EXPECT_EQ(JournalCount(kPageRead), reads + 1);
    EXPECT_EQ(sheet_->GetActivePage(), &sheet_->m_diagnosticsPage);

    // It runs until the page is next left.
    Show(page);
    Show(sheet_->m_aboutPage);
    ASSERT_FALSE(PollRunning(page));

    // Enabling zero configuration must return 0. The next poll then counts as a change and starts
    // the page's poll again behind the about page.
    ASSERT_EQ(sheet_->m_serviceMaintenance.EnableWZC(&adapter_), 0);
    reads = JournalCount(kPageRead);
    Poll();
    HandlePostedMessages();
    EXPECT_TRUE(PollRunning(page));
    EXPECT_EQ(JournalCount(kPageRead), reads + 1);
}

TEST_F(LinkStatusPage, AfterTheSheetLosesItsAdapterTheNextTickAsksNothing) {
    MakeSheet();
    Connect();
    CPropertyPage& page = sheet_->m_linkStatusPage;
    Show(page);
    // Unbinding leaves the page with no adapter. The next tick shows the not-connected text, keeps
    // the last label and calls no driver getter.
    sheet_->BindAdapter(nullptr, nullptr);
    const size_t calls = JournalCount("CWrapDriverInterface::");
    page.SendMessage(WM_TIMER, LINK_STATUS_TIMER, 0);
    EXPECT_EQ(Shown(page), Unlinked("Device not connected.", "", "AP MAC Address"));
    EXPECT_EQ(JournalCount("CWrapDriverInterface::"), calls);
}

}  // namespace
