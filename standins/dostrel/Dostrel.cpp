// The device-removal library, simulated: DelDevice takes the network adapters
// whose MatchingDeviceId begins with the given id out of one class key, as the
// control file beside the library says, and answers what that file says.
#include <windows.h>
#include <shlwapi.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

HMODULE g_module = nullptr;

std::string BesideLibrary(const char* fileName) {
    char path[MAX_PATH];
    DWORD length = GetModuleFileNameA(g_module, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return fileName;
    std::string folder(path, length);
    folder.erase(folder.find_last_of('\\') + 1);
    return folder + fileName;
}

std::string ControlString(const char* section, const char* key, const char* fallback) {
    char value[1024];
    GetPrivateProfileStringA(section, key, fallback, value, sizeof value,
                             BesideLibrary("DostrelControl.ini").c_str());
    return value;
}

std::string Upper(std::string text) {
    CharUpperBuffA(text.data(), static_cast<DWORD>(text.size()));
    return text;
}

std::string ReadString(HKEY key, const char* name) {
    char value[1024];
    DWORD size = sizeof value - 1;
    DWORD type = 0;
    if (RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(value), &size) != ERROR_SUCCESS ||
        type != REG_SZ) {
        return "";
    }
    value[size] = '\0';
    return value;
}

// Names of the class key's sub-keys whose MatchingDeviceId begins with the id.
std::vector<std::string> MatchingSubkeys(const std::string& classKey, const std::string& id) {
    std::vector<std::string> names;
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, classKey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return names;
    char name[256];
    for (DWORD index = 0;; ++index) {
        DWORD length = sizeof name;
        LONG status = RegEnumKeyExA(key, index, name, &length, nullptr, nullptr, nullptr, nullptr);
        if (status == ERROR_NO_MORE_ITEMS) break;
        if (status != ERROR_SUCCESS) continue;
        HKEY device = nullptr;
        if (RegOpenKeyExA(key, name, 0, KEY_READ, &device) != ERROR_SUCCESS) continue;
        if (Upper(ReadString(device, "MatchingDeviceId")).rfind(id, 0) == 0) names.push_back(name);
        RegCloseKey(device);
    }
    RegCloseKey(key);
    return names;
}

void AppendToLog(const std::string& line) {
    // Opened per line: the test reads the log while the uninstaller still runs.
    HANDLE file = CreateFileA(BesideLibrary("DostrelCalls.log").c_str(), FILE_APPEND_DATA,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    std::string text = line + "\r\n";
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) g_module = instance;
    return TRUE;
}

// The control file's [Devices] value for an id (its key, any case): "<remove|keep> <answer>";
// an id without a value gets [Dostrel] Default, else "remove 1".
extern "C" int WINAPI DelDevice(const char* hardwareId, int first, int second, int third) {
    const std::string id = Upper(hardwareId ? hardwareId : "");
    const std::string behaviour = ControlString("Devices", id.c_str(),
                                                ControlString("Dostrel", "Default", "remove 1").c_str());
    char action[16] = "";
    int answer = 0;
    if (sscanf(behaviour.c_str(), "%15s %d", action, &answer) != 2) {
        snprintf(action, sizeof action, "keep");
        answer = 0;
    }
    const std::string classKey = ControlString("Dostrel", "ClassKey", "");

    int removed = 0;
    if (!id.empty() && !classKey.empty() && lstrcmpiA(action, "remove") == 0) {
        for (const std::string& name : MatchingSubkeys(classKey, id)) {
            if (SHDeleteKeyA(HKEY_LOCAL_MACHINE, (classKey + "\\" + name).c_str()) == ERROR_SUCCESS) ++removed;
        }
    }

    char line[1200];
    snprintf(line, sizeof line, "DelDevice(\"%s\", %d, %d, %d) removed %d answers %d", hardwareId ? hardwareId : "",
             first, second, third, removed, answer);
    AppendToLog(line);
    return answer;
}
