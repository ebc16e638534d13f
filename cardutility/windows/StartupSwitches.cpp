/*
 * Maps one command-line argument to a startup switch: the four words match regardless of case, and
 * an argument starting with L carries a hexadecimal language id.
 */
#include "StartupSwitches.h"

#include <cstdlib>
#include <strings.h>

ClassifiedSwitch ClassifyStartupSwitch(const std::string& param, bool isFlag) {
    // An argument without a leading / or - is never a switch.
    if (!isFlag) return {};
    struct Named {
        const char* name;
        StartupSwitch kind;
    };
    static const Named kNamed[] = {{"STOP", StartupSwitch::Stop},
                                   {"START", StartupSwitch::Start},
                                   {"INSTALL", StartupSwitch::Install},
                                   {"REMOVE", StartupSwitch::Remove}};
    for (const Named& named : kNamed) {
        if (strcasecmp(param.c_str(), named.name) == 0) return {named.kind, 0};
    }
    if (!param.empty() && (param[0] == 'L' || param[0] == 'l')) {
        // As strtol reads it: blanks, a sign and 0x are accepted; nothing read gives 0.
        const long value = std::strtol(param.c_str() + 1, nullptr, 16);
        // Only the low 16 bits are kept: /L409 gives 0x409, and /L12345 gives 0x2345.
        return {StartupSwitch::Language, static_cast<unsigned>(value) & 0xFFFFu};
    }
    return {};
}
