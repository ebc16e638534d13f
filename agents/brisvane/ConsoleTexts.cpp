/*
 * Prints the version and usage lines that go with exit code 3000.
 */
#include "ConsoleTexts.h"

#include <cstdio>

void PrintVersionAndUsage() {
    std::printf("Brisvane version 1.4.5\n");
    std::printf("Usage: Brisvane -ssid \"480273915560\" -wep \"7305918264\"\n");
}
