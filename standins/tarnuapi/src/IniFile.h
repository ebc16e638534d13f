// A small INI reader for scenario files: sections and keys in file order.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

struct IniSection {
    std::string name;
    std::vector<std::pair<std::string, std::string>> values;

    // Keys compare without regard to case.
    std::optional<std::string> Get(const std::string& key) const;
};

std::vector<IniSection> ParseIni(const std::string& text);

bool EqualsIgnoringCase(const std::string& a, const std::string& b);
std::string Trim(const std::string& text);
