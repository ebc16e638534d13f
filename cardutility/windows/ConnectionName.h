// The adapter's network-connection name, shown in the sheet's title and balloons.
#pragma once

#include <string>

#include "TarnuApi.h"

// The connection name from the network adapter class key; the driver description
// only when that key cannot be opened; else empty, also when the library raises.
std::string GetConnectionName(CWrapNetAdapter* adapter);
