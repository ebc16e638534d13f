// The sheet's Link Status, Diagnostics and About pages in-process on the vendor
// stand-in: a world of one adapter and one network, the call journal, a fake IP Helper.
#pragma once

#include <string>

#include "SheetFixture.h"

namespace cardtest {

constexpr char kAdapterMac[] = "00:a0:c9:12:34:56";

// Lines added to the default world, e.g. PageWorld().Adapter("State=8\n").Faults("...").
struct PageWorld {
    PageWorld& Adapter(const std::string& lines) { return Add(adapterLines, lines); }
    PageWorld& Network(const std::string& lines) { return Add(networkLines, lines); }
    PageWorld& Profile(const std::string& lines) { return Add(profileLines, lines); }
    PageWorld& Faults(const std::string& lines) { return Add(faultLines, lines); }
    PageWorld& OutOfRange() {
        networkInRange = false;
        return *this;
    }

    std::string adapterLines;
    std::string networkLines;
    std::string profileLines;
    std::string faultLines;  // the [Faults] section
    bool networkInRange = true;

private:
    PageWorld& Add(std::string& to, const std::string& lines) {
        to += lines;
        return *this;
    }
};

// What the fake IP Helper reports for the stand-in's adapter; null address: no adapter.
struct FakeAddress {
    const char* current = nullptr;  // the current-address record, null for none
    const char* listed = nullptr;   // the first entry of the address list
    const char* dhcpServer = "192.168.1.1";
};

class PageFixture : public SheetFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh store and the world, read again at the next library call.
    void WritePageWorld(const PageWorld& world);
    void SetFakeAddress(const FakeAddress& address);
    // Waits until the driver reports the link state.
    void WaitForMediaState(int state);

    void Show(CPropertyPage& page) { ASSERT_TRUE(sheet_->SetActivePage(&page)); }
    static std::string Text(const CWnd& page, int id) { return page.GetDlgItemText(id); }
    // Journal lines so far that hold the text, e.g. "Class::Method(" or "Class::".
    size_t JournalCount(const std::string& call) const;
};

}  // namespace cardtest
