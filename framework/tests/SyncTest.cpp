// Scoped locks over Win32 mutex and critical-section objects, across threads.
#include <gtest/gtest.h>

#include "Framework.h"
#include "TestSupport.h"

namespace {

// Increments per thread, so two threads must reach exactly 4000.
const int kIncrements = 2000;

// Shared between the test and its threads; the threads write `locked` and `counter`, and the test
// reads them only after RunThreads has waited for every thread.
struct Shared {
    CSyncObject* object;
    DWORD timeoutMs;
    bool locked = false;
    long counter = 0;
};

// Records whether the lock was taken within the time-out; the lock is released when `lock` goes
// out of scope on return.
DWORD WINAPI TryLock(void* parameter) {
    auto* shared = static_cast<Shared*>(parameter);
    CSingleLock lock(shared->object);
    shared->locked = lock.Lock(shared->timeoutMs);
    return 0;
}

// Reads, may yield, then writes. Without the lock, two threads would overwrite each other's
// increments, and the total would fall short.
DWORD WINAPI CountUnderLock(void* parameter) {
    auto* shared = static_cast<Shared*>(parameter);
    for (int i = 0; i < kIncrements; ++i) {
        CSingleLock lock(shared->object, true);
        long seen = shared->counter;
        if (i % 50 == 0) Sleep(0);  // invites the other thread in mid-update
        shared->counter = seen + 1;
    }
    return 0;
}

// The handle array holds two, so count may be at most 2; TRUE makes the wait last until every
// thread has ended.
void RunThreads(LPTHREAD_START_ROUTINE routine, Shared& shared, int count) {
    HANDLE threads[2];
    for (int i = 0; i < count; ++i) threads[i] = CreateThread(nullptr, 0, routine, &shared, 0, nullptr);
    WaitForMultipleObjects(static_cast<DWORD>(count), threads, TRUE, INFINITE);
    for (int i = 0; i < count; ++i) CloseHandle(threads[i]);
}

// The mutex is owned by the test's thread, so the other thread's 50 ms wait must fail. After
// release, a long wait must succeed.
TEST(Sync, MutexHeldHereTimesOutElsewhereUntilReleased) {
    CMutex mutex;
    Shared shared{&mutex, 50};  // a short wait that must time out while the mutex is held here
    {
        CSingleLock held(&mutex, true);
        ASSERT_TRUE(held.IsLocked());
        RunThreads(&TryLock, shared, 1);
        EXPECT_FALSE(shared.locked);
    }
    shared.timeoutMs = zwtest::kHungProgramMs;
    RunThreads(&TryLock, shared, 1);
    EXPECT_TRUE(shared.locked);
}

TEST(Sync, LocksKeepCountersExact) {
    CMutex mutex;
    CCriticalSection section;
    // The same counting check runs over a mutex and a critical section through their common base.
    for (CSyncObject* object : {static_cast<CSyncObject*>(&mutex), static_cast<CSyncObject*>(&section)}) {
        Shared shared{object, INFINITE};
        RunThreads(&CountUnderLock, shared, 2);
        EXPECT_EQ(shared.counter, 2 * kIncrements);
    }
}

}  // namespace
