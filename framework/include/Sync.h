// Win32 mutex and critical-section objects with a scoped lock.
#pragma once

#include <windows.h>

class CSyncObject {
public:
    virtual ~CSyncObject() = default;
    // True once owned; false at the time-out (milliseconds, INFINITE waits for ever).
    virtual bool Lock(DWORD timeoutMs = INFINITE) = 0;
    virtual bool Unlock() = 0;
};

class CMutex : public CSyncObject {
public:
    // An unnamed mutex, or the named one of the session (opened when it exists).
    explicit CMutex(bool initiallyOwn = false, const char* name = nullptr);
    CMutex(const CMutex&) = delete;
    CMutex& operator=(const CMutex&) = delete;
    ~CMutex() override;

    bool Lock(DWORD timeoutMs = INFINITE) override;
    bool Unlock() override;

    HANDLE m_hObject;
};

class CCriticalSection : public CSyncObject {
public:
    CCriticalSection();
    CCriticalSection(const CCriticalSection&) = delete;
    CCriticalSection& operator=(const CCriticalSection&) = delete;
    ~CCriticalSection() override;

    // A critical section has no time-out: it always waits.
    bool Lock(DWORD timeoutMs = INFINITE) override;
    bool Unlock() override;

private:
    CRITICAL_SECTION m_section;
};

// Holds a lock on one object for a scope; released on destruction.
class CSingleLock {
public:
    explicit CSingleLock(CSyncObject* object, bool initialLock = false);
    CSingleLock(const CSingleLock&) = delete;
    CSingleLock& operator=(const CSingleLock&) = delete;
    ~CSingleLock();

    bool Lock(DWORD timeoutMs = INFINITE);
    bool Unlock();
    bool IsLocked() const { return m_locked; }

private:
    CSyncObject* m_object;
    bool m_locked = false;
};
