#include "PreferredListLock.h"

namespace {

// One name for every store, as for the commit signal.
constexpr char kMutexName[] = "TarnuApiPreferredLists";

}  // namespace

PreferredListLock::PreferredListLock(DWORD waitMs) {
    mutex_ = CreateMutexA(nullptr, FALSE, kMutexName);
    if (!mutex_) {
        held_ = true;
        return;
    }
    // An owner that ended mid-save leaves the lock abandoned, and ours.
    const DWORD waited = WaitForSingleObject(mutex_, waitMs);
    held_ = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
}

PreferredListLock::~PreferredListLock() {
    if (!mutex_) return;
    if (held_) ReleaseMutex(mutex_);
    CloseHandle(mutex_);
}
