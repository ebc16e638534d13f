/*
 * Rejects empty, "." and ".." names and any that hold a path separator or a drive colon.
 */
#include "PlainFileName.h"

bool IsPlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of("\\/:") == std::string::npos;
}
