// Reading an INF file's [DEVICELIST] section: which hardware ids it installs.
#pragma once

#include <string>

// True when the first [DEVICELIST] section of the INF file at path has a device
// line "name = first field, id" (optionally followed by a ";" comment) whose
// second field equals id, ignoring case. A missing id or an unreadable file
// lists nothing. Lines are read in chunks of at most 2,999 characters, so a
// longer line is taken as several lines.
bool InfListsDevice(const std::string& id, const std::string& path);
