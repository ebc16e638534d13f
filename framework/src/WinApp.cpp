/*
 * Provides the application object and the WinMain entry that runs it, along with its message loop,
 * per-user registry settings, wait cursor and dialog colours. A single global pointer is set when
 * a CWinApp is constructed. RunApplication fills in the instance and the show command, sets up the
 * common controls, then calls InitInstance and, only when that succeeds, Run; both paths end in
 * ExitInstance. The free Afx functions and ApplicationName reach the application through the same
 * pointer and fall back when there is none.
 */
#include "WinApp.h"

#include <commctrl.h>
#include <cstdlib>

#include "Resources.h"
#include "SystemFunction.h"

namespace {

// The most recently constructed CWinApp; only that same object's destructor clears it.
CWinApp* g_app = nullptr;

// The running executable's path with the folder and the last extension removed, e.g.
// C:\Tools\report.exe gives report; a name without a dot is returned whole.
std::string ProgramBaseName() {
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string name = path;
    size_t slash = name.find_last_of("\\/");
    if (slash != std::string::npos) name.erase(0, slash + 1);
    size_t dot = name.rfind('.');
    if (dot != std::string::npos) name.erase(dot);
    return name;
}

// The common controls of 4.00 (NT 4.0 as it comes) lack InitCommonControlsEx, and
// InitCommonControls registers the same classes there.
void InitWindowsCommonControls() {
    const auto initEx = zwf::FindSystemFunction<decltype(&::InitCommonControlsEx)>("comctl32.dll",
                                                                                    "InitCommonControlsEx");
    // ICC_WIN95_CLASSES asks for the basic control set; the older call is used when the export is
    // missing or when it fails.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    if (!initEx || !initEx(&controls)) InitCommonControls();
}

}  // namespace

CWinApp::CWinApp(const char* appName) : m_appName(appName ? appName : ProgramBaseName()) {
    g_app = this;
}

CWinApp::~CWinApp() {
    if (m_dialogBrush) DeleteObject(m_dialogBrush);
    if (g_app == this) g_app = nullptr;
}

int CWinApp::Run() {
    if (!m_pMainWnd) return ExitInstance();
    MSG msg{};
    BOOL got;
    // GetMessage returns 0 for WM_QUIT and -1 on an error, and both end the loop.
    while ((got = GetMessageA(&msg, nullptr, 0, 0)) != 0 && got != -1) {
        if (!zwf::PreTranslateThreadMessage(msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
    // The exit code is WM_QUIT's wParam; a GetMessage error gives -1.
    m_exitCode = got == 0 ? static_cast<int>(msg.wParam) : -1;
    return ExitInstance();
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info) {
    std::vector<std::string> arguments;
    // Starts at 1 to skip __argv[0], the program path, so only the arguments that followed it are
    // passed on.
    for (int i = 1; i < __argc; ++i) arguments.emplace_back(__argv[i]);
    info.ParseArguments(arguments);
}

std::string CWinApp::GetAppRegistryPath() const {
    // e.g. the key MyKey and the app name report give Software\MyKey\report, under which each
    // section is a subkey.
    return "Software\\" + m_registryKey + "\\" + m_appName;
}

UINT CWinApp::GetProfileInt(const std::string& section, const std::string& entry, int defaultValue) const {
    // With no registry key set, nothing is read and the default is returned. The default is also
    // returned when the value is not stored as a REG_DWORD.
    if (m_registryKey.empty()) return static_cast<UINT>(defaultValue);
    HKEY key;
    std::string path = GetAppRegistryPath() + "\\" + section;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return static_cast<UINT>(defaultValue);
    DWORD value = 0, type = 0, size = sizeof value;
    LONG status = RegQueryValueExA(key, entry.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
    RegCloseKey(key);
    return status == ERROR_SUCCESS && type == REG_DWORD ? value : static_cast<UINT>(defaultValue);
}

BOOL CWinApp::WriteProfileInt(const std::string& section, const std::string& entry, int value) {
    // Creates the section key when it is missing. The int is stored bit for bit as a DWORD, so -1
    // reads back as 0xFFFFFFFF.
    if (m_registryKey.empty()) return FALSE;
    HKEY key;
    std::string path = GetAppRegistryPath() + "\\" + section;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return FALSE;
    DWORD data = static_cast<DWORD>(value);
    LONG status = RegSetValueExA(key, entry.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data), sizeof data);
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

void CWinApp::DoWaitCursor(int step) {
    // A nesting count: matched +1 and -1 calls balance, and surplus -1 calls stop at zero, so the
    // arrow comes back only when every wait has ended.
    m_waitCursorLevel += step;
    if (m_waitCursorLevel < 0) m_waitCursorLevel = 0;
    SetCursor(LoadCursor(nullptr, m_waitCursorLevel > 0 ? IDC_WAIT : IDC_ARROW));
}

void CWinApp::SetDialogBkColor(COLORREF background, COLORREF text) {
    if (m_dialogBrush) DeleteObject(m_dialogBrush);
    m_dialogBrush = CreateSolidBrush(background);
    m_dialogText = text;
}

// Prepares the dc with the stored background and text colours and returns the brush for the
// background; returns nullptr while no colour has been set.
HBRUSH CWinApp::DialogColours(HDC dc) const {
    if (!m_dialogBrush) return nullptr;
    LOGBRUSH brush{};
    // The background colour is read back from the brush rather than kept in a separate field.
    GetObjectA(m_dialogBrush, sizeof brush, &brush);
    SetBkColor(dc, brush.lbColor);
    SetTextColor(dc, m_dialogText);
    return m_dialogBrush;
}

CWinApp* AfxGetApp() {
    return g_app;
}

CWnd* AfxGetMainWnd() {
    return g_app ? g_app->m_pMainWnd : nullptr;
}

void AfxPostQuitMessage(int exitCode) {
    PostQuitMessage(exitCode);
}

int AfxMessageBox(const std::string& text, UINT type) {
    // The owner is the active window, or else the main window when one exists.
    HWND owner = GetActiveWindow();
    if (!owner && AfxGetMainWnd()) owner = AfxGetMainWnd()->m_hWnd;
    return MessageBoxA(owner, text.c_str(), zwf::ApplicationName().c_str(), type);
}

int AfxMessageBox(UINT stringId, UINT type) {
    return AfxMessageBox(zwf::LoadString(stringId), type);
}

namespace zwf {

std::string ApplicationName() {
    return g_app ? g_app->m_appName : ProgramBaseName();
}

// Returns -1 when no CWinApp was constructed before WinMain ran.
int RunApplication(HINSTANCE instance, int showCommand) {
    CWinApp* app = AfxGetApp();
    if (!app) return -1;
    app->m_hInstance = instance;
    app->m_nCmdShow = showCommand;
    InitWindowsCommonControls();
    if (!app->InitInstance()) return app->ExitInstance();
    return app->Run();
}

}  // namespace zwf

// Defined here so that every program built on CWinApp gets it from the library.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    return zwf::RunApplication(instance, showCommand);
}
