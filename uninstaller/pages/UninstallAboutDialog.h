// The About box of the Start page's system menu, built afresh for each showing.
#pragma once

#include "Framework.h"
#include "controls/PlusButton.h"
#include "UninstallerResourceIds.h"

class CUninstallAboutDialog : public CDialog {
public:
    CUninstallAboutDialog() : CDialog(IDD_UNINSTALL_ABOUT) {}

protected:
    void DoDataExchange(CDataExchange* dx) override;
    // The logo in the icon control and the language file's caption and OK text;
    // TRUE: focus on OK.
    BOOL OnInitDialog() override;

private:
    CPlusButton m_okButton;
};
