#include "ConsoleTexts.h"

void PrintVersionAndUsage(std::ostream& out) {
    out << "Brisvane version " << "1.4.5" << std::endl;
    out << "Usage: Brisvane -ssid " << "\"480273915560\"" << " -wep " << "\"7305918264\"" << std::endl;
}
