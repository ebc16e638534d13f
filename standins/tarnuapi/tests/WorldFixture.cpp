/*
 * Gives each test a scenario file in its own temporary directory and a registry store key of its
 * own, plus helpers for binding an adapter, logging callbacks and dumping registry trees. SetUp
 * derives the store key from the suite and test names and deletes it. WriteWorld puts that key
 * into the [World] section, points TARNUAPI_WORLD at the file and makes one call so the library
 * takes the file up. TearDown writes an empty world. CallbackLog gathers the library's callbacks
 * under a critical section, each with its thread ID.
 */
#include "WorldFixture.h"

#include <fstream>
#include <sstream>

const char kAdapterSection[] =
    "[Adapter:{TEST-ADAPTER}]\n"
    "RegString=0007\n"
    "DriverDescription=Zarvo 802.11g Test Card\n"
    "VendorDescription=ZARVO Wireless Test Adapter\n"
    "Mac=00:a0:c9:aa:bb:cc\n"
    "RxPackets=100\n"
    "TxPackets=50\n";

void WorldFixture::SetUp() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    storeKey_ = std::string("SOFTWARE\\TarnuApiTest\\") + test->test_suite_name() + "." + test->name();
    // Parameterized test names such as Suite/Name/0 carry '/' characters, which become '_' in the
    // key.
    for (char& c : storeKey_) {
        if (c == '/') c = '_';
    }
    // Deleting the key first keeps flags stored by an earlier run of the same test from showing
    // through.
    zwtest::DeleteRegTree(HKEY_LOCAL_MACHINE, storeKey_);
}

void WorldFixture::TearDown() {
    // An empty world drops whatever link the test left.
    WriteWorld("");
}

void WorldFixture::WriteWorld(const std::string& sections) {
    // The journal name and ScanDelayMs=50 are the same for every test; only the store key and the
    // sections differ.
    std::string text = "[World]\nJournal=journal.txt\nScanDelayMs=50\nStoreKey=" + storeKey_ + "\n" + sections;
    ASSERT_TRUE(dir_.WriteFile("world.ini", text));
    SetEnvironmentVariableA("TARNUAPI_WORLD", (dir_ / "world.ini").c_str());
    CWrapNetAdapters adapters;  // any call takes the new world up
}

std::string WorldFixture::JournalText() const { return dir_.ReadFile("journal.txt").value_or(""); }

bool BindFirstAdapter(CWrapNetAdapter& adapter) {
    CWrapNetAdapters adapters;
    return adapters.Item(0, &adapter) == 0;
}

CallbackLog::CallbackLog() { InitializeCriticalSection(&lock_); }
CallbackLog::~CallbackLog() { DeleteCriticalSection(&lock_); }

// Returns a copy taken under the lock, so callers can read while callbacks keep adding entries.
std::vector<CallbackLog::Entry> CallbackLog::Entries() {
    EnterCriticalSection(&lock_);
    std::vector<Entry> copy = entries_;
    LeaveCriticalSection(&lock_);
    return copy;
}

size_t CallbackLog::Count() { return Entries().size(); }

void CallbackLog::Add(const Entry& entry) {
    EnterCriticalSection(&lock_);
    entries_.push_back(entry);
    LeaveCriticalSection(&lock_);
}

void CALLBACK CallbackLog::OnBssidListChange(void* context, LONG) {
    // A BSSID-list change is recorded with media false, state 0 and an empty SSID; the LONG
    // argument is not kept.
    static_cast<CallbackLog*>(context)->Add({false, 0, "", GetCurrentThreadId()});
}

void CALLBACK CallbackLog::OnMediaStateChange(void* context, LONG state, LONG, const char* ssid) {
    // A null ssid is stored as an empty string.
    static_cast<CallbackLog*>(context)->Add({true, state, ssid ? ssid : "", GetCurrentThreadId()});
}

namespace {

void DumpKey(HKEY key, std::string& out) {
    char name[512];
    BYTE data[4096];
    for (DWORD i = 0;; ++i) {
        DWORD nameSize = sizeof name;
        DWORD dataSize = sizeof data;
        DWORD type = 0;
        if (RegEnumValueA(key, i, name, &nameSize, nullptr, &type, data, &dataSize) != ERROR_SUCCESS) break;
        // Raw bytes are kept, so a REG_SZ value's terminating zero byte appears before the
        // newline. Any non-success ends the walk of values early, including a value over 4096
        // bytes or a name over 512.
        out += std::string(name) + "=" + std::string(reinterpret_cast<char*>(data), dataSize) + "\n";
    }
    for (DWORD i = 0;; ++i) {
        DWORD nameSize = sizeof name;
        if (RegEnumKeyExA(key, i, name, &nameSize, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        HKEY child;
        if (RegOpenKeyExA(key, name, 0, KEY_READ, &child) == ERROR_SUCCESS) {
            // Subkeys follow the values as [name] lines, each followed by its own contents and
            // named by its last part only. A subkey that cannot be opened is left out.
            out += std::string("[") + name + "]\n";
            DumpKey(child, out);
            RegCloseKey(child);
        }
    }
}

}  // namespace

std::string DumpRegistryTree(HKEY root, const std::string& path) {
    std::string out;
    HKEY key;
    // A key that cannot be opened gives an empty text.
    if (RegOpenKeyExA(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return out;
    DumpKey(key, out);
    RegCloseKey(key);
    return out;
}
