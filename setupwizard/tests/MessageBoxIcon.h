// Which of the system's icons a message box of another process shows, told
// from the screen: its icon handle means nothing outside that process.
#pragma once

#include <windows.h>

namespace wizardtest {

// Unknown when the picture matched none of them.
enum class BoxIcon { None, Information, Warning, Error, Question, Unknown };
const char* BoxIconName(BoxIcon icon);

// Waits up to a minute for the box to show its icon uncovered (moving the box away
// from a window over its icon, or raising it); None when it has no icon control shown.
BoxIcon MessageBoxIcon(HWND box);

}  // namespace wizardtest
