// Which of the system's icons a message box of another process shows, told
// from the screen: its icon handle means nothing outside that process.
#pragma once

#include <windows.h>

namespace wizardtest {

// Unknown when the picture matched none of them.
enum class BoxIcon { None, Information, Warning, Error, Question, Unknown };
const char* BoxIconName(BoxIcon icon);

// Waits a while for the box to paint its icon; None when it has no icon control shown.
BoxIcon MessageBoxIcon(HWND box);

}  // namespace wizardtest
