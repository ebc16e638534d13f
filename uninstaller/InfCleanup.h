// The INF files Windows keeps for a removed adapter, and their deletion. The
// NT family notes the INF folder's files when the Uninstall page opens and
// deletes those that list a removed adapter; Windows 9x notes one path per
// listed adapter and deletes them all after the removals.
#pragma once

#include <string>
#include <vector>

// The lower-case names of the *.inf files now in windowsFolder\Inf, each once,
// in the folder search's order; empty when the folder cannot be searched.
std::vector<std::string> InfFolderFileNames(const std::string& windowsFolder);

// Deletes each noted file of windowsFolder\inf whose [DEVICELIST] names the
// hardware id (upper-cased). An empty id deletes nothing. Names whose files are
// gone stay noted and are skipped later.
void DeleteInfFilesListing(const std::string& hardwareId, const std::vector<std::string>& infNames,
                       const std::string& windowsFolder);

// The Windows 9x clean-up: deletes every noted path (a folder deletes nothing).
void DeleteNotedInfFiles(const std::vector<std::string>& infPaths);
