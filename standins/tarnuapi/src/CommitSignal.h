// The driver's commits as one number that every process loading the library shares.
// A commit bumps it after writing the store's count, so a process reads that count
// only when the number moved: an idle poll reads nothing from the store.
#pragma once

#include <windows.h>

class CommitSignal {
public:
    CommitSignal();
    CommitSignal(const CommitSignal&) = delete;
    CommitSignal& operator=(const CommitSignal&) = delete;
    ~CommitSignal();

    // Called once the store's count of the new commit is written.
    void Raise();
    // Whether any process raised the signal since this object last looked. Always true
    // when the shared number could not be made, so that commits are still followed.
    bool RaisedSinceLastLook();

private:
    HANDLE mapping_ = nullptr;
    volatile LONG* raised_ = nullptr;  // in the shared view
    LONG seen_ = 0;
};
