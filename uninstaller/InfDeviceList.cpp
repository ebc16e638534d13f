#include "InfDeviceList.h"

#include <cctype>
#include <cstdio>

namespace {

// A 3000-character buffer: each read takes at most 2,999 characters of a line.
constexpr int kChunkSize = 3000;

std::string Upper(const char* text) {
    std::string upper;
    for (const char* c = text; *c; ++c) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
    return upper;
}

std::string TrimmedUpper(const char* text) {
    std::string line = Upper(text);
    const auto isBlank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    size_t first = 0;
    while (first < line.size() && isBlank(line[first])) ++first;
    size_t last = line.size();
    while (last > first && isBlank(line[last - 1])) --last;
    return line.substr(first, last - first);
}

// The second field of a device line, upper case and trimmed; empty when the
// line has no "=" or no "," after it.
std::string SecondField(const std::string& line) {
    const size_t equals = line.find('=');
    if (equals == std::string::npos) return "";
    const size_t comma = line.find(',', equals + 1);
    if (comma == std::string::npos) return "";
    std::string field = line.substr(comma + 1);
    const size_t comment = field.find(';');
    if (comment != std::string::npos) field.resize(comment);
    return TrimmedUpper(field.c_str());
}

}  // namespace

bool InfListsDevice(const std::string& id, const std::string& path) {
    if (id.empty()) return false;
    const std::string key = Upper(id.c_str());
    FILE* file = std::fopen(path.c_str(), "rt");
    if (!file) return false;

    bool inSection = false;
    bool listed = false;
    char chunk[kChunkSize];
    // A read error ends the scan like the end of the file.
    while (!listed && std::fgets(chunk, sizeof chunk, file)) {
        const std::string line = TrimmedUpper(chunk);
        if (line.empty() || line[0] == ';') continue;
        if (!inSection) {
            inSection = line.rfind("[DEVICELIST]", 0) == 0;
            continue;
        }
        if (line[0] == '[') break;  // the next section: the list has ended
        listed = SecondField(line) == key;
    }
    std::fclose(file);
    return listed;
}
