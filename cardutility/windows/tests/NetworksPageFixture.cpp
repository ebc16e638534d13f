/*
 * Helpers for tests of the Wireless Networks page. They write the world file, read list rows and
 * what the wrapper classes have stored, count calls in the journal, and drive the page by sending
 * it window messages. Every helper works on the fixture's shared members: `dir_` holds the world
 * file and the journal, `adapter_` and `driver_` are what the library queries go through, and
 * `sheet_` is the sheet that `Page()` and `SaveShot` use.
 */
#include "NetworksPageFixture.h"

#include <fstream>

#include "CardUtilityMessages.h"

namespace cardtest {

// Prints a row in gtest failure messages as the quoted text followed by its image index.
std::ostream& operator<<(std::ostream& out, const ListRow& row) {
    return out << '"' << row.text << "\" image " << row.image;
}

void NetworksPageFixture::WriteNetworksWorld(const std::string& sections, const std::string& adapterLines) {
    // The stand-in reloads (and seeds an emptied store again) only when the text changed.
    static int worlds = 0;
    // `++worlds` gives each call a different leading comment line, so two calls with the same
    // sections still produce different text; the counter is shared by every test in the process.
    EXPECT_TRUE(dir_.WriteFile("World.ini", "; world " + std::to_string(++worlds) +
                                    "\n[World]\nScanDelayMs=50\nJournal=journal.txt\n"
                                "[Adapter:{A}]\nRegString=0001\nDriverDescription=Card A\n" +
                                    adapterLines + sections));
}

// Reads text from column 0 and the image index from a separate `LVM_GETITEMA` with `LVIF_IMAGE`,
// because the text getter does not return the image.
std::vector<ListRow> NetworksPageFixture::Rows(const CListCtrl& list) {
    std::vector<ListRow> rows;
    for (int i = 0; i < list.GetItemCount(); ++i) {
        // Zero-initialised so that, if the message fails, the row's image reads as 0.
        LVITEMA item{};
        item.mask = LVIF_IMAGE;
        item.iItem = i;
        list.SendMessage(LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
        rows.push_back({list.GetItemText(i, 0), item.iImage});
    }
    return rows;
}

// Uses a fresh association attached to `adapter_`, so it returns what is in storage rather than
// what the page holds; a failed attach gives an empty list.
std::vector<std::string> NetworksPageFixture::StoredPreferred() {
    CWrapAutoAssociate association;
    int attached = 0;
    std::vector<std::string> items;
    if (association.AttachToNetAdapter(&adapter_, &attached) != 0) return items;
    int loaded = 0;
    int count = 0;
    // Loads from storage before counting; the count and items then come from what was just loaded.
    association.LoadPreferredListFromStorage(&loaded);
    association.GetPreferredListCount(&count);
    for (int i = 0; i < count; ++i) {
        char name[260] = {};
        char ssid[260] = {};
        int priority = 0;
        int valid = 0;
        // An item whose read fails is left out, so later items move up one place in the result.
        if (association.GetPreferredItem(i, name, sizeof name, ssid, sizeof ssid, &priority, &valid) != 0) continue;
        items.push_back(std::string(name) + "|" + ssid + "|" + std::to_string(priority) + "|" +
                        std::to_string(valid));
    }
    return items;
}

// Each name and SSID buffer starts zeroed, so a getter that writes nothing yields an empty field,
// for example "|HomeNet".
std::vector<std::string> NetworksPageFixture::StoredProfiles() {
    CWrapProfiles profiles;
    int count = 0;
    std::vector<std::string> names;
    profiles.Count(&count);
    for (int i = 0; i < count; ++i) {
        CWrapProfile profile;
        char name[260] = {};
        char ssid[260] = {};
        if (profiles.Item(i, &profile) != 0) continue;
        profile.GetProfileName(name, sizeof name);
        profile.GetSSID(ssid, sizeof ssid);
        names.push_back(std::string(name) + "|" + ssid);
    }
    return names;
}

// `rfind` from position 0 is a prefix test on each line: "A::Join" counts "A::Join(x)" but not
// "A::JoinEx(" or "B(A::Join(". A missing journal gives 0.
int NetworksPageFixture::JournalCount(const std::string& call) const {
    std::ifstream journal(dir_ / "journal.txt");
    int count = 0;
    for (std::string line; std::getline(journal, line);) {
        if (line.rfind(call + "(", 0) == 0) ++count;
    }
    return count;
}

// Sends the click straight to the page, the same `WM_COMMAND` a real click produces, and handles
// it before returning.
void NetworksPageFixture::Press(int id) {
    CWnd* button = Page().GetDlgItem(id);
    Page().SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button->m_hWnd));
}

void NetworksPageFixture::SelectRow(CListCtrl& list, int row) {
    // Item -1 clears selection and focus on every row first, so at most one row ends up selected;
    // a negative row leaves none.
    list.SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    if (row >= 0) list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

std::string NetworksPageFixture::ConnectedSsid() {
    // `status` starts at 1, so a failed query returns an empty string; only a status of 0 goes on
    // to read the SSID.
    int status = 1;
    char ssid[260] = {};
    if (driver_.GetGenMediaConnectStatus(&status) != 0 || status != 0) return {};
    driver_.GetDot11SSID(ssid, sizeof ssid);
    return ssid;
}

void NetworksPageFixture::SaveShot(const std::string& name) {
    zwtest::SaveScreenshot(zwtest::ExeDirectory() + "\\" + name + ".bmp", sheet_->m_hWnd);
}

}  // namespace cardtest
