// The Error page: no configured adapter was found. Retry looks again and opens
// this page's own Uninstall page for each adapter now present.
#pragma once

#include "Framework.h"
#include "UninstallerResourceIds.h"
#include "controls/PlusButton.h"
#include "pages/UninstallPage.h"

class CErrorPage : public CDialog {
public:
    CErrorPage() : CDialog(IDD_ERROR_PAGE) {}

    static const zwf::MessageMap& Handlers();

protected:
    const zwf::MessageMap& GetMessageMap() const override { return Handlers(); }
    void DoDataExchange(CDataExchange* dx) override;
    // Caption, logo, side picture and the language file's texts; TRUE: the
    // default focus.
    BOOL OnInitDialog() override;

private:
    // Retry: for each configured id whose adapter is present, hides this page and
    // runs the Uninstall page; ends with IDCANCEL as soon as one does not end
    // with IDOK, with IDOK after the last id when any ran. Found nothing: the
    // page stays as it is.
    void OnRetry();
    LRESULT OnColour(WPARAM dc, LPARAM control);

    CUninstallPage m_uninstallPage;
    CPlusButton m_closeButton;
    CPlusButton m_retryButton;
};
