// Stand-in for the second family's card test: its exit code is the card type.
#include <windows.h>

#include "Journal.h"
#include "Scenario.h"

int main() {
    // [Card] Type: 1 or 2 for one adapter of that type, 3 for several, else none.
    int cardType = oemapi::ScenarioInt("Card", "Type", 0);
    int delayMs = oemapi::ScenarioInt("Card", "DelayMs", 0);
    oemapi::Journal("cardpres.exe: %s", GetCommandLineA());
    if (delayMs > 0) Sleep(static_cast<DWORD>(delayMs));
    oemapi::Journal("cardpres.exe exits %d after %d ms", cardType, delayMs);
    return cardType;
}
