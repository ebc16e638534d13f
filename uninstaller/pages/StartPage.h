// The first page: what the uninstaller does, Close and Next.
#pragma once

#include <windows.h>

#include "Framework.h"
#include "controls/PlusButton.h"
#include "pages/ErrorPage.h"
#include "pages/UninstallPage.h"

class CStartPage : public CDialog {
public:
    // Loads the program's own icon; the pages it opens are built with it.
    CStartPage();

    static const zwf::MessageMap& Handlers();

protected:
    const zwf::MessageMap& GetMessageMap() const override { return Handlers(); }
    void DoDataExchange(CDataExchange* dx) override;
    // Caption, side picture, button texts, header and text from the language file,
    // the About item, then the icons; TRUE: the default focus.
    BOOL OnInitDialog() override;
    // Next: opens the Uninstall page when a configured adapter is present, else
    // the Error page, and ends this page when that one ends.
    void OnOK() override;

private:
    void ApplyTexts();
    void AddAboutItem();
    void ApplyIcons();
    // The About item opens the About box; every other command is the system's.
    LRESULT OnSysCommand(WPARAM command, LPARAM);
    LRESULT OnColour(WPARAM dc, LPARAM control);

    CErrorPage m_errorPage;
    CStatic m_sidePicture;
    CStatic m_header;
    CStatic m_text;
    CPlusButton m_closeButton;
    CPlusButton m_nextButton;
    CStatic m_topPicture;
    HICON m_programIcon;
    CUninstallPage m_uninstallPage;
};
