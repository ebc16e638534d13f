// The restart prompt that EXIT on the Complete page opens when Config.ini asks
// for a restart on this Windows family.
#pragma once

#include "Framework.h"
#include "controls/PlusButton.h"
#include "UninstallerResourceIds.h"

class CRebootDialog : public CDialog {
public:
    CRebootDialog() : CDialog(IDD_REBOOT_DIALOG) {}

    static const zwf::MessageMap& Handlers();

protected:
    const zwf::MessageMap& GetMessageMap() const override { return Handlers(); }
    void DoDataExchange(CDataExchange* dx) override;
    // Caption, logo and the texts of the language file; TRUE: focus on Yes.
    BOOL OnInitDialog() override;

private:
    // Yes: restarts Windows, closing every program by force. The prompt stays
    // until Windows ends the process, so a refused restart can be asked again.
    void ForceReboot();
    // No, Escape and the close box: the quit message ends the prompt, every page
    // beneath it and the program.
    void OnRebootNo();

    CPlusButton m_yesButton;
    CPlusButton m_noButton;
};
