// The uninstaller's one application object; the framework's WinMain runs it.
#include "UninstallApp.h"

CUninstallApp theApp;
