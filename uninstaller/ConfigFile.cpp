/*
 * Builds the path of Config.ini from the start folder and reads single string values from it, each
 * call opening the file again.
 */
#include "ConfigFile.h"

#include <windows.h>

#include "UninstallApp.h"

std::string ConfigFilePath() {
    return UninstallApp().m_startFolder + "\\Config.ini";
}

void ReadConfigValue(const std::string& section, const std::string& key, std::string& value) {
    char buffer[1000] = "";
    GetPrivateProfileStringA(section.c_str(), key.c_str(), "", buffer, sizeof buffer, ConfigFilePath().c_str());
    value = buffer;
}
