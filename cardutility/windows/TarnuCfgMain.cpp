// The card utility's one application object; the framework's WinMain runs it.
#include "NolvaroApp.h"

CNolvaroApp theApp;
