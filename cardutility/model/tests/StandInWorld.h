// Scenario files for the stand-in vendor library, and one adapter bound to it the
// way a main property sheet binds its adapter.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "AdapterBinding.h"
#include "TestSupport.h"

// A world file in a folder of the caller's; Write makes the library use it.
class StandInWorld {
public:
    explicit StandInWorld(std::string folder);
    // Replaces the file's contents and points TARNUAPI_WORLD at it.
    void Write(const std::string& ini) const;
    // Journal lines of the given class and method prefix ("CWrapProfile::Set"), in order.
    std::vector<std::string> JournalCalls(const std::string& prefix) const;

    std::string WorldPath() const { return folder_ + "\\world.ini"; }
    std::string JournalPath() const { return folder_ + "\\journal.txt"; }

private:
    std::string folder_;
};

class AttachedAdapter {
public:
    AttachedAdapter();
    ~AttachedAdapter();
    AttachedAdapter(const AttachedAdapter&) = delete;
    AttachedAdapter& operator=(const AttachedAdapter&) = delete;

    // The first adapter of the world, with its driver interface and association.
    bool Attach();
    // Starts a driver scan and waits for the library's BSSID-list callback.
    bool ScanAndWait(DWORD timeoutMs = zwtest::kHungProgramMs);

    AdapterBinding binding;
    CWrapNetAdapters adapters;
    CWrapNetAdapter adapter;
    CWrapDriverInterface driver;
    CWrapAutoAssociate association;

private:
    static void CALLBACK OnBssidListChanged(void* context, LONG value);

    HANDLE listChanged_;
    bool registered_ = false;
};

// "[Network:<label>]" section text.
std::string NetworkSection(const std::string& label, const std::string& ssid, const std::string& bssid,
                           const std::string& extraLines = "");
