#include "WirelessZeroConfig.h"

#include "DebugLogFile.h"

#include <windows.h>

namespace {

class ServiceHandle {
public:
    explicit ServiceHandle(SC_HANDLE handle) : handle_(handle) {}
    ServiceHandle(const ServiceHandle&) = delete;
    ServiceHandle& operator=(const ServiceHandle&) = delete;
    ~ServiceHandle() {
        if (handle_) CloseServiceHandle(handle_);
    }
    SC_HANDLE get() const { return handle_; }

private:
    SC_HANDLE handle_;
};

}  // namespace

int DisableWirelessZeroConfig(WirelessZeroConfigLog log) {
    const ServiceHandle manager(OpenSCManagerA(nullptr, nullptr, SC_MANAGER_ALL_ACCESS));
    if (!manager.get()) return 0;
    const ServiceHandle service(OpenServiceA(manager.get(), "wzcsvc", SERVICE_ALL_ACCESS));
    if (!service.get()) return 0;

    // A service that is already stopped refuses the control; disabling it is what counts.
    SERVICE_STATUS status{};
    ControlService(service.get(), SERVICE_CONTROL_STOP, &status);

    if (!ChangeServiceConfigA(service.get(), SERVICE_NO_CHANGE, SERVICE_DISABLED, SERVICE_NO_CHANGE,
                              nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)) {
        return 0;
    }
    if (log == WirelessZeroConfigLog::WriteLine) DebugLog("disabled wireless zero config\n");
    return 1;
}
