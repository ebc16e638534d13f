// One save or read of a stored preferred list at a time, across every process loading
// the library: a save deletes the list before writing it again, and a process reading
// in between would take it for empty.
#pragma once

#include <windows.h>

class PreferredListLock {
public:
    // Waits up to waitMs for another process's save to end; INFINITE for as long as it takes.
    explicit PreferredListLock(DWORD waitMs = INFINITE);
    PreferredListLock(const PreferredListLock&) = delete;
    PreferredListLock& operator=(const PreferredListLock&) = delete;
    ~PreferredListLock();

    // Whether the lists are this thread's now. Also true when the shared lock could not
    // be made, so that the lists are still read and saved.
    bool Held() const { return held_; }

private:
    HANDLE mutex_ = nullptr;
    bool held_ = false;
};
