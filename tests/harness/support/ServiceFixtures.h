// Services of the test's own Wine prefix, for tests of programs that stop and
// disable the wireless configuration service.
#pragma once

#include <windows.h>

#include "TestSupport.h"

#include <optional>
#include <string>

namespace zwtest {

// Registers the stand-in wzcsvc.exe from the test's folder as the service
// "wzcsvc" (`sc create`, automatic start) and starts it. True once it runs.
// The test target must depend on the `wzcsvc` target.
bool InstallWirelessZeroConfigService();

// Stops and deletes the service "wzcsvc" when it exists.
void RemoveWirelessZeroConfigService();

// The service's state from the service control manager (SERVICE_RUNNING,
// SERVICE_STOPPED, ...); empty when there is no such service.
std::optional<DWORD> ServiceCurrentState(const std::string& serviceName);

// Polls until the service is in the state; false at the time limit.
bool WaitForServiceState(const std::string& serviceName, DWORD state, DWORD timeoutMs = kHungProgramMs);

// The service's start type, read from its registry key's Start value
// (SERVICE_AUTO_START, SERVICE_DISABLED, ...).
std::optional<DWORD> ServiceStartType(const std::string& serviceName);

}  // namespace zwtest
