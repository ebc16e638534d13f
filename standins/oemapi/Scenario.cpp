/*
 * Reads scenario settings from the INI file named by WAZRV_SCENARIO, looking the variable up again
 * on every call. When the variable is unset, or holds a path of MAX_PATH characters or more, every
 * read returns its default. Strings are capped at 1023 characters.
 */
#include "Scenario.h"

#include <windows.h>

namespace oemapi {

std::string ScenarioPath() {
    char path[MAX_PATH] = "";
    DWORD length = GetEnvironmentVariableA("WAZRV_SCENARIO", path, sizeof path);
    if (length == 0 || length >= sizeof path) return "";
    return path;
}

int ScenarioInt(const char* section, const char* key, int defaultValue) {
    std::string path = ScenarioPath();
    if (path.empty()) return defaultValue;
    return static_cast<int>(GetPrivateProfileIntA(section, key, defaultValue, path.c_str()));
}

std::string ScenarioString(const char* section, const char* key) {
    std::string path = ScenarioPath();
    if (path.empty()) return "";
    char value[1024] = "";
    GetPrivateProfileStringA(section, key, "", value, sizeof value, path.c_str());
    return value;
}

}  // namespace oemapi
