#include "SetupWizardDlg.h"

#include "LintoraResourceIds.h"

CSetupWizardDlg::CSetupWizardDlg(CWnd* parent) : CBrandedDialog(IDD_SETUPWIZARD_DIALOG, parent) {}
