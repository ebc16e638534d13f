// The setup wizard's main dialog: the gateway's serial number and key.
#pragma once

#include "BrandedDialog.h"

class CSetupWizardDlg : public CBrandedDialog {
public:
    explicit CSetupWizardDlg(CWnd* parent = nullptr);

    int configured = 0;
};
