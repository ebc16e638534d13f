// The application object: start-up, the message loop, command line, settings.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "Wnd.h"

// The framework's standard help command.
const UINT ID_HELP = 57670;

class CCommandLineInfo : public CObject {
public:
    // One argument: `param` without its leading "/" or "-" when `flag` is set.
    virtual void ParseParam(const char* param, BOOL flag, BOOL last);

    // Feeds every argument to ParseParam in order.
    void ParseArguments(const std::vector<std::string>& arguments);
};

class CWinApp : public CObject {
public:
    // Without a name the application is named after its program file.
    explicit CWinApp(const char* appName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance() { return TRUE; }
    // The message loop; ends with WM_QUIT (at once when there is no main window).
    virtual int Run();
    // Returns the exit code: the wParam of the WM_QUIT that ended the loop.
    virtual int ExitInstance() { return m_exitCode; }

    // The program's arguments (after the program name) through info.ParseParam.
    void ParseCommandLine(CCommandLineInfo& info);

    // Settings live under HKEY_CURRENT_USER\Software\<key>\<application name>.
    void SetRegistryKey(const std::string& key) { m_registryKey = key; }
    std::string GetAppRegistryPath() const;
    UINT GetProfileInt(const std::string& section, const std::string& entry, int defaultValue) const;
    BOOL WriteProfileInt(const std::string& section, const std::string& entry, int value);

    // The framework's help command ID_HELP ends here, by way of the main window.
    virtual void OnHelp() { WinHelp(0, HELP_CONTEXT); }
    virtual void WinHelp(DWORD_PTR, UINT) {}

    // The wait cursor by levels: +1 adds one, -1 takes one away (never below none);
    // it shows while any level is left.
    void DoWaitCursor(int step);
    bool IsWaitCursorShown() const { return m_waitCursorLevel > 0; }

    // Colours of every dialog's background and static texts; unset by default.
    void SetDialogBkColor(COLORREF background, COLORREF text);
    // The brush and text colour for a WM_CTLCOLOR* message, or null when unset.
    HBRUSH DialogColours(HDC dc) const;

    HINSTANCE m_hInstance = nullptr;
    int m_nCmdShow = SW_SHOWNORMAL;
    std::string m_appName;          // also the default caption of message boxes
    CWnd* m_pMainWnd = nullptr;

private:
    std::string m_registryKey;
    int m_exitCode = 0;
    int m_waitCursorLevel = 0;
    HBRUSH m_dialogBrush = nullptr;
    COLORREF m_dialogText = 0;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
void AfxPostQuitMessage(int exitCode);

// A message box over the active window with the application's name as caption.
int AfxMessageBox(const std::string& text, UINT type = MB_OK);
int AfxMessageBox(UINT stringId, UINT type = MB_OK);

namespace zwf {

// The application's name, or the program's base name when there is no application object.
std::string ApplicationName();

// What WinMain does: initialise, run, and return the exit code.
int RunApplication(HINSTANCE instance, int showCommand);

}  // namespace zwf
