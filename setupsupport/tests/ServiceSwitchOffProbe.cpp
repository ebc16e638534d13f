// Switches the wireless configuration service off as the agents do, from a program
// that, like them on Windows, has not loaded the service functions' library. Exit code
// 0 when the switch-off succeeded, 1 when it failed, 2 when that library was loaded.
#include <windows.h>

#include "DebugLogFile.h"
#include "WirelessZeroConfig.h"

// The log's own code would bring in user32, which under Wine loads that library.
int DebugLog(const char*, ...) { return 0; }

int main() {
    if (GetModuleHandleA("advapi32.dll")) return 2;
    return DisableWirelessZeroConfig(WirelessZeroConfigLog::None) ? 0 : 1;
}
