/*
 * Starts and ends the card utility's process. It loads the resource library and the identity
 * strings that name the settings key, reads the command line into start, stop, install, remove and
 * language flags, and applies the language. It then either passes the request to an instance that
 * is already running, by a broadcast message, or creates the hidden master control window as the
 * main window. InitInstance returns TRUE on every path, including those that create no window.
 * ExitInstance destroys the master window after the framework's own cleanup, and it replaces the
 * exit code when the resource library was missing.
 */
#include "NolvaroApp.h"

#include <TarnuResourceIds.h>
#include <shlwapi.h>

#include "CardUtilityMessages.h"
#include "HtmlHelpCall.h"
#include "MasterControlWindow.h"
#include "StartupSwitches.h"

namespace {

constexpr char kResourceLibrary[] = "TARNUEUI.dll";
constexpr char kMissingLibraryMessage[] =
    "The resource library TARNUEUI.dll is missing or damaged, so the card utility cannot start. "
    "Please install the card utility again.";
constexpr UINT kHtmlHelpDisplayTopic = 0;  // HH_DISPLAY_TOPIC
// The exit code of a start without its resource library, so that a setup sees the failure.
constexpr int kResourceLibraryMissingExitCode = 1;

}  // namespace

CNolvaroApp::CNolvaroApp() = default;

CNolvaroApp::~CNolvaroApp() {
    if (m_hInstanceMutex) {
        CloseHandle(m_hInstanceMutex);
        m_hInstanceMutex = nullptr;
    }
}

BOOL CNolvaroApp::InitInstance() {
    CNolvaroCommandLineInfo commandLine(*this);
    // The resource handle is switched only when the library loaded. Without it, LoadIdentity fails
    // at once and only the message box below appears.
    m_hResourceLibrary = LoadLibraryA(kResourceLibrary);
    if (m_hResourceLibrary) AfxSetResourceHandle(m_hResourceLibrary);

    // Read before the language is applied: the key names follow Windows' own language.
    if (!LoadIdentity()) {
        // Without these texts the settings path would be "Software\" alone.
        MessageBoxA(nullptr, kMissingLibraryMessage, "Wireless Card Utility", MB_OK | MB_ICONSTOP);
        // This flag only changes the exit code in ExitInstance. No window is created.
        m_bResourceLibraryMissing = true;
        return TRUE;
    }
    m_appName = m_identity.applicationName;
    SetRegistryKey(m_identity.registryKey);

    // ParseParam writes straight into this object's flags through the CNolvaroCommandLineInfo made
    // at the top. The language switch it may set is read by ChooseLanguage next.
    ParseCommandLine(commandLine);
    // ChooseLanguage needs m_identity for the machine key path, so it must follow LoadIdentity.
    ChooseLanguage();

    m_hInstanceMutex = CreateMutexA(nullptr, TRUE, kInstanceMutexName);
    // A second start keeps the handle to the existing mutex, and the destructor closes it. That
    // instance only forwards its request, so a remove given to it deletes no settings here.
    if (!m_hInstanceMutex || GetLastError() == ERROR_ALREADY_EXISTS) {
        TellRunningInstance();
        return TRUE;
    }

    // Precedence: remove deletes the settings and forces a stop, and start or install cancel a
    // stop. For example, stop together with install ends with m_bStop false and m_bStart true, so
    // the window is created hidden.
    if (m_bRemove) {
        SHDeleteKeyA(HKEY_CURRENT_USER, m_identity.SettingsKeyPath().c_str());
        m_bStop = true;
    } else if (m_bStart || m_bInstall) {
        m_bStop = false;
        m_bStart = true;
    }
    if (m_bStop) return TRUE;

    m_masterWindow = std::make_unique<CNolvaroMasterControlWindow>();
    m_masterWindow->m_bStartHidden = m_bStart;
    m_pMainWnd = m_masterWindow.get();
    // The main window pointer is cleared before the object is destroyed, so the framework never
    // holds a pointer to a deleted window.
    if (!m_masterWindow->Create(nullptr, "", WS_POPUP, RECT{0, 0, 0, 0})) {
        m_pMainWnd = nullptr;
        m_masterWindow.reset();
    }
    return TRUE;
}

bool CNolvaroApp::LoadIdentity() {
    if (!m_hResourceLibrary) return false;
    m_identity.applicationName = zwf::LoadString(IDS_APPLICATION_NAME);
    m_identity.company = zwf::LoadString(IDS_COMPANY_NAME);
    m_identity.product = zwf::LoadString(IDS_MACHINE_KEY_NAME);
    m_identity.registryKey = zwf::LoadString(IDS_SETTINGS_KEY_NAME);
    return m_identity.Complete();
}

void CNolvaroApp::ChooseLanguage() {
    // A language from the command line wins, and the registry is read only when none was given. If
    // the value is missing, the id is reset but m_bLanguageGiven stays false, so no thread locale
    // is set. WinHelp still uses that id.
    if (!m_bLanguageGiven) {
        HKEY key;
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, m_identity.MachineKeyPath().c_str(), 0, KEY_READ, &key) ==
            ERROR_SUCCESS) {
            DWORD value = 0;
            DWORD size = sizeof value;
            if (RegQueryValueExA(key, "SelectedLanguage", nullptr, nullptr, reinterpret_cast<BYTE*>(&value),
                                 &size) == ERROR_SUCCESS) {
                m_languageId = value;
                m_bLanguageGiven = true;
            } else {
                m_languageId = 0x409;
            }
            RegCloseKey(key);
        }
    }
    if (!m_bLanguageGiven) return;
    // Windows 9x has no thread locale to set.
    const auto setThreadLocale =
        zwf::FindSystemFunction<decltype(&::SetThreadLocale)>("kernel32.dll", "SetThreadLocale");
    if (setThreadLocale) setThreadLocale(m_languageId);
}

void CNolvaroApp::TellRunningInstance() const {
    // Remove or stop ask the running instance to quit, and any other start asks it to come
    // forward. RegisterWindowMessageA gives every process the same id for the same name, so both
    // instances agree on the message.
    const char* name = m_bStop || m_bRemove ? kUtilityStopMessageName : kUtilityLaunchMessageName;
    PostMessageA(HWND_BROADCAST, RegisterWindowMessageA(name), 0, 0);
}

int CNolvaroApp::ExitInstance() {
    const int exitCode = CWinApp::ExitInstance();
    // The sheets go while the vendor library's thread can still reach this thread.
    m_pMainWnd = nullptr;
    m_masterWindow.reset();
    // The missing-library code overrides whatever the framework returned.
    return m_bResourceLibraryMissing ? kResourceLibraryMissingExitCode : exitCode;
}

void CNolvaroApp::WinHelp(DWORD_PTR, UINT) {
    char program[MAX_PATH] = "";
    // When GetModuleFileNameA fails, the length is 0 and HelpFileName gets an empty path.
    const DWORD length = GetModuleFileNameA(nullptr, program, MAX_PATH);
    const std::string helpFile = HelpFileName(length ? program : "", m_languageId);
    CallHtmlHelp(m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr, helpFile.c_str(), kHtmlHelpDisplayTopic, 0);
}

void CNolvaroCommandLineInfo::ParseParam(const char* param, BOOL flag, BOOL) {
    // The third parameter, which marks the last argument, is ignored. A language switch also sets
    // m_bLanguageGiven, so ChooseLanguage skips the registry.
    const ClassifiedSwitch classified = ClassifyStartupSwitch(param, flag != FALSE);
    switch (classified.kind) {
    case StartupSwitch::Stop: m_app.m_bStop = true; break;
    case StartupSwitch::Start: m_app.m_bStart = true; break;
    case StartupSwitch::Install: m_app.m_bInstall = true; break;
    case StartupSwitch::Remove: m_app.m_bRemove = true; break;
    case StartupSwitch::Language:
        m_app.m_languageId = classified.languageId;
        m_app.m_bLanguageGiven = true;
        break;
    case StartupSwitch::None: break;
    }
}
