// The card utility's command-line switches: STOP, START, INSTALL, REMOVE and L<hex>.
#pragma once

#include <string>

enum class StartupSwitch { None, Stop, Start, Install, Remove, Language };

struct ClassifiedSwitch {
    StartupSwitch kind = StartupSwitch::None;
    unsigned languageId = 0;  // for Language: the low 16 bits of the hexadecimal number
};

// param is the argument without its leading "/" or "-"; isFlag tells whether it had one.
ClassifiedSwitch ClassifyStartupSwitch(const std::string& param, bool isFlag);
