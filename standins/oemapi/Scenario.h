// The scenario file that describes the simulated second-family adapter.
#pragma once

#include <string>

namespace oemapi {

// WAZRV_SCENARIO names the file; without it every value takes its default.
std::string ScenarioPath();
int ScenarioInt(const char* section, const char* key, int defaultValue);
std::string ScenarioString(const char* section, const char* key);

}  // namespace oemapi
