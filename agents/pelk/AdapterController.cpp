#include "AdapterController.h"

#include <mbstring.h>

#include <algorithm>
#include <vector>

#include "HiddenProcess.h"
#include "PelkExitCode.h"
#include "ProfileLookup.h"
#include "TextHelpers.h"
#include "VendorText.h"

// Keeps one driver scan, its wait and the list fetch together.
class ScanLock {
public:
    ScanLock() { InitializeCriticalSection(&section_); }
    ScanLock(const ScanLock&) = delete;
    ScanLock& operator=(const ScanLock&) = delete;
    ~ScanLock() { DeleteCriticalSection(&section_); }
    void Enter() { EnterCriticalSection(&section_); }
    void Leave() { LeaveCriticalSection(&section_); }

private:
    CRITICAL_SECTION section_;
};

namespace {

const char kBrandWord[] = "ZARVO";
const short kVendorSpecificElement = 221;
const DWORD kAfterRegistrationMs = 2000;
const DWORD kAfterServiceStartMs = 5000;
const char kProfileDescription[] = "Zarvo 802.11G client connectivity";
// A library that keeps answering "more" is not followed further than the model's cursor goes.
const int kMaxScanItems = 256;
const int kMaxElements = 256;

// The system folder, blanks trimmed, ending in "\".
std::string SystemFolder() {
    char text[MAX_PATH] = {};
    GetSystemDirectoryA(text, MAX_PATH);
    return WithTrailingBackslash(TrimBlanks(text));
}

void ApplyCommonSettings(CWrapProfile& profile, const std::string& name) {
    profile.SetNetworkType(PORT_TYPE_INFRASTRUCTURE);
    profile.SetSSID(name.c_str());
    profile.SetDSFreq(0);
    profile.SetTxRate(0);
    profile.SetDefaultKeyId(0);
    profile.AMACSetBand(0);
    profile.AMACSetBandPreference(0);
    profile.AMACSetDomainCode(0);
    profile.AMACSetDot11dSupport(0);
    profile.SetTunneledAuthenticationType(TUNNELED_AUTH_CHAP);
    profile.SetUsername("");
    profile.SetPassword("");
    profile.SetTunneledUsername("");
    profile.SetTunneledPassword("");
    profile.SetEnableCCX(0);
    profile.SetEnableRogueAPDetection(0);
    profile.SetAllowRetryAuthentication(0);
    profile.SetAuthenticationTimeout(0);
    profile.SetAllowMixedCells(0);
    profile.SetUseClientCertificate(0);
    profile.SetUseServerCertificate(0);
    profile.SetServerName("");
    profile.SetAllowSubdomain(0);
    profile.SetAllowIntermediateCA(0);
    profile.SetProfileDesc(kProfileDescription);
}

// Each answers the key setter's status: a profile without its key must not be stored.
TARNU_STATUS ApplyWpaPskSettings(CWrapProfile& profile, const std::string& key) {
    profile.SetWEPLevel(WEP_LEVEL_NONE);
    profile.SetAuthenticationMode(AUTH_MODE_OPEN);
    profile.SetAuthenticationType(AUTH_TYPE_WPA_PSK);
    profile.SetEnableWPA(0);
    const TARNU_STATUS keySet = profile.SetWPAPSK(key.c_str());
    profile.SetEnableTKIP(1);
    return keySet;
}

TARNU_STATUS ApplyWepSettings(CWrapProfile& profile, const std::string& key) {
    profile.SetWEPLevel(WEP_LEVEL_64);
    profile.SetAuthenticationMode(AUTH_MODE_OPEN);
    profile.SetAuthenticationType(AUTH_TYPE_WEP);
    profile.SetEnableWPA(0);
    profile.SetEnableTKIP(0);
    int isDefault = 1;
    return profile.SetWEPKey(0, key.c_str(), WEP_KEY_HEX_10, 1, &isDefault);
}

}  // namespace

CAdapterController::CAdapterController() = default;

CAdapterController::~CAdapterController() = default;

int CAdapterController::FindBrandAdapter() {
    adapter_ = std::make_unique<CWrapNetAdapter>();
    CWrapNetAdapters adapters;
    adapters.Refresh();
    int count = -1;
    // A failed count examines nothing, instead of walking an unsigned -1.
    if (adapters.Count(&count) != 0 || count < 0) count = 0;
    for (int i = 0; i < count; ++i) {
        if (adapters.Item(i, adapter_.get()) != 0) continue;
        char description[128] = {};
        adapter_->GetVendorDescription(description, sizeof description);
        if (UpperCase(description).find(kBrandWord) == std::string::npos) continue;
        CWrapDriverInterface driver;
        if (driver.Attach(adapter_.get()) == 0) return PELK_SUCCESS;
    }
    adapter_.reset();
    return PELK_NO_ADAPTER;
}

int CAdapterController::AttachAssociation() {
    scanLock_ = std::make_unique<ScanLock>();
    int attached = 0;
    association_.AttachToNetAdapter(adapter_.get(), &attached);
    if (association_.AttachToNetAdapter(adapter_.get(), &attached) == 0) return PELK_SUCCESS;

    // Repair: register the library again and start the vendor's service program.
    RegisterVendorLibrary();
    Sleep(kAfterRegistrationMs);
    // Started and left running: the wait below gives it time to come up.
    if (RunHiddenProgram(SystemFolder() + "tarnusvr.exe", "", 0).started) {
        Sleep(kAfterServiceStartMs);
    }

    return association_.AttachToNetAdapter(adapter_.get(), &attached) == 0 ? PELK_SUCCESS
                                                                           : PELK_ATTACH_FAILED;
}

void CAdapterController::RegisterVendorLibrary() {
    RunHiddenProgram(SystemFolder() + "regsvr32.exe", "/s tarnuapi.dll", INFINITE);
}

int CAdapterController::CheckSupplicant() {
    CWrapAuthentication authentication;
    int loaded = 0;
    if (authentication.GetIsMHSupplicantLoaded(&loaded) != 0 || loaded == 0) {
        return PELK_SUPPLICANT_NOT_LOADED;
    }
    CWrapServerMaintenance maintenance;
    int running = 1;  // a call that fails without answering counts as running
    maintenance.IsWZCRunning(adapter_.get(), &running);
    return running ? PELK_WZC_MANAGES_ADAPTER : PELK_SUCCESS;
}

int CAdapterController::ScanNetworks(int seconds) {
    scanLock_->Enter();
    int started = 0;
    if (association_.StartDriverScan(&started) != 0 || started == 0) {
        scanLock_->Leave();
        return PELK_SCAN_NOT_STARTED;
    }
    Sleep(static_cast<DWORD>(seconds) * 1000);
    int fetched = 0;
    association_.GetDriverScanList(&fetched);
    association_.GoToBssidListTop();
    scanLock_->Leave();
    return PELK_SUCCESS;
}

bool CAdapterController::FindScannedSsid(const std::string& name) {
    // An empty name would match every item whose name is empty or cannot be read.
    if (name.empty()) return false;
    for (int item = 0; item < kMaxScanItems; ++item) {
        char ssid[260] = {};
        if (association_.GetSSID(ssid, sizeof ssid) == 0 &&
            _mbsicmp(reinterpret_cast<const unsigned char*>(ssid),
                     reinterpret_cast<const unsigned char*>(name.c_str())) == 0) {
            return true;
        }
        int more = 0;
        association_.NextListItem(&more);
        if (!more) return false;
    }
    return false;
}

int CAdapterController::PurgeProfiles() {
    CWrapProfiles profiles;
    int count = -1;
    profiles.Count(&count);
    for (int i = 0; i < count; ++i) profiles.Delete(0);
    if (association_.DeletePreferredList() == 0) {
        int saved = 0;
        association_.SavePreferredListToStorage(&saved);
    }
    return 1;
}

bool CAdapterController::ReadWpaInfo() {
    bool answer = false;
    short id = -1;
    if (association_.GetIEVRElementId(&id) != 0) return false;
    for (int element = 0; element < kMaxElements; ++element) {
        if (id == kVendorSpecificElement) {
            answer = true;
            short length = -1;
            if (association_.GetIEVRLength(&length) == 0 && length > 0) {
                std::vector<uint8_t> body(static_cast<size_t>(length), 0);
                DWORD size = static_cast<DWORD>(length);
                if (association_.GetIEVRData(body.data(), &size) == 0) {
                    // Never more than was allocated, whatever the library reports.
                    ParseWpaElement(body.data(), std::min<size_t>(size, body.size()), wpa_);
                }
            }
        }
        int more = 0;
        association_.NextVariableInformationElement(&more);
        if (!more) break;
        id = -1;
        if (association_.GetIEVRElementId(&id) != 0) break;
    }
    return answer;
}

int CAdapterController::CreateNetworkProfile(const std::string& name, const std::string& key,
                                             int wpa) {
    // The first free number, so a stored profile is never overwritten; none means the
    // store could not even be counted.
    const std::string profileName = NextProfileName();
    if (profileName.empty()) return PELK_PROFILE_STORE_FAILED;

    CWrapProfiles profiles;
    CWrapProfile profile;
    const TARNU_STATUS added = profiles.Add(profileName.c_str(), &profile);
    if (added == OLE_E_NOSTORAGE) return PELK_PROFILE_STORE_FAILED;
    if (added != 0) return PELK_PROFILE_NAME_REFUSED;

    // The store holds the profile from its Add on: one left unfinished must not stay.
    if (const int result = CompleteNewProfile(profile, name, key, wpa)) {
        profiles.Delete(profileName.c_str());
        return result;
    }

    // One profile and one preferred item per network, as the card utility keeps them: the
    // older ones go only now that their replacement is stored, and before the list is
    // saved, since the driver joins from the saved list.
    DeletePreferredItemsOf(name);
    association_.AddPreferredItem(name.c_str(), 0);
    for (const std::string& stored : ProfileNamesWithSsid(name)) {
        if (stored != profileName) profiles.Delete(stored.c_str());
    }
    int saved = 0;
    association_.SavePreferredListToStorage(&saved);
    return PELK_SUCCESS;
}

int CAdapterController::CompleteNewProfile(CWrapProfile& profile, const std::string& name,
                                           const std::string& key, int wpa) {
    ApplyCommonSettings(profile, name);
    const TARNU_STATUS keySet = wpa ? ApplyWpaPskSettings(profile, key) : ApplyWepSettings(profile, key);
    if (keySet != 0) return PELK_SAVE_FAILED;

    int loaded = 0;
    association_.LoadPreferredListFromStorage(&loaded);
    if (profile.CommitToDriver(adapter_.get(), 1) != 0) return PELK_COMMIT_FAILED;
    if (profile.SaveProfile() != 0) return PELK_SAVE_FAILED;
    return PELK_SUCCESS;
}

void CAdapterController::DeletePreferredItemsOf(const std::string& ssid) {
    int count = 0;
    if (association_.GetPreferredListCount(&count) != 0) return;
    // From the end, so that a deletion moves no item still to be read.
    for (int i = count - 1; i >= 0; --i) {
        char profileName[kVendorTextSize] = {};
        char itemSsid[kVendorTextSize] = {};
        int priority = 0;
        int valid = 0;
        if (association_.GetPreferredItem(i, profileName, sizeof profileName, itemSsid, sizeof itemSsid, &priority,
                                          &valid) == 0 &&
            TextFromBuffer(itemSsid, sizeof itemSsid) == ssid) {
            association_.DeletePreferredItemByIndex(i);
        }
    }
}

void CAdapterController::MoveNetworkFirst(const std::string& name) {
    CWrapAutoAssociate preferred;
    int flag = 0;
    preferred.AttachToNetAdapter(adapter_.get(), &flag);
    preferred.LoadPreferredListFromStorage(&flag);
    int count = 0;
    preferred.GetPreferredListCount(&count);
    int index = -1;
    preferred.FindPreferredItem(name.c_str(), &index);

    int nextPriority = 2;
    for (int i = 0; i < count; ++i) {
        preferred.SetPreferredItemPriority(i, i == index ? 1 : nextPriority++);
    }
    preferred.SavePreferredListToStorage(&flag);
}
