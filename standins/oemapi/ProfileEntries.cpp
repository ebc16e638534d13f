// The stored profiles: walks, insert, delete, and the current and active profile.
//
// The current profile is the one the WLCurrentProfile entries edit: WLProfileIns
// makes the new profile current, WLCurrentProfileGet (handle) loads a stored one,
// WLCurrentProfileSet stores it back. The active profile is the one the adapter
// connects with: WLActiveProfileSet (mode) makes the current profile active with
// the connect mode that WLActiveProfileGet read.
#include "Journal.h"
#include "Scenario.h"
#include "StandinExports.h"

using namespace oemapi;

namespace {

CurrentProfile g_current;

// Also records the handle as "Current" in the store, so a later WLInitializeProfiles, even in
// another process, reloads the same profile.
void LoadCurrent(int handle) {
    g_current.handle = handle;
    g_current.fields = LoadProfile(handle);
    WriteStoreValue("Current", handle);
}

int NotConnected(const char* name) {
    Journal("%s() = %d (not connected)", name, WL_ERROR_NOT_CONNECTED);
    return WL_ERROR_NOT_CONNECTED;
}

}  // namespace

namespace oemapi {
CurrentProfile& Current() { return g_current; }
}  // namespace oemapi

// Seeds the store from the scenario, then reloads the stored "Current" profile if it still exists;
// otherwise it resets to a default CurrentProfile. Either way, unsaved in-memory edits are
// dropped.
extern "C" int WL_API_CALL WLInitializeProfiles(void) {
    if (!IsConnected()) return NotConnected("WLInitializeProfiles");
    SeedStoreFromScenario();
    int current = ReadStoreValue("Current", 0);
    if (ProfileExists(current)) {
        LoadCurrent(current);
    } else {
        g_current = CurrentProfile{};
    }
    Journal("WLInitializeProfiles() = 0");
    return WL_OK;
}

extern "C" int WL_API_CALL WLCurrentProfileNumberGet(int* count) {
    if (!IsConnected()) return NotConnected("WLCurrentProfileNumberGet");
    if (!count) return WL_ERROR_INVALID_ARGUMENT;
    *count = static_cast<int>(ProfileHandles().size());
    Journal("WLCurrentProfileNumberGet() = 0 (%d)", *count);
    return WL_OK;
}

extern "C" int WL_API_CALL WLFirstProfileHandleGet(int* handle) {
    if (!IsConnected()) return NotConnected("WLFirstProfileHandleGet");
    if (!handle) return WL_ERROR_INVALID_ARGUMENT;
    std::vector<int> handles = ProfileHandles();
    *handle = handles.empty() ? 0 : handles.front();
    Journal("WLFirstProfileHandleGet() = 0 (%d)", *handle);
    return WL_OK;
}

// The next handle above the given one, so a walk goes on after a deleted profile.
// The scenario's [Adapter] Walk makes it misbehave: "stuck" answers the same
// handle, "failing" an error with a made-up handle, "endless" made-up handles,
// "strict" refuses a handle that is no longer stored (as after a delete).
extern "C" int WL_API_CALL WLNextProfileHandleGet(int handle, int* next) {
    if (!IsConnected()) return NotConnected("WLNextProfileHandleGet");
    if (!next) return WL_ERROR_INVALID_ARGUMENT;
    std::string walk = ScenarioString("Adapter", "Walk");
    if (walk == "stuck" || walk == "failing" || walk == "endless") {
        *next = walk == "stuck" ? handle : handle + 1;
        int status = walk == "failing" ? WL_ERROR_INVALID_HANDLE : WL_OK;
        Journal("WLNextProfileHandleGet(%d) = %d (%d)", handle, status, *next);
        return status;
    }
    if (walk == "strict" && !ProfileExists(handle)) {
        *next = 0;
        Journal("WLNextProfileHandleGet(%d) = %d (0)", handle, WL_ERROR_INVALID_HANDLE);
        return WL_ERROR_INVALID_HANDLE;
    }
    *next = 0;
    // Takes the first stored handle greater than the given one. With handles 1, 3 and 5 and
    // profile 3 deleted, the next after 3 is 5; 0 means no more and ends the walk.
    for (int stored : ProfileHandles()) {
        if (stored > handle) {
            *next = stored;
            break;
        }
    }
    Journal("WLNextProfileHandleGet(%d) = 0 (%d)", handle, *next);
    return WL_OK;
}

extern "C" int WL_API_CALL WLConfigNameGet(int handle, char* name, int* length) {
    if (!IsConnected()) return NotConnected("WLConfigNameGet");
    if (!ProfileExists(handle)) {
        Journal("WLConfigNameGet(%d) = %d", handle, WL_ERROR_INVALID_HANDLE);
        return WL_ERROR_INVALID_HANDLE;
    }
    // The buffer size is captured before CopyTextOut overwrites *length, so the journal shows what
    // the caller offered.
    int bufferSize = length ? *length : 0;
    std::string stored = LoadProfile(handle).texts["Name"];
    int status = CopyTextOut(stored, name, length);
    Journal("WLConfigNameGet(%d, %d) = %d \"%s\"", handle, bufferSize, status, stored.c_str());
    return status;
}

// [Adapter] RefuseInsert fails the call with handle 0. Otherwise a new handle is stored at once
// with an empty profile and made current, so its fields can be edited and then saved with
// WLCurrentProfileSet.
extern "C" int WL_API_CALL WLProfileIns(int* handle) {
    if (!IsConnected()) return NotConnected("WLProfileIns");
    if (!handle) return WL_ERROR_INVALID_ARGUMENT;
    if (ScenarioInt("Adapter", "RefuseInsert", 0)) {
        *handle = 0;
        Journal("WLProfileIns() = %d (0)", WL_ERROR_NO_PROFILE);
        return WL_ERROR_NO_PROFILE;
    }
    int created = AllocateHandle();
    SaveProfile(created, StoredProfile{});
    LoadCurrent(created);
    *handle = created;
    Journal("WLProfileIns() = 0 (%d)", created);
    return WL_OK;
}

extern "C" int WL_API_CALL WLProfileDel(int handle) {
    if (!IsConnected()) return NotConnected("WLProfileDel");
    if (!ProfileExists(handle)) {
        Journal("WLProfileDel(%d) = %d", handle, WL_ERROR_INVALID_HANDLE);
        return WL_ERROR_INVALID_HANDLE;
    }
    DeleteProfile(handle);
    // Clears every reference to the deleted handle, in the store's Active and Current values and
    // in memory, so none of them keeps naming a deleted profile.
    if (ReadStoreValue("Active", 0) == handle) WriteStoreValue("Active", 0);
    if (ReadStoreValue("Current", 0) == handle) WriteStoreValue("Current", 0);
    if (g_current.handle == handle) g_current = CurrentProfile{};
    Journal("WLProfileDel(%d) = 0", handle);
    return WL_OK;
}

extern "C" int WL_API_CALL WLActiveProfileGet(int* mode) {
    if (!IsConnected()) return NotConnected("WLActiveProfileGet");
    if (!mode) return WL_ERROR_INVALID_ARGUMENT;
    *mode = ReadStoreValue("ActiveMode", 1);
    Journal("WLActiveProfileGet() = 0 (%d)", *mode);
    return WL_OK;
}

extern "C" int WL_API_CALL WLActiveProfileSet(const int* mode) {
    if (!IsConnected()) return NotConnected("WLActiveProfileSet");
    if (!mode) return WL_ERROR_INVALID_ARGUMENT;
    // The current profile must be in the store. An inserted one always is, but this call does not
    // save its in-memory edits.
    if (!ProfileExists(g_current.handle)) {
        Journal("WLActiveProfileSet(%d) = %d", *mode, WL_ERROR_NO_PROFILE);
        return WL_ERROR_NO_PROFILE;
    }
    WriteStoreValue("Active", g_current.handle);
    WriteStoreValue("ActiveMode", *mode);
    Journal("WLActiveProfileSet(%d) = 0 (active %d)", *mode, g_current.handle);
    return WL_OK;
}

extern "C" int WL_API_CALL WLCurrentProfileGet(int handle) {
    if (!IsConnected()) return NotConnected("WLCurrentProfileGet");
    if (!ProfileExists(handle)) {
        Journal("WLCurrentProfileGet(%d) = %d", handle, WL_ERROR_INVALID_HANDLE);
        return WL_ERROR_INVALID_HANDLE;
    }
    // Replaces the in-memory profile, discarding any unsaved edits to the previous one.
    LoadCurrent(handle);
    Journal("WLCurrentProfileGet(%d) = 0", handle);
    return WL_OK;
}

extern "C" int WL_API_CALL WLCurrentProfileSet(void) {
    if (!IsConnected()) return NotConnected("WLCurrentProfileSet");
    if (!ProfileExists(g_current.handle)) {
        Journal("WLCurrentProfileSet() = %d", WL_ERROR_NO_PROFILE);
        return WL_ERROR_NO_PROFILE;
    }
    // Writes the in-memory fields back under the current handle, which is the only path by which
    // WLCurrentProfile edits persist.
    SaveProfile(g_current.handle, g_current.fields);
    Journal("WLCurrentProfileSet() = 0 (%d)", g_current.handle);
    return WL_OK;
}
