// The uninstaller's application object for in-process tests: its members are set by
// each test, InitInstance never runs.
#include "UninstallApp.h"

CUninstallApp theApp;
