// Switch-off of the Windows wireless configuration service before an adapter
// is configured.
#pragma once

// Whether a successful switch-off is noted in the debug log: the setup wizard
// notes it, the console agents do not.
enum class WirelessZeroConfigLog {
    WriteLine,
    None,
};

// Stops the service "wzcsvc" and sets its start type to disabled. Returns 1
// when the start type was set, 0 when the service control manager or the
// service could not be opened or the configuration could not be changed.
int DisableWirelessZeroConfig(WirelessZeroConfigLog log);
