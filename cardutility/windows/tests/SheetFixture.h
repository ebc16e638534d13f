// An in-process main property sheet on the vendor stand-in, with every request to the
// shell's notification area recorded.
#pragma once

#include <TestSupport.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "NolvaroPropertySheet.h"

namespace cardtest {

struct ShellCall {
    DWORD message;
    UINT flags;
    HICON icon;
    std::string tip;
    std::string info;
    std::string infoTitle;
    DWORD state;
    DWORD stateMask;
};

constexpr char kConnectionName[] = "Wireless Network Connection 2";

struct WorldOptions {
    int rssi = -50;
    std::string ssid = "HomeNet";
    std::string adapterExtra;  // lines added to the adapter's section, e.g. "State=8\n"
    bool networks = true;
};

class SheetFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // A world with one adapter and, unless told otherwise, the network it has a profile for.
    void WriteWorld(const WorldOptions& options);
    // A sheet bound to the world's adapter (or to none), its window made.
    void MakeSheet(bool withAdapter = true);
    void DeleteSheet();
    // Associates through the sheet's own association object and waits for the callback.
    void Connect();
    // What the sheet's one-second timer does; MakeSheet stopped the timer itself.
    void Poll();
    // Handles what the sheet posted to itself and its pages, and no timer message: on a
    // busy machine a pump can last long enough for the pages' one-second timers to tick.
    void HandlePostedMessages();

    const ShellCall* LastCall(DWORD message, UINT flag) const;
    // How often the vendor library's journal names the call.
    int JournalCount(const std::string& call) const;
    size_t ScanEntryCount();
    // Whether the 20-second networks-available timer is running.
    bool NetworksTimerRunning();
    void StopNetworksTimer();
    std::vector<ShellCall> Balloons() const;
    static std::vector<ShellCall>& Calls();

    zwtest::TempDir dir_;
    CWrapNetAdapters adapters_;
    CWrapNetAdapter adapter_;
    CWrapDriverInterface driver_;
    std::unique_ptr<CNolvaroPropertySheet> sheet_;

private:
    static BOOL Record(DWORD message, NOTIFYICONDATAA* data);
};

// The ids of the popup's items, top to bottom (0 for a separator).
std::vector<UINT> MenuItems(CMenu& popup);

}  // namespace cardtest
