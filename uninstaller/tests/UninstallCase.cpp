/*
 * Builds one prepared computer for a run and takes it apart again. The constructor sets the
 * program's Windows version, records the family's class key in DostrelControl.ini in the case
 * folder and places Dostrel.dll there. AddAdapter writes a class sub-key with four values, a
 * driver file and an INF file that lists the configured id, and WriteConfig then writes Config.ini
 * and copies the logo. Each sub-key and outside file made is noted in m_subkeys or m_files for the
 * destructor to delete. The checks rebuild the same paths from the family's layout, so after a run
 * they look exactly where the setup wrote.
 */
#include "UninstallCase.h"

#include <sstream>

namespace uninstallertest {

namespace {

// One class key per registry layout, each below HKEY_LOCAL_MACHINE; the family picks which one is
// used.
constexpr char kNtClassKey[] = "System\\CurrentControlSet\\Control\\Class\\{4D36E972-E325-11CE-BFC1-08002BE10318}";
constexpr char k9xClassKey[] = "System\\CurrentControlSet\\Services\\Class\\Net";
constexpr char kNt4ClassKey[] = "Software\\Microsoft\\Windows NT\\CurrentVersion\\NetworkCards";

// If the call fails the buffer stays empty and so does the returned folder; the same holds for
// SystemFolder.
std::string WindowsFolder() {
    char folder[MAX_PATH] = "";
    GetWindowsDirectoryA(folder, MAX_PATH);
    return folder;
}

std::string SystemFolder() {
    char folder[MAX_PATH] = "";
    GetSystemDirectoryA(folder, MAX_PATH);
    return folder;
}

void WriteWholeFile(const std::string& path, const std::string& contents) {
    // CREATE_ALWAYS replaces a file already there, so a leftover from an earlier run is
    // overwritten rather than failing.
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        // A file that cannot be made is a non-fatal failure: setup goes on and the later checks
        // show the effect.
        ADD_FAILURE() << zwtest::StepFailed("making " + path).message();
        return;
    }
    DWORD written = 0;
    WriteFile(file, contents.data(), static_cast<DWORD>(contents.size()), &written, nullptr);
    CloseHandle(file);
}

}  // namespace

// Fields in order: version, class key, driver files under Drivers, INF files under Inf\Other,
// [Reboot] key. kNT4 and kWin95 have an empty reboot key, so WriteConfig never writes a [Reboot]
// section for them.
const FamilyLayout kWin98{"win98", k9xClassKey, false, true, "Win98"};
const FamilyLayout kWinMe{"winme", k9xClassKey, false, true, "WinMe"};
const FamilyLayout kWin2K{"win2k", kNtClassKey, true, false, "Win2K"};
const FamilyLayout kWinXP{"winxp", kNtClassKey, true, false, "WinXP"};
const FamilyLayout kNT4{"nt40", kNt4ClassKey, false, false, ""};
const FamilyLayout kWin95{"win95", k9xClassKey, false, false, ""};

std::vector<FamilyLayout> AllFamilies() {
    return {kWin98, kWinMe, kWin2K, kWinXP, kNT4, kWin95};
}

Adapter PciCard() {
    return {"7701", "pci\\ven_17fe&dev_2220&subsys_00000000", "PCI\\VEN_17FE&DEV_2220",
            "Zarvo 802.11g Wireless PCI Adapter", "oem71.inf", "zvpci54.sys"};
}

Adapter UsbAdapter() {
    return {"7702", "usb\\vid_0bda&pid_8189", "USB\\VID_0BDA&PID_8189", "Zarvo 802.11g Wireless USB Adapter",
            "oem72.inf", "zvusb54.sys"};
}

Adapter Bystander() {
    return {"7700", "pci\\ven_8086&dev_1229", "PCI\\VEN_8086&DEV_1229", "Other Maker Fast Ethernet", "oem70.inf",
            "other100.sys"};
}

// BrandCard(3) gives sub-key "7713", configured id "PCI\VEN_17FE&DEV_2233", "oem83.inf" and
// "zvcard3.sys". Above 9 the ids collide: card 1's id "...DEV_2231" would also be a prefix of card
// 10's "dev_22310".
Adapter BrandCard(int number) {
    const std::string n = std::to_string(number);
    return {"771" + n, "pci\\ven_17fe&dev_223" + n + "&subsys_1", "PCI\\VEN_17FE&DEV_223" + n,
            "Zarvo 802.11g Wireless Card " + n, "oem8" + n + ".inf", "zvcard" + n + ".sys"};
}

// The version is set before anything else, so every run made with this case sees this family.
UninstallCase::UninstallCase(const FamilyLayout& family) : m_family(family) {
    zwtest::SetWindowsVersion("ZarvoUninstall.exe", family.version);
    m_controlFile = m_folder / "DostrelControl.ini";
    WritePrivateProfileStringA("Dostrel", "ClassKey", family.classKey, m_controlFile.c_str());
    // Every case starts with the usual removal library; a test may swap it afterwards with
    // UseRemovalLibrary.
    UseRemovalLibrary("Dostrel.dll");
}

UninstallCase::~UninstallCase() {
    // Registry trees go first, then files; the read-only attribute is cleared because DeleteFileA
    // refuses read-only files.
    for (const std::string& subkey : m_subkeys) zwtest::DeleteRegTree(HKEY_LOCAL_MACHINE, subkey);
    for (const std::string& file : m_files) {
        SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(file.c_str());
    }
    zwtest::ClearWindowsVersion("ZarvoUninstall.exe");
}

void UninstallCase::AddRegistryEntry(const Adapter& adapter) {
    // The same key InRegistry checks later, so any removal the run makes shows up there.
    const std::string key = std::string(m_family.classKey) + "\\" + adapter.subkey;
    zwtest::WriteRegString(HKEY_LOCAL_MACHINE, key, "MatchingDeviceId", adapter.matchingDeviceId);
    zwtest::WriteRegString(HKEY_LOCAL_MACHINE, key, "DriverDesc", adapter.description);
    zwtest::WriteRegString(HKEY_LOCAL_MACHINE, key, "InfPath", adapter.infPath);
    zwtest::WriteRegString(HKEY_LOCAL_MACHINE, key, "DeviceVxDs", adapter.driverFile);
    m_subkeys.push_back(key);
}

void UninstallCase::AddAdapter(const Adapter& adapter, bool readOnlyDriverFile) {
    AddRegistryEntry(adapter);

    // The result is ignored: the folder usually exists already and only needs to be there before
    // the driver file is written.
    CreateDirectoryA(DriverFolder().c_str(), nullptr);
    // A driver name that is no plain file name is only a registry entry: the case itself
    // places what such a name would lead to.
    if (!adapter.driverFile.empty() && adapter.driverFile.find_first_of("\\/:") == std::string::npos) {
        const std::string driver = DriverFolder() + adapter.driverFile;
        WriteWholeFile(driver, "driver of " + adapter.description);
        // Made read-only after writing, so a run must still delete a file that plain deletion
        // would refuse.
        if (readOnlyDriverFile) SetFileAttributesA(driver.c_str(), FILE_ATTRIBUTE_READONLY);
        m_files.push_back(driver);
    }

    const std::string inf = InfFilePath(adapter);
    // Parent before child, since CreateDirectoryA makes only the last folder of a path.
    CreateDirectoryA((WindowsFolder() + "\\Inf").c_str(), nullptr);
    CreateDirectoryA((WindowsFolder() + "\\Inf\\Other").c_str(), nullptr);
    // The INF lists the configured id in its device list, which makes it the INF file that names
    // this adapter.
    WriteWholeFile(inf, "[Version]\r\nSignature=\"$Chicago$\"\r\nClass=Net\r\n\r\n[DEVICELIST]\r\n%Card% = Install, " +
                            adapter.configuredId + " ; " + adapter.description + "\r\n\r\n[Strings]\r\nCard=\"" +
                            adapter.description + "\"\r\n");
    m_files.push_back(inf);
}

void UninstallCase::WriteConfig(const std::vector<std::string>& ids, const std::string& rebootValue) {
    std::ostringstream config;
    // For ids {A, B} this writes "DeviceID Count=2", "ID1=A" and "ID2=B".
    config << "[Logo]\r\nIcon=ZarvoLogo.ico\r\n\r\n[Device List]\r\nDeviceID Count=" << ids.size() << "\r\n";
    for (size_t i = 0; i < ids.size(); ++i) config << "ID" << i + 1 << "=" << ids[i] << "\r\n";
    if (!rebootValue.empty() && *m_family.rebootKey) {
        config << "\r\n[Reboot]\r\n" << m_family.rebootKey << "=" << rebootValue << "\r\n";
    }
    // The member WriteFile, not the Win32 one: Config.ini goes into the case folder.
    WriteFile("Config.ini", config.str());
    EXPECT_TRUE(m_folder.CopyIn(zwtest::ExeDirectory() + "\\uninstaller-examples\\ZarvoLogo.ico", "ZarvoLogo.ico"));
}

void UninstallCase::WriteFile(const std::string& name, const std::string& contents) {
    EXPECT_TRUE(m_folder.WriteFile(name, contents));
}

void UninstallCase::AddFile(const std::string& path, const std::string& contents) {
    WriteWholeFile(path, contents);
    m_files.push_back(path);
}

bool UninstallCase::FileExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    // A folder counts as absent, so a path that ends at a folder reads as no file.
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void UninstallCase::UseRemovalLibrary(const std::string& builtFileName) {
    // The old copy goes first, so an empty name leaves the folder with no library at all; failing
    // to delete a file that is not there is ignored.
    DeleteFileA(RemovalLibraryPath().c_str());
    if (!builtFileName.empty()) {
        EXPECT_TRUE(m_folder.CopyIn(zwtest::ExeDirectory() + "\\" + builtFileName, "Dostrel.dll"));
    }
}

void UninstallCase::SetRemoval(const std::string& id, const std::string& behaviour) {
    // One key per id in the [Devices] section of the control file.
    WritePrivateProfileStringA("Devices", id.c_str(), behaviour.c_str(), m_controlFile.c_str());
}

bool UninstallCase::InRegistry(const Adapter& adapter) const {
    return zwtest::RegKeyExists(HKEY_LOCAL_MACHINE, std::string(m_family.classKey) + "\\" + adapter.subkey);
}

bool UninstallCase::DriverFileExists(const Adapter& adapter) const {
    // With an empty driver name the path is the driver folder itself, which FileExists reports as
    // absent.
    return FileExists(DriverFolder() + adapter.driverFile);
}

bool UninstallCase::InfFileExists(const Adapter& adapter) const {
    return FileExists(InfFilePath(adapter));
}

std::string UninstallCase::DriverFolder() const {
    return SystemFolder() + (m_family.driversFolder ? "\\drivers\\" : "\\");
}

std::string UninstallCase::InfFilePath(const Adapter& adapter) const {
    // Nine-x families keep INF files in Inf\Other, the others in Inf.
    return WindowsFolder() + (m_family.nineX ? "\\Inf\\Other\\" : "\\Inf\\") + adapter.infPath;
}

std::vector<std::string> UninstallCase::RemovalCalls() const {
    std::vector<std::string> calls;
    const auto log = m_folder.ReadFile("DostrelCalls.log");
    // No log means no call was made, so the list is empty.
    if (!log) return calls;
    std::istringstream lines(*log);
    for (std::string line; std::getline(lines, line);) {
        // Lines ending in CR LF lose the CR; empty lines are skipped.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) calls.push_back(line);
    }
    return calls;
}

}  // namespace uninstallertest
