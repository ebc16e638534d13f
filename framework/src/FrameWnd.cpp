/*
 * Creates a top-level frame through CreateEx with no control id; its handler table adds WM_CREATE
 * and the help command to those inherited from CWnd.
 */
#include "FrameWnd.h"

#include "WinApp.h"

BOOL CFrameWnd::Create(const char* className, const char* title, DWORD style, const RECT& rect, CWnd* parent,
                       DWORD exStyle) {
    return CreateEx(exStyle, className, title, style, rect, parent, 0);
}

const zwf::MessageMap& CFrameWnd::Handlers() {
    static const zwf::MessageMap map = zwf::MessageMap::Derived<CFrameWnd, CWnd>({
        zwf::OnMessage(WM_CREATE, &CFrameWnd::OnCreate),
        zwf::OnCommand(ID_HELP, &CFrameWnd::OnHelpCommand),
    });
    return map;
}

LRESULT CFrameWnd::OnCreate(WPARAM, LPARAM) {
    return Default();
}

// Help reaches the application only when one exists.
void CFrameWnd::OnHelpCommand() {
    if (CWinApp* app = AfxGetApp()) app->OnHelp();
}
