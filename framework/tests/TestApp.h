// The application object of the framework's tests, and a message pump that
// routes keys the way the framework's own loops do.
#pragma once

#include <windows.h>

#include <functional>

#include "TestSupport.h"

namespace frameworktest {

inline const char kAppName[] = "Framework Test";

// How often the application object was asked for help.
int HelpRequests();

// Runs the thread's messages through the framework until `done` or the time-out.
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs = zwtest::kHungProgramMs);

}  // namespace frameworktest
