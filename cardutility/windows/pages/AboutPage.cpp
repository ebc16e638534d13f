/*
 * Fills the About page with the adapter's board, firmware and driver texts each time the page is
 * activated or the sheet posts an adapter or WZC state change. RefreshVersions attaches a driver
 * interface of the page's own to the adapter. ReadVersions then runs three queries, and each
 * failed query turns only its own text into the unreadable text. UpdateData then writes all five
 * texts to the controls. The two formatters split the packed version DWORD differently.
 */
#include "AboutPage.h"

#include <TarnuResourceIds.h>

#include <cstdio>

#include "CardUtilityMessages.h"
#include "VendorText.h"

namespace {

// For example, ByteOf(0x01020304, 8) is 0x03 and ByteOf(0x01020304, 24) is 0x01.
unsigned ByteOf(DWORD value, int shift) { return (value >> shift) & 0xFFu; }

// "2.03.04.01" for 0x01020304: the highest byte comes last.
std::string FormatFirmwareVersion(DWORD version) {
    char text[32];
    // %02u pads the last three fields to two digits, so a byte of 3 shows as "03" while the first
    // field stays unpadded.
    std::snprintf(text, sizeof text, "%u.%02u.%02u.%02u", ByteOf(version, 16), ByteOf(version, 8),
                  ByteOf(version, 0), ByteOf(version, 24));
    return text;
}

// "3.10.5" for 0x01030A05: the highest byte is not shown.
std::string FormatDriverVersion(DWORD version) {
    char text[32];
    std::snprintf(text, sizeof text, "%u.%u.%u", ByteOf(version, 16), ByteOf(version, 8), ByteOf(version, 0));
    return text;
}

}  // namespace

CNolvaroAboutPropertyPage::CNolvaroAboutPropertyPage()
    : CPropertyPage(IDD_ABOUT), m_rightsText(zwf::LoadString(IDS_RIGHTS_LINE)) {}

void CNolvaroAboutPropertyPage::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, IDC_ABOUT_BOARD_VALUE, m_boardText);
    DDX_Text(dx, IDC_ABOUT_FIRMWARE_VALUE, m_firmwareVersionText);
    DDX_Text(dx, IDC_ABOUT_MANAGER_VALUE, m_utilityVersionText);
    DDX_Text(dx, IDC_ABOUT_DRIVER_VALUE, m_driverVersionText);
    DDX_Text(dx, IDC_ABOUT_RIGHTS, m_rightsText);
    DDX_Control(dx, IDC_ABOUT_LOGO, m_logo);
}

BOOL CNolvaroAboutPropertyPage::OnSetActive() {
    RefreshVersions();
    return TRUE;
}

LRESULT CNolvaroAboutPropertyPage::OnAdapterChanged(WPARAM, LPARAM) {
    // Both notifications go through the same path as activation, so the texts follow a new or
    // unbound adapter.
    OnSetActive();
    return 0;
}

void CNolvaroAboutPropertyPage::RefreshVersions() {
    CWrapDriverInterface driver;  // the page's own, for this read only
    if (!m_adapter) {
        // Without an adapter, the three adapter texts become the unreadable text; the utility
        // version and the rights line are unchanged.
        m_boardText = m_firmwareVersionText = m_driverVersionText = zwf::LoadString(IDS_UNREADABLE_VALUE);
    } else {
        try {
            // An adapter that cannot be attached keeps what the fields showed before.
            if (driver.Attach(m_adapter) == 0) ReadVersions(driver);
        } catch (const TarnuApiException&) {
            // An exception replaces all three texts, including those ReadVersions had already set
            // before it threw.
            m_boardText = m_firmwareVersionText = m_driverVersionText = zwf::LoadString(IDS_UNREADABLE_VALUE);
        }
    }
    // This runs on every path, so the controls always show the texts as they stand after this
    // refresh.
    UpdateData(FALSE);
}

void CNolvaroAboutPropertyPage::ReadVersions(CWrapDriverInterface& driver) {
    const std::string unreadable = zwf::LoadString(IDS_UNREADABLE_VALUE);
    DWORD firmware = 0;
    m_firmwareVersionText = driver.GetFwVersion(&firmware) == 0 ? FormatFirmwareVersion(firmware) : unreadable;
    DWORD version = 0;
    m_driverVersionText = driver.GetGenVendorDriverVersion(&version) == 0 ? FormatDriverVersion(version) : unreadable;
    char description[kVendorTextSize] = {};
    // The buffer starts zero-filled, and TextFromBuffer is given the buffer's size, so a
    // description that fills the buffer is still bounded.
    m_boardText = m_adapter->GetDriverDescription(description, sizeof description) == 0
                      ? TextFromBuffer(description, sizeof description)
                      : unreadable;
}

const zwf::MessageMap& CNolvaroAboutPropertyPage::Handlers() {
    using P = CNolvaroAboutPropertyPage;
    // Both messages map to the same handler, so an adapter change and a WZC state change each
    // re-read the versions.
    static const zwf::MessageMap map = zwf::MessageMap::Derived<P, CPropertyPage>({
        zwf::OnMessage(WM_APP_ADAPTER_CHANGED, &P::OnAdapterChanged),
        zwf::OnMessage(WM_APP_WZC_STATE_CHANGED, &P::OnAdapterChanged),
    });
    return map;
}
