// One prepared computer for a run of ZarvoUninstall: a Windows family, its
// network-adapter class key with adapters, their driver and INF files, and a
// case folder (the start folder) with Config.ini, the logo and Dostrel.dll.
// Everything it made is taken away again when it ends.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "TestSupport.h"

namespace uninstallertest {

struct FamilyLayout {
    const char* version;   // Wine's name for it
    const char* classKey;  // below HKEY_LOCAL_MACHINE
    bool driversFolder;    // driver files in the system folder's Drivers folder
    bool nineX;            // INF files noted in Inf\Other from InfPath
    const char* rebootKey; // the Config.ini [Reboot] key, empty for none
};

extern const FamilyLayout kWin98;
extern const FamilyLayout kWinMe;
extern const FamilyLayout kWin2K;
extern const FamilyLayout kWinXP;
extern const FamilyLayout kNT4;
extern const FamilyLayout kWin95;  // an unknown family
std::vector<FamilyLayout> AllFamilies();

struct Adapter {
    std::string subkey;
    std::string matchingDeviceId;  // as Windows stores it
    std::string configuredId;      // the Config.ini prefix that finds it, listed by its INF file
    std::string description;
    std::string infPath;
    std::string driverFile;        // DeviceVxDs
};

// Two adapters of the brand and a bystander of another maker.
Adapter PciCard();
Adapter UsbAdapter();
Adapter Bystander();
// More adapters of the brand, one per number (1 to 9).
Adapter BrandCard(int number);

class UninstallCase {
public:
    explicit UninstallCase(const FamilyLayout& family);
    ~UninstallCase();
    UninstallCase(const UninstallCase&) = delete;
    UninstallCase& operator=(const UninstallCase&) = delete;

    // The adapter's class sub-key, its driver file and the INF file that lists it.
    void AddAdapter(const Adapter& adapter, bool readOnlyDriverFile = false);
    void AddRegistryEntry(const Adapter& adapter);
    // Config.ini with these ids, the logo and, when given, [Reboot] for the family's key.
    void WriteConfig(const std::vector<std::string>& ids, const std::string& rebootValue = "");
    void WriteFile(const std::string& name, const std::string& contents);
    // A file anywhere on the computer, deleted again at the end.
    void AddFile(const std::string& path, const std::string& contents);
    // Puts a build output into the case folder as Dostrel.dll (empty: none at all).
    void UseRemovalLibrary(const std::string& builtFileName);
    // The stand-in's behaviour for an id: "remove 1", "remove 0", "keep 0", "keep 1".
    void SetRemoval(const std::string& id, const std::string& behaviour);

    const std::string& Folder() const { return m_folder.Path(); }
    const FamilyLayout& Family() const { return m_family; }
    std::string RemovalLibraryPath() const { return m_folder / "Dostrel.dll"; }

    bool InRegistry(const Adapter& adapter) const;
    static bool FileExists(const std::string& path);
    bool DriverFileExists(const Adapter& adapter) const;
    bool InfFileExists(const Adapter& adapter) const;
    std::string DriverFolder() const;
    std::string InfFilePath(const Adapter& adapter) const;
    // The stand-in's log, one line per call.
    std::vector<std::string> RemovalCalls() const;

private:
    FamilyLayout m_family;
    zwtest::TempDir m_folder;
    std::vector<std::string> m_subkeys;
    std::vector<std::string> m_files;
    std::string m_controlFile;
};

}  // namespace uninstallertest
