// The second card family's OEM wireless API library: which card is present,
// which of the four library builds suits it and this Windows, and the binding
// of the library's entry points. The profile operations are in WlProfiles.h.
//
// Order of use: DetectCardType; for card type 1 or 2 SelectAndLoadWlApi (only
// while g_wlApiReady is 0); ConnectWlApi; the profile operations; at the end,
// while g_wlApiReady is set, DisconnectWlApi and UnloadWlApi.
#pragma once

#include <windows.h>

#include <string>

#include "WlApiEntries.h"

// One pointer per entry of the library; null when the library lacks it.
struct WlApiEntryPointers {
    WLLogFn WLLog;
#define WL_ENTRY_POINTER(name, params) name##Fn name;
    WL_API_ENTRIES(WL_ENTRY_POINTER)
#undef WL_ENTRY_POINTER
};

extern int g_cardType;             // last exit code of cardpres.exe; -1 before it ran
extern int g_wlApiReady;           // the library is loaded and every entry used is bound
extern HMODULE g_wlApiLibrary;
extern WlApiEntryPointers g_wlApi;
extern std::string g_ssid;         // network name of the profile about to be created
extern std::string g_key;          // its key

constexpr int kWlApiEntryCount = 79;
constexpr DWORD kCardTestWaitMs = 30000;

// Runs cardpres.exe (found like any program started by name) and keeps its exit
// code in g_cardType. True for 1, 2 (the card types) and 3 (several adapters).
// Never runs on Windows 95.
bool DetectCardType();

// The library file for a card type on a Windows version, or null for none.
const char* WlApiLibraryFor(int cardType, const OSVERSIONINFOA& version);

// Chooses the library for g_cardType and this Windows and loads it; returns
// g_wlApiReady.
int SelectAndLoadWlApi();

// Loads and binds one library file; g_wlApiReady is 1 only when it loaded and
// every entry the setup programs call is bound, else the library is freed again.
int LoadAndBindWlApi(const char* fileName);

// Loads the library and looks up every entry in order, reporting each missing
// one through WLLog (when that is bound). -1 when it does not load, else 0.
int BindWlApi(const char* fileName);

// True when every entry that the setup programs call is bound.
bool RequiredWlEntriesBound();

// 0, or -1 when the library cannot be freed.
int FreeWlApi();

// 1 when freed (g_wlApiReady 0), 0 when not (g_wlApiReady stays 1).
int UnloadWlApi();

// Checks that the library suits the driver, then connects. -1: the library does
// not suit it, which callers treat like a library that could not be loaded;
// 0: WLConnect found no driver; 1: connected and profiles initialised.
int ConnectWlApi();

// WLDisconnect's result.
int DisconnectWlApi();
