/*
 * Creates the mutex owned; its creation error decides IsFirstInstance.
 */
#include "SingleInstance.h"

CSingleInstance::CSingleInstance() {
    m_mutex = CreateMutexA(nullptr, TRUE, kSingleInstanceMutexName);
    m_createError = GetLastError();
}

CSingleInstance::~CSingleInstance() {
    if (m_mutex) CloseHandle(m_mutex);
}
