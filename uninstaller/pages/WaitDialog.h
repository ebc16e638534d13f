// The please-wait popup shown over the hidden Uninstall page while the adapters
// are removed; it widens itself for a long text.
#pragma once

#include "Framework.h"
#include "UninstallerResourceIds.h"

class CWaitDialog : public CDialog {
public:
    CWaitDialog() : CDialog(IDD_WAIT_DIALOG) {}

protected:
    // Takes the language file's text, widening the popup evenly on both sides
    // when the text needs the room; TRUE: the default focus.
    BOOL OnInitDialog() override;
};
