/*
 * Sets or removes the Windows version that Wine reports to one program, through a per-program key
 * under the current user's Wine AppDefaults.
 */
#include "TestSupport.h"

namespace zwtest {

namespace {
std::string AppDefaultsKey(const std::string& exeName) {
    return "Software\\Wine\\AppDefaults\\" + exeName;
}
}  // namespace

bool SetWindowsVersion(const std::string& exeName, const std::string& version) {
    return WriteRegString(HKEY_CURRENT_USER, AppDefaultsKey(exeName), "Version", version);
}

void ClearWindowsVersion(const std::string& exeName) {
    // Removes the program's whole key, not only its Version value.
    DeleteRegTree(HKEY_CURRENT_USER, AppDefaultsKey(exeName));
}

}  // namespace zwtest
