// Included first by every resource script of the library.
#include <windows.h>
#include <commctrl.h>
#include "TarnuResourceIds.h"
