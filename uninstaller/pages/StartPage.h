// The first page: what the uninstaller does, Close and Next.
#pragma once

#include <windows.h>

#include "Framework.h"
#include "controls/PlusButton.h"
#include "pages/UninstallPage.h"

class CStartPage : public CDialog {
public:
    // Loads the program's own icon; the pages it opens are built with it.
    CStartPage();

    static const zwf::MessageMap& Handlers();

protected:
    const zwf::MessageMap& GetMessageMap() const override { return Handlers(); }
    void DoDataExchange(CDataExchange* dx) override;
    // Caption, button texts, header and text from the language file, then the icons.
    BOOL OnInitDialog() override;

private:
    void ApplyTexts();
    void ApplyIcons();

    CStatic m_sidePicture;
    CStatic m_header;
    CStatic m_text;
    CPlusButton m_closeButton;
    CPlusButton m_nextButton;
    CStatic m_topPicture;
    HICON m_programIcon;
    CUninstallPage m_uninstallPage;
};
