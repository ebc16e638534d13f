// The wizard runs once at a time: the first run owns a named mutex for its
// whole life.
#pragma once

#include <windows.h>

constexpr char kSingleInstanceMutexName[] = "LINTORA{39E1236F-9237-4f36-A241-10FF9396B438}_APP";

class CSingleInstance {
public:
    CSingleInstance();
    CSingleInstance(const CSingleInstance&) = delete;
    CSingleInstance& operator=(const CSingleInstance&) = delete;
    ~CSingleInstance();

    // Any error creating the mutex, "already exists" included, makes this run a
    // second one.
    bool IsFirstInstance() const { return m_createError == 0; }

private:
    HANDLE m_mutex = nullptr;
    DWORD m_createError = 0;
};
