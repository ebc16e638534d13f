/*
 * Puts a Win32 mutex and a critical section behind a common Lock/Unlock pair, and CSingleLock
 * holds one of them for a scope. CSingleLock remembers whether it took the lock, so a repeated
 * Lock returns at once and Unlock, including the one in its destructor, releases at most once.
 */
#include "Sync.h"

CMutex::CMutex(bool initiallyOwn, const char* name) : m_hObject(CreateMutexA(nullptr, initiallyOwn, name)) {}

CMutex::~CMutex() {
    if (m_hObject) CloseHandle(m_hObject);
}

bool CMutex::Lock(DWORD timeoutMs) {
    if (!m_hObject) return false;
    DWORD waited = WaitForSingleObject(m_hObject, timeoutMs);
    // An abandoned mutex is owned by the caller all the same.
    return waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
}

bool CMutex::Unlock() {
    return m_hObject && ReleaseMutex(m_hObject);
}

CCriticalSection::CCriticalSection() {
    InitializeCriticalSection(&m_section);
}

CCriticalSection::~CCriticalSection() {
    DeleteCriticalSection(&m_section);
}

// The timeout is ignored: entering a critical section waits without limit and always reports
// success.
bool CCriticalSection::Lock(DWORD) {
    EnterCriticalSection(&m_section);
    return true;
}

bool CCriticalSection::Unlock() {
    LeaveCriticalSection(&m_section);
    return true;
}

CSingleLock::CSingleLock(CSyncObject* object, bool initialLock) : m_object(object) {
    if (initialLock) Lock();
}

CSingleLock::~CSingleLock() {
    Unlock();
}

bool CSingleLock::Lock(DWORD timeoutMs) {
    if (m_locked) return true;
    m_locked = m_object->Lock(timeoutMs);
    return m_locked;
}

bool CSingleLock::Unlock() {
    if (!m_locked) return true;
    // Cleared before the object's Unlock, so a release that fails still leaves this lock counted
    // as unlocked.
    m_locked = false;
    return m_object->Unlock();
}
