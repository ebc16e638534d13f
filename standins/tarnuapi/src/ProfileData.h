// One stored profile's properties, named as the CWrapProfile getters name them.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

enum class PropertyKind { Number, Text, Secret, Bytes };

struct PropertyInfo {
    const char* name;
    PropertyKind kind;
    size_t maxLength;  // texts and bytes
};

const std::vector<PropertyInfo>& AllProperties();
const PropertyInfo* FindProperty(const std::string& name);

struct ProfileData {
    std::map<std::string, int32_t> numbers;
    std::map<std::string, std::string> texts;  // texts, secrets and byte strings

    int32_t Number(const std::string& name) const;
    std::string Text(const std::string& name) const;
};

std::string WepKeyProperty(int index);      // "WEPKey0" ...
std::string WepKeyTypeProperty(int index);  // "WEPKeyType0" ...
