// Message boxes and common dialogs (the save question, say) wait for a person; the
// close chain must not. Once closing begins for a window, every such box over it
// (owned by it, directly or through other windows) is answered as a cautious person
// would answer it (Cancel, else No, else OK), and no new one opens over it: the call
// that would show one returns at once as if the box had been refused. The card
// utility's own dialogs are left to the close chain, which ends them in its order.
#pragma once

#include <Framework.h>

#include <vector>

// The window's top-level window begins closing; for the handlers of WM_APP_CLOSE_DIALOGS.
// It stays closing until it is destroyed.
void BeginClosing(CWnd& window);
// Closing began for the window's top-level window or for a window that one is over.
bool IsClosing(const CWnd& window);
// The thread's top-level windows over `owner`, directly owned or through others.
std::vector<HWND> WindowsOver(HWND owner);
