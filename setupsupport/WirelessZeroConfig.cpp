#include "WirelessZeroConfig.h"

#include "DebugLogFile.h"

#include <windows.h>

#include <SystemFunction.h>

namespace {

// The service control manager is the NT family's alone: its functions are looked
// up, so that the programs still start on Windows 9x. Not every program imports
// their library, so it is loaded here, and held while they are in use.
struct ServiceFunctions {
    ServiceFunctions() = default;
    ServiceFunctions(const ServiceFunctions&) = delete;
    ServiceFunctions& operator=(const ServiceFunctions&) = delete;
    ~ServiceFunctions() {
        if (library) FreeLibrary(library);
    }

    // First, so that the look-ups below find it loaded.
    const HMODULE library = LoadLibraryA("advapi32.dll");
    const decltype(&::OpenSCManagerA) openManager = Find<decltype(openManager)>("OpenSCManagerA");
    const decltype(&::OpenServiceA) openService = Find<decltype(openService)>("OpenServiceA");
    const decltype(&::ControlService) control = Find<decltype(control)>("ControlService");
    const decltype(&::ChangeServiceConfigA) changeConfig = Find<decltype(changeConfig)>("ChangeServiceConfigA");
    const decltype(&::CloseServiceHandle) close = Find<decltype(close)>("CloseServiceHandle");

    bool Complete() const { return openManager && openService && control && changeConfig && close; }

    template <typename Function>
    Function Find(const char* name) const {
        return library ? zwf::FindFunction<Function>(library, name) : nullptr;
    }
};

class ServiceHandle {
public:
    ServiceHandle(const ServiceFunctions& functions, SC_HANDLE handle) : functions_(functions), handle_(handle) {}
    ServiceHandle(const ServiceHandle&) = delete;
    ServiceHandle& operator=(const ServiceHandle&) = delete;
    ~ServiceHandle() {
        if (handle_) functions_.close(handle_);
    }
    SC_HANDLE get() const { return handle_; }

private:
    const ServiceFunctions& functions_;
    SC_HANDLE handle_;
};

}  // namespace

int DisableWirelessZeroConfig(WirelessZeroConfigLog log) {
    const ServiceFunctions services;
    if (!services.Complete()) return 0;
    const ServiceHandle manager(services, services.openManager(nullptr, nullptr, SC_MANAGER_ALL_ACCESS));
    if (!manager.get()) return 0;
    const ServiceHandle service(services, services.openService(manager.get(), "wzcsvc", SERVICE_ALL_ACCESS));
    if (!service.get()) return 0;

    // A service that is already stopped refuses the control; disabling it is what counts.
    SERVICE_STATUS status{};
    services.control(service.get(), SERVICE_CONTROL_STOP, &status);

    if (!services.changeConfig(service.get(), SERVICE_NO_CHANGE, SERVICE_DISABLED, SERVICE_NO_CHANGE, nullptr,
                               nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)) {
        return 0;
    }
    if (log == WirelessZeroConfigLog::WriteLine) DebugLog("disabled wireless zero config\n");
    return 1;
}
