/*
 * Parses INI text line by line into sections in file order. Each section keeps its trimmed key and
 * value pairs in order. Lookups compare keys without regard to case.
 */
#include "IniFile.h"

#include <cctype>

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

std::string Trim(const std::string& text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

std::optional<std::string> IniSection::Get(const std::string& key) const {
    // With duplicate keys, the first in file order wins.
    for (const auto& [name, value] : values) {
        if (EqualsIgnoringCase(name, key)) return value;
    }
    return std::nullopt;
}

std::vector<IniSection> ParseIni(const std::string& text) {
    std::vector<IniSection> sections;
    size_t start = 0;
    // Using <= reads a final line that has no newline. After a trailing newline, start equals
    // size, and the resulting empty line is skipped.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = Trim(text.substr(start, end - start));
        start = end + 1;
        // Blank lines and lines starting with ';' or '#' after trimming are skipped.
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            sections.push_back({Trim(line.substr(1, line.size() - 2)), {}});
            continue;
        }
        size_t equals = line.find('=');
        // A key line with no '=' or appearing before any section header is dropped silently.
        if (equals == std::string::npos || sections.empty()) continue;
        sections.back().values.emplace_back(Trim(line.substr(0, equals)),
                                            Trim(line.substr(equals + 1)));
    }
    return sections;
}
