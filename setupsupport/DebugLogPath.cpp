/*
 * Builds the log's folder and file name from the Windows folder and the program's path by string
 * work alone.
 */
#include "DebugLogPath.h"

#include "TextHelpers.h"

std::string DebugLogFolder(const std::string& windowsFolder) {
    return WithTrailingBackslash(windowsFolder) + "Temp\\zvDriverCDLog";
}

std::string DebugLogBaseName(const std::string& moduleFileName) {
    const size_t slash = moduleFileName.find_last_of('\\');
    const std::string name =
        slash == std::string::npos ? moduleFileName : moduleFileName.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    // With no dot, the base is empty, so the file becomes "_Debug.txt".
    return dot == std::string::npos ? std::string() : name.substr(0, dot);
}

std::string DebugLogFileName(const std::string& moduleFileName) {
    return DebugLogBaseName(moduleFileName) + "_Debug.txt";
}
