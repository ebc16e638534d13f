/*
 * Manages a "wzcsvc" service in the test's prefix. Install first removes any earlier one, creates
 * the service through sc.exe, then starts it through the service control manager and polls until
 * it runs. ServiceHandle closes each manager or service handle when it leaves scope, also on early
 * returns. The current state comes from the control manager, while the start type comes from the
 * service's registry key.
 */
#include "ServiceFixtures.h"

#include "TestSupport.h"

namespace zwtest {

namespace {

constexpr char kWirelessServiceName[] = "wzcsvc";

// Owns one SC_HANDLE and closes it on destruction; a null handle is allowed and left alone.
// Copying is deleted, so it cannot be closed twice.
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

bool RunSc(const std::string& arguments) {
    const ProcessResult result = RunProgram("sc.exe " + arguments);
    // Success needs both an end within the limit and exit code 0 from sc.
    return result.finished && result.exitCode == 0;
}

}  // namespace

bool InstallWirelessZeroConfigService() {
    RemoveWirelessZeroConfigService();
    // The inner quotes keep a folder with blanks one image path.
    const std::string image = "\"\\\"" + ExeDirectory() + "\\wzcsvc.exe\\\"\"";
    // sc expects a blank after "binpath=" and "start=", which is why they are separate words here.
    if (!RunSc(std::string("create ") + kWirelessServiceName + " binpath= " + image + " start= auto")) {
        return false;
    }
    const ServiceHandle manager(OpenSCManagerA(nullptr, nullptr, SC_MANAGER_ALL_ACCESS));
    const ServiceHandle service(
        manager.get() ? OpenServiceA(manager.get(), kWirelessServiceName, SERVICE_ALL_ACCESS) : nullptr);
    if (!service.get() || !StartServiceA(service.get(), 0, nullptr)) return false;
    return WaitForServiceState(kWirelessServiceName, SERVICE_RUNNING);
}

void RemoveWirelessZeroConfigService() {
    const ServiceHandle manager(OpenSCManagerA(nullptr, nullptr, SC_MANAGER_ALL_ACCESS));
    if (!manager.get()) return;
    const ServiceHandle service(OpenServiceA(manager.get(), kWirelessServiceName, SERVICE_ALL_ACCESS));
    if (!service.get()) return;
    SERVICE_STATUS status{};
    // It only waits for the stop when the service accepted it. It deletes the service either way.
    if (ControlService(service.get(), SERVICE_CONTROL_STOP, &status)) {
        WaitForServiceState(kWirelessServiceName, SERVICE_STOPPED);
    }
    DeleteService(service.get());
}

std::optional<DWORD> ServiceCurrentState(const std::string& serviceName) {
    const ServiceHandle manager(OpenSCManagerA(nullptr, nullptr, SC_MANAGER_CONNECT));
    if (!manager.get()) return std::nullopt;
    const ServiceHandle service(OpenServiceA(manager.get(), serviceName.c_str(), SERVICE_QUERY_STATUS));
    SERVICE_STATUS status{};
    if (!service.get() || !QueryServiceStatus(service.get(), &status)) return std::nullopt;
    return status.dwCurrentState;
}

bool WaitForServiceState(const std::string& serviceName, DWORD state, DWORD timeoutMs) {
    // A missing service gives nullopt, which never equals the state, so polling goes on until the
    // limit.
    return WaitUntil([&] { return ServiceCurrentState(serviceName) == state; }, timeoutMs);
}

std::optional<DWORD> ServiceStartType(const std::string& serviceName) {
    return ReadRegDword(HKEY_LOCAL_MACHINE, "SYSTEM\\CurrentControlSet\\Services\\" + serviceName, "Start");
}

}  // namespace zwtest
