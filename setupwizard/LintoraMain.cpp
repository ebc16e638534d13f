// The wizard's single-instance guard and its one application object, in this
// order: the mutex is taken before the application object runs.
#include "SetupWizardApp.h"
#include "SingleInstance.h"

CSingleInstance g_singleInstance;
CSetupWizardApp theApp;
