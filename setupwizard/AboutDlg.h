// The About box, opened from the system menu of the wizard's dialogs.
#pragma once

#include "Framework.h"
#include "LintoraResourceIds.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg() : CDialog(IDD_ABOUTBOX) {}
};
