#include "StandInWorld.h"

#include <fstream>
#include <sstream>

StandInWorld::StandInWorld(std::string folder) : folder_(std::move(folder)) {}

void StandInWorld::Write(const std::string& ini) const {
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // variable points at it. Binary mode keeps the text byte for byte.
    std::ofstream(WorldPath(), std::ios::binary | std::ios::trunc) << ini;
    SetEnvironmentVariableA("TARNUAPI_WORLD", WorldPath().c_str());
}

std::vector<std::string> StandInWorld::JournalCalls(const std::string& prefix) const {
    std::vector<std::string> calls;
    std::ifstream journal(JournalPath());
    std::string line;
    // A journal that was never written gives no lines, so the answer is then empty.
    while (std::getline(journal, line)) {
        if (line.compare(0, prefix.size(), prefix) == 0) calls.push_back(line);
    }
    return calls;
}

// The event is auto-reset and starts unsignalled, so each callback releases one wait.
AttachedAdapter::AttachedAdapter() : listChanged_(CreateEventA(nullptr, FALSE, FALSE, nullptr)) {}

AttachedAdapter::~AttachedAdapter() {
    // Deregistration comes first; once it returns no new callback starts, so the event it sets can
    // then be closed.
    if (registered_) association.DeregisterBssidListChangeEvent(this);
    CloseHandle(listChanged_);
}

bool AttachedAdapter::Attach() {
    int count = 0;
    adapters.Refresh();
    if (adapters.Count(&count) != 0 || count < 1) return false;
    if (adapters.Item(0, &adapter) != 0) return false;
    driver.Attach(&adapter);
    int attached = 0;
    if (association.AttachToNetAdapter(&adapter, &attached) != 0 || attached == 0) return false;
    // The binding is filled even when registration fails; Attach then answers false.
    registered_ = association.RegisterBssidListChangeEvent(OnBssidListChanged, this) == 0;
    binding.association = &association;
    binding.adapter = &adapter;
    binding.driver = &driver;
    return registered_;
}

bool AttachedAdapter::ScanAndWait(DWORD timeoutMs) {
    // The event is cleared before the scan, so a signal left from an earlier list change cannot
    // end this wait early.
    ResetEvent(listChanged_);
    int started = 0;
    if (association.StartDriverScan(&started) != 0 || started == 0) return false;
    // Answers false on a timeout as well as on a failed start.
    return WaitForSingleObject(listChanged_, timeoutMs) == WAIT_OBJECT_0;
}

void CALLBACK AttachedAdapter::OnBssidListChanged(void* context, LONG) {
    SetEvent(static_cast<AttachedAdapter*>(context)->listChanged_);
}

std::string NetworkSection(const std::string& label, const std::string& ssid, const std::string& bssid,
                           const std::string& extraLines) {
    std::ostringstream section;
    section << "[Network:" << label << "]\nSsid=" << ssid << "\nBssid=" << bssid << "\n" << extraLines;
    return section.str();
}
