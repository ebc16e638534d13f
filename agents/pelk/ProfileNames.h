// Temporary until the model's profile-name rule is merged.
#pragma once

#include <string>

#include "TarnuApi.h"

// Returns the first of "0", "1", … that Item does not find, trying at most count plus one names;
// it is empty when Count fails.
inline std::string NextProfileName() {
    CWrapProfiles profiles;
    int count = 0;
    if (profiles.Count(&count) != 0) return std::string();
    CWrapProfile probe;
    for (int i = 0; i <= count; ++i) {
        const std::string text = std::to_string(i);
        if (profiles.Item(text.c_str(), &probe) != 0) return text;
    }
    return std::string();
}
