// A scenario file of the test's own, a store key of the test's own and a few helpers
// for waiting on the library's callbacks.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "TarnuApi.h"
#include "TestSupport.h"

class WorldFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the scenario (a [World] section naming the journal and store comes first)
    // and has the library take it up.
    void WriteWorld(const std::string& sections);
    std::string StoreKey() const { return storeKey_; }
    std::string JournalText() const;

    zwtest::TempDir dir_;

private:
    std::string storeKey_;
};

// The first adapter of the world, bound.
bool BindFirstAdapter(CWrapNetAdapter& adapter);

using zwtest::WaitUntil;

// Every callback the library made, with the thread it ran on.
struct CallbackLog {
    CallbackLog();
    ~CallbackLog();
    struct Entry {
        bool media;
        LONG state;
        std::string ssid;
        DWORD threadId;
    };
    std::vector<Entry> Entries();
    size_t Count();
    void Add(const Entry& entry);

    static void CALLBACK OnBssidListChange(void* context, LONG value);
    static void CALLBACK OnMediaStateChange(void* context, LONG state, LONG value, const char* ssid);

private:
    CRITICAL_SECTION lock_;
    std::vector<Entry> entries_;
};

// Everything stored under a registry key, values' raw bytes included, as one text.
std::string DumpRegistryTree(HKEY root, const std::string& path);

extern const char kAdapterSection[];  // one adapter "{TEST-ADAPTER}" of the brand
