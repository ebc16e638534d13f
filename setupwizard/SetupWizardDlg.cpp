#include "SetupWizardDlg.h"

#include <cstdlib>

#include "ConfigurationMessages.h"
#include "DebugLogFile.h"
#include "GatewayCredentials.h"
#include "NetworkEntries.h"
#include "OemClientManager.h"
#include "PelkExitCode.h"
#include "PelkRuns.h"
#include "PleaseWaitDlg.h"
#include "RedirectedProcess.h"
#include "SetupWizardApp.h"
#include "TextHelpers.h"
#include "WindowsVersion.h"
#include "WirelessZeroConfig.h"
#include "WizardMessages.h"
#include "WlApiModule.h"
#include "WlProfiles.h"

namespace {

constexpr char kConfiguringText[] = "Configuring wireless adapter.\n Please wait...";
constexpr char kInvalidEntriesText[] =
    "The serial number and/or the encryption key are invalid.\nPlease verify these values and re-enter.";
constexpr char kOemProfileName[] = "ZARVO";

}  // namespace

CSetupWizardDlg::CSetupWizardDlg(CWnd* parent)
    : CBrandedDialog(IDD_SETUPWIZARD_DIALOG, parent), m_grayBrush(CreateSolidBrush(RGB(204, 204, 204))) {
    g_ssid.clear();
    g_key.clear();
}

CSetupWizardDlg::~CSetupWizardDlg() { DeleteObject(m_grayBrush); }

const zwf::MessageMap& CSetupWizardDlg::Handlers() {
    static const zwf::MessageMap map = zwf::MessageMap::Derived<CSetupWizardDlg, CBrandedDialog>({
        zwf::OnCommand(IDC_BEGIN_CONFIGURATION, &CSetupWizardDlg::OnBeginConfiguration),
        zwf::OnControl(EN_CHANGE, IDC_SERIAL_NUMBER, &CSetupWizardDlg::OnSerialNumberChanged),
        zwf::OnControl(EN_CHANGE, IDC_ENCRYPTION_KEY, &CSetupWizardDlg::OnEncryptionKeyChanged),
        zwf::OnMessage(WM_CTLCOLORSTATIC, &CSetupWizardDlg::OnControlColour),
        zwf::OnMessage(WM_CTLCOLORBTN, &CSetupWizardDlg::OnControlColour),
        zwf::OnMessage(WM_DESTROY, &CSetupWizardDlg::OnDestroy),
    });
    return map;
}

BOOL CSetupWizardDlg::OnInitDialog() {
    BOOL focus = CBrandedDialog::OnInitDialog();
    m_waitWindow = std::make_unique<CPleaseWaitDlg>(kConfiguringText, this);
    if (m_waitWindow->Create()) m_waitWindow->CenterWindow(this);
    configured = 0;
    SendDlgItemMessageA(m_hWnd, IDC_SERIAL_NUMBER, EM_LIMITTEXT, kSerialNumberLength, 0);
    SendDlgItemMessageA(m_hWnd, IDC_ENCRYPTION_KEY, EM_LIMITTEXT, kEncryptionKeyLength, 0);
    return focus;
}

void CSetupWizardDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, IDC_SERIAL_NUMBER, serialNumber);
    DDX_Text(dx, IDC_ENCRYPTION_KEY, encryptionKey);
}

void CSetupWizardDlg::CopyFieldsKeepingSelection(int changedField) {
    // Writing a field back changes nothing, but a change notice must never re-enter.
    if (m_copyingFields) return;
    m_copyingFields = true;
    UpdateData(TRUE);
    DWORD start = 0, end = 0;
    SendDlgItemMessageA(m_hWnd, changedField, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                        reinterpret_cast<LPARAM>(&end));
    UpdateData(FALSE);
    SendDlgItemMessageA(m_hWnd, changedField, EM_SETSEL, start, end);
    SendDlgItemMessageA(m_hWnd, changedField, EM_SCROLLCARET, 0, 0);
    m_copyingFields = false;
}

void CSetupWizardDlg::SelectField(int field) {
    HWND control = ::GetDlgItem(m_hWnd, field);
    ::SetFocus(control);
    ::SendMessageA(control, EM_SETSEL, 0, -1);
    ::SendMessageA(control, EM_SCROLLCARET, 0, 0);
}

bool CSetupWizardDlg::ValidateEntries() {
    UpdateData(TRUE);
    int invalidField = 0;
    // The key is read off the sticker in either case; the check takes upper case.
    if (!IsGatewaySerialNumber(TrimWhiteSpace(serialNumber))) {
        invalidField = IDC_SERIAL_NUMBER;
    } else if (!IsGatewayKey(UpperCase(TrimWhiteSpace(encryptionKey)))) {
        invalidField = IDC_ENCRYPTION_KEY;
    }
    if (!invalidField) return true;
    SelectField(invalidField);
    UpdateData(FALSE);
    return false;
}

int CSetupWizardDlg::ShowMessage(const char* text, UINT icon) { return MessageBox(text, kWizardCaption, icon | MB_OK); }

void CSetupWizardDlg::OnBeginConfiguration() {
    // Begin stays disabled through a whole run, its messages included: a click
    // that reaches the button meanwhile (through a message box's loop) starts nothing.
    if (!::IsWindowEnabled(::GetDlgItem(m_hWnd, IDC_BEGIN_CONFIGURATION))) return;
    if (!ValidateEntries()) {
        DebugLog("invalid wireless parameters\n");
        ShowMessage(kInvalidEntriesText, MB_ICONWARNING);
        return;
    }
    if (IsWindowsXp(ReadWindowsVersion())) DisableWirelessZeroConfig(WirelessZeroConfigLog::WriteLine);
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_BEGIN_CONFIGURATION), FALSE);
    // The values that passed the checks, not the blanks typed around them.
    const std::string serial = TrimWhiteSpace(serialNumber);
    const std::string key = TrimWhiteSpace(encryptionKey);
    if (SetupWizardApp().tarnuAdapterFound) {
        ConfigureThroughAgent(serial, key);
    } else {
        ConfigureSecondFamily(serial, key);
    }
}

void CSetupWizardDlg::ConfigureThroughAgent(const std::string& serial, const std::string& key) {
    if (m_waitWindow) m_waitWindow->ShowAndPaint();
    const PelkRun run = RunPelk(ConfigurationArguments(serial, key), kConfigurationWaitMs);
    if (m_waitWindow) m_waitWindow->ShowWindow(SW_HIDE);
    for (const ConfigurationMessage& message : ConfigurationMessagesFor(run.exitCode))
        ShowMessage(message.text, message.icon);
    DebugLog("Configure Wireless Exit Code = %d\n", run.exitCode);
    if (run.exitCode == PELK_SUCCESS) {
        configured = 1;
        OnCancel();
        return;
    }
    // The network is configured and only the install failed: closing the dialog goes on
    // as after a success, and Begin stays for another try at the install, which replaces
    // the network's profile rather than adding one.
    if (run.exitCode == PELK_CLIENT_MANAGER_NOT_INSTALLED) configured = 1;
    EnableBegin();
}

void CSetupWizardDlg::ConfigureSecondFamily(const std::string& serial, const std::string& key) {
    g_ssid = GatewayNetworkName(serial);
    g_key = key;
    if (m_waitWindow) m_waitWindow->ShowAndPaint();
    // The profile replaces an older one of its name only once it is stored, so
    // a refused profile leaves the user's working one in place.
    const int handle = CreateWlProfile(kOemProfileName, g_ssid, g_key);
    if (!handle) {
        if (m_waitWindow) m_waitWindow->ShowWindow(SW_HIDE);
        EnableBegin();
        return;
    }
    ActivateWlProfile(handle);
    if (IsWindows9x(ReadWindowsVersion())) {
        std::string output;
        CRedirectedProcess().Run("ipconfig /release_all", output);
        CRedirectedProcess().Run("ipconfig /renew_all", output);
    }
    const int installed = InstallOemClientManager(SetupWizardApp().GetLanguage());
    if (m_waitWindow) m_waitWindow->ShowWindow(SW_HIDE);
    ShowMessage(kConfiguredText, MB_ICONINFORMATION);
    if (!installed) {
        // The profile is stored and active all the same: what failed is the install,
        // and another Begin replaces the profile rather than adding one.
        ShowMessage(kInstallFailedText, MB_ICONWARNING);
        EnableBegin();
        return;
    }
    configured = 1;
    OnCancel();
}

void CSetupWizardDlg::EnableBegin() {
    // Clicks and keys that queued up while the thread waited must not start a second run.
    MSG pending;
    while (PeekMessageA(&pending, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
    }
    while (PeekMessageA(&pending, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
    }
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_BEGIN_CONFIGURATION), TRUE);
}

void CSetupWizardDlg::ReleaseOemLibrary() {
    if (!g_wlApiReady) return;
    DisconnectWlApi();
    UnloadWlApi();
}

void CSetupWizardDlg::OnCancel() {
    ReleaseOemLibrary();
    EndDialog(IDCANCEL);
}

LRESULT CSetupWizardDlg::OnDestroy(WPARAM, LPARAM) {
    ReleaseOemLibrary();
    return Default();
}

LRESULT CSetupWizardDlg::OnControlColour(WPARAM wParam, LPARAM lParam) {
    const int id = ::GetDlgCtrlID(reinterpret_cast<HWND>(lParam));
    if (id == IDC_FIELDS_FRAME) {
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetBkMode(dc, TRANSPARENT);
        SetBkColor(dc, RGB(255, 255, 255));
        return reinterpret_cast<LRESULT>(m_grayBrush);
    }
    if (id == IDC_SERIAL_LABEL || id == IDC_KEY_LABEL || id == IDC_INSTRUCTION)
        return PaintOnWhite(reinterpret_cast<HDC>(wParam));
    return OnCtlColor(wParam, lParam);
}
