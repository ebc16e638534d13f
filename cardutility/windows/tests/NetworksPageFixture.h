// The Wireless Networks page inside an in-process main property sheet on the vendor
// stand-in, with helpers that read its lists and the stored preferred list back.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "SheetFixture.h"

namespace cardtest {

// One row of a list: its text and picture.
struct ListRow {
    std::string text;
    int image;
    bool operator==(const ListRow& other) const { return text == other.text && image == other.image; }
};
std::ostream& operator<<(std::ostream& out, const ListRow& row);

using zwtest::WaitUntil;

class NetworksPageFixture : public SheetFixture {
protected:
    // A world with adapter {A}, its networks, stored profiles and preferred list given
    // as sections of the stand-in's world file; the call journal is kept.
    void WriteNetworksWorld(const std::string& sections, const std::string& adapterLines = "");
    CNolvaroWirelessNetworksPropertyPage& Page() { return sheet_->m_wirelessNetworksPage; }

    static std::vector<ListRow> Rows(const CListCtrl& list);
    // The stored preferred list as "profile|SSID|priority|valid", in stored order.
    std::vector<std::string> StoredPreferred();
    // Stored profiles as "name|SSID", in store order.
    std::vector<std::string> StoredProfiles();
    int JournalCount(const std::string& call) const;

    void Press(int id);
    void SelectRow(CListCtrl& list, int row);
    // The stand-in's network joined by the adapter, or empty.
    std::string ConnectedSsid();
    void SaveShot(const std::string& name);
};

}  // namespace cardtest
