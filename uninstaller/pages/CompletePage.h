// The Complete page: the adapters that were removed, and EXIT, which restarts,
// ends or closes as Config.ini says for the running Windows family.
#pragma once

#include <string>
#include <vector>

#include "controls/DeviceListCtrl.h"
#include "Framework.h"
#include "controls/PlusButton.h"
#include "pages/RebootDialog.h"
#include "UninstallerResourceIds.h"

class CCompletePage : public CDialog {
public:
    CCompletePage() : CDialog(IDD_COMPLETE_PAGE) {}

    // Descriptions of the removed adapters, appended before each showing and never
    // emptied, so a later showing lists the earlier removals too.
    std::vector<std::string> m_removedDevices;

    static const zwf::MessageMap& Handlers();

protected:
    const zwf::MessageMap& GetMessageMap() const override { return Handlers(); }
    void DoDataExchange(CDataExchange* dx) override;
    // Caption, logo, the language file's texts and one row per removed adapter;
    // TRUE: focus on EXIT.
    BOOL OnInitDialog() override;

private:
    // EXIT: [Reboot] "Yes" opens the restart prompt, "no" posts the quit message;
    // in every case the page then ends with IDOK.
    void OnExit();
    LRESULT OnColour(WPARAM dc, LPARAM control);

    CPlusButton m_exitButton;
    CDeviceListCtrl m_list;
    CRebootDialog m_rebootDialog;
};
