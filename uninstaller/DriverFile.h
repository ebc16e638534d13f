// The driver file of a network adapter, named by its class sub-key's DeviceVxDs.
#pragma once

#include <string>

// The path of the driver file of the first adapter whose MatchingDeviceId begins
// with the hardware id: the system folder (its "Drivers" folder on Windows 2000
// and XP) and DeviceVxDs. The path stays empty when no adapter matches or
// DeviceVxDs is not a plain file name, so nothing outside the driver folder can
// be named. True when an adapter matched.
bool FindDriverFile(const std::string& hardwareId, std::string& path);
