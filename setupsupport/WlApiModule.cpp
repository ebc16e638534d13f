/*
 * Detects the card type by running a helper program and picks the wireless library file for that
 * type and this Windows. It then loads the library, binds its entry points into one global table
 * and connects after a compatibility check. g_cardType feeds the choice of library, and
 * g_wlApiReady gates ConnectWlApi and DisconnectWlApi. g_wlApi holds the pointers that every later
 * call goes through.
 */
#include "WlApiModule.h"

#include <cstdio>

#include "HiddenProcess.h"
#include "WindowsVersion.h"

int g_cardType = -1;
int g_wlApiReady = 0;
HMODULE g_wlApiLibrary = nullptr;
WlApiEntryPointers g_wlApi{};
std::string g_ssid;
std::string g_key;

namespace {

constexpr char kCardTestProgram[] = "cardpres.exe";

// Looks an entry up; a missing one is reported through WLLog once that is bound.
template <typename EntryFn>
void BindEntry(EntryFn& slot, const char* name) {
    FARPROC address = GetProcAddress(g_wlApiLibrary, name);
    slot = reinterpret_cast<EntryFn>(reinterpret_cast<void*>(address));
    if (address) return;
    DWORD error = GetLastError();
    // WLLog is bound before any other entry, so each later missing entry is reported through the
    // library's own log; a missing WLLog itself is printed to the console.
    if (g_wlApi.WLLog) {
        g_wlApi.WLLog("last error of GetProcAddress %x in linking %s\n", static_cast<unsigned>(error), name);
    } else {
        printf("last error of GetProcAddress %x in linking %s\n", static_cast<unsigned>(error), name);
        fflush(stdout);
    }
}

// Where cardpres.exe would be found when started by its bare name.
std::string FindProgram(const char* name) {
    char path[MAX_PATH] = "";
    DWORD length = SearchPathA(nullptr, name, nullptr, MAX_PATH, path, nullptr);
    // SearchPathA answers the size it needs when the buffer is too small, so only a length below
    // MAX_PATH means that path holds the full name.
    return length > 0 && length < MAX_PATH ? path : "";
}

}  // namespace

bool DetectCardType() {
    // On Windows 95 the helper never runs and g_cardType keeps its earlier value.
    if (IsWindows95(ReadWindowsVersion())) return false;
    std::string program = FindProgram(kCardTestProgram);
    if (program.empty()) return false;
    HiddenProgramRun run = RunHiddenProgram(program, "", kCardTestWaitMs);
    if (!run.started) return false;
    // When the helper outlives its wait, or its exit code cannot be read, the exit code is
    // STILL_ACTIVE (259), which matches no card type.
    g_cardType = static_cast<int>(run.exitCode);
    // Type 3 is accepted here, but WlApiLibraryFor has no library for it.
    return g_cardType == 1 || g_cardType == 2 || g_cardType == 3;
}

const char* WlApiLibraryFor(int cardType, const OSVERSIONINFOA& version) {
    // Platform 1 with minor version 10 counts as 98 or Me; minor version 0 does not, so Windows 95
    // gets no library.
    bool windows98OrMe = IsWindows9x(version) && version.dwMinorVersion > 0;
    // Example: card type 2 on NT 5.1 gets that type's NT-family file, while NT 6.0 gets null for
    // both card types.
    bool windows2000OrXp = version.dwPlatformId == VER_PLATFORM_WIN32_NT && version.dwMajorVersion == 5 &&
                           version.dwMinorVersion <= 1;
    if (cardType == 1) return windows98OrMe ? "WAZRV48.DLL" : windows2000OrXp ? "WAZRV48B.DLL" : nullptr;
    if (cardType == 2) return windows98OrMe ? "WAZRV51.DLL" : windows2000OrXp ? "WAZRV51B.DLL" : nullptr;
    return nullptr;
}

int SelectAndLoadWlApi() {
    const char* fileName = WlApiLibraryFor(g_cardType, ReadWindowsVersion());
    if (!fileName) {
        g_wlApiReady = 0;
        return 0;
    }
    return LoadAndBindWlApi(fileName);
}

int LoadAndBindWlApi(const char* fileName) {
    g_wlApiReady = 0;
    if (BindWlApi(fileName) == -1) return 0;
    // Every call of the profile operations goes through these pointers.
    if (!RequiredWlEntriesBound()) {
        // The library is freed and the table is zeroed together, so no bound pointer outlives the
        // library.
        FreeWlApi();
        g_wlApi = WlApiEntryPointers{};
        return 0;
    }
    g_wlApiReady = 1;
    return 1;
}

int BindWlApi(const char* fileName) {
    // The table is cleared first, so entries bound from an earlier library never carry over into
    // this one.
    g_wlApi = WlApiEntryPointers{};
    g_wlApiLibrary = LoadLibraryA(fileName);
    if (!g_wlApiLibrary) {
        printf("Last error of LoadLibrary %x\n", static_cast<unsigned>(GetLastError()));
        fflush(stdout);
        return -1;
    }
    // Missing entries stay null, and only a failed load gives -1.
    BindEntry(g_wlApi.WLLog, WL_LOG_NAME);
#define WL_BIND_ENTRY(name, params) BindEntry(g_wlApi.name, #name);
    WL_API_ENTRIES(WL_BIND_ENTRY)
#undef WL_BIND_ENTRY
    return 0;
}

bool RequiredWlEntriesBound() {
    const WlApiEntryPointers& e = g_wlApi;
    // These entries must be bound; WLLog and the entries not listed here may be missing.
    const void* used[] = {
        reinterpret_cast<const void*>(e.WLConnect),
        reinterpret_cast<const void*>(e.WLDisconnect),
        reinterpret_cast<const void*>(e.WLDAISupRangeGet),
        reinterpret_cast<const void*>(e.WLDAICompatibilityGet),
        reinterpret_cast<const void*>(e.WLInitializeProfiles),
        reinterpret_cast<const void*>(e.WLFirstProfileHandleGet),
        reinterpret_cast<const void*>(e.WLNextProfileHandleGet),
        reinterpret_cast<const void*>(e.WLConfigNameGet),
        reinterpret_cast<const void*>(e.WLProfileIns),
        reinterpret_cast<const void*>(e.WLProfileDel),
        reinterpret_cast<const void*>(e.WLActiveProfileGet),
        reinterpret_cast<const void*>(e.WLActiveProfileSet),
        reinterpret_cast<const void*>(e.WLCurrentProfileGet),
        reinterpret_cast<const void*>(e.WLCurrentProfileSet),
        reinterpret_cast<const void*>(e.WLCurrentProfileNameSet),
        reinterpret_cast<const void*>(e.WLCurrentProfileDesiredSSIDSet),
        reinterpret_cast<const void*>(e.WLCurrentProfileEncryptionSet),
        reinterpret_cast<const void*>(e.WLCurrentProfileEncryptionEnabledSet),
        reinterpret_cast<const void*>(e.WLCurrentProfileTCPIPBehaviorSet),
        reinterpret_cast<const void*>(e.WLCurrentProfilePortTypeSet),
        reinterpret_cast<const void*>(e.WLCurrentProfileChannelSet),
        reinterpret_cast<const void*>(e.WLCurrentProfilePMEnabledSet),
        reinterpret_cast<const void*>(e.WLCurrentProfileRadioStatusSet),
        reinterpret_cast<const void*>(e.WLCurrentProfileCreateIBSSSet),
    };
    for (const void* entry : used)
        if (!entry) return false;
    return true;
}

int FreeWlApi() {
    if (!FreeLibrary(g_wlApiLibrary)) {
        printf("last error of FreeLibrary %x\n", static_cast<unsigned>(GetLastError()));
        fflush(stdout);
        return -1;
    }
    return 0;
}

int UnloadWlApi() {
    if (FreeWlApi() == -1) {
        // The library is still loaded, so it stays marked as ready.
        g_wlApiReady = 1;
        return 0;
    }
    g_wlApiReady = 0;
    return 1;
}

int ConnectWlApi() {
    if (!g_wlApiReady) return -1;
    WlSupportedRangeRecord range{};
    range.words[0] = 3;
    // words[1] carries the record's size of 260 bytes; the status of WLDAISupRangeGet is not
    // checked.
    range.words[1] = sizeof range;
    g_wlApi.WLDAISupRangeGet(&range);

    const int32_t expected[] = {1, 7, 2, 2, 2, 2, 1, 1, 1};
    // Words 2 to 10 are overwritten with fixed values, whatever WLDAISupRangeGet wrote there.
    for (int i = 0; i < 9; ++i) range.words[2 + i] = expected[i];
    // Any answer other than WL_COMPATIBLE (9010), WL_OK included, counts as unsuitable.
    if (g_wlApi.WLDAICompatibilityGet(&range, 0) != WL_COMPATIBLE) return -1;

    // Only WL_ERROR_NO_DRIVER stops here; any other status from WLConnect goes on to initialise
    // the profiles, whose status is not checked.
    if (g_wlApi.WLConnect() == WL_ERROR_NO_DRIVER) return 0;
    g_wlApi.WLInitializeProfiles();
    return 1;
}

// Without a ready library no entry is called, and WL_ERROR_NOT_CONNECTED (9004) is returned.
int DisconnectWlApi() { return g_wlApiReady ? g_wlApi.WLDisconnect() : WL_ERROR_NOT_CONNECTED; }
