// CWrapServerMaintenance and CWrapAuthentication: the Windows wireless service and
// the 802.1X supplicant as the world and the store describe them.
#include "Internal.h"

CWrapServerMaintenance::CWrapServerMaintenance() : m_impl(nullptr) {}
CWrapServerMaintenance::~CWrapServerMaintenance() = default;

namespace {

// Shared by DisableWZC and EnableWZC: inside RunCall under the caller's method name, it resolves
// the adapter and fails with TARNU_E_NOT_ATTACHED when the id is empty. It then stores the value
// as the adapter's WzcRunning flag and maps a Win32 failure to an HRESULT.
TARNU_STATUS WriteWzcFlag(const char* method, CWrapNetAdapter* adapter, DWORD running) {
    return RunCall(method, FormatArguments(adapter), [&]() -> TARNU_STATUS {
        std::string id = PresentAdapterId(adapter);
        if (id.empty()) return TARNU_E_NOT_ATTACHED;
        LONG status = Runtime::Get().store().WriteAdapterFlag(id, "WzcRunning", running);
        return status == ERROR_SUCCESS ? S_OK : HRESULT_FROM_WIN32(status);
    });
}

}  // namespace

TARNU_STATUS CWrapServerMaintenance::IsWZCRunning(CWrapNetAdapter* adapter, int* running) {
    return RunCall("CWrapServerMaintenance::IsWZCRunning", FormatArguments(adapter, running), [&]() -> TARNU_STATUS {
        std::string id = PresentAdapterId(adapter);
        if (id.empty()) return TARNU_E_NOT_ATTACHED;
        Runtime& runtime = Runtime::Get();
        // A flag that DisableWZC or EnableWZC stored outlives the world's initial state.
        DWORD fallback = runtime.world().FindAdapter(id)->wzcRunning ? 1 : 0;
        // For example, when the world starts the service running but DisableWZC has stored 0, the
        // result is 0.
        return Put(running, runtime.store().ReadAdapterFlag(id, "WzcRunning").value_or(fallback));
    });
}

TARNU_STATUS CWrapServerMaintenance::DisableWZC(CWrapNetAdapter* adapter) {
    return WriteWzcFlag("CWrapServerMaintenance::DisableWZC", adapter, 0);
}

TARNU_STATUS CWrapServerMaintenance::EnableWZC(CWrapNetAdapter* adapter) {
    return WriteWzcFlag("CWrapServerMaintenance::EnableWZC", adapter, 1);
}

CWrapAuthentication::CWrapAuthentication() : m_impl(nullptr) {}
CWrapAuthentication::~CWrapAuthentication() = default;

TARNU_STATUS CWrapAuthentication::GetIsMHSupplicantEnabled(CWrapNetAdapter* adapter, int* enabled) {
    return RunCall("CWrapAuthentication::GetIsMHSupplicantEnabled", FormatArguments(adapter, enabled),
                   [&]() -> TARNU_STATUS {
                       std::string id = PresentAdapterId(adapter);
                       if (id.empty()) return TARNU_E_NOT_ATTACHED;
                       // Read only from the world, never from the store, so nothing in this file
                       // changes it.
                       return Put(enabled, Runtime::Get().world().FindAdapter(id)->supplicantEnabled ? 1 : 0);
                   });
}

TARNU_STATUS CWrapAuthentication::GetIsMHSupplicantLoaded(int* loaded) {
    return RunCall("CWrapAuthentication::GetIsMHSupplicantLoaded", FormatArguments(loaded), [&] {
        bool any = false;
        // Takes no adapter: the result is 1 when any adapter in the world has supplicantLoaded,
        // and 0 when none has or the world lists no adapters.
        for (const auto& adapter : Runtime::Get().world().adapters) any = any || adapter.supplicantLoaded;
        return Put(loaded, any ? 1 : 0);
    });
}
