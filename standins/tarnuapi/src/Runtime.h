// The library's process-wide state: the current world, change detection, the links
// and association objects, fault counting, the journal and the thread that runs
// scans and callbacks. Everything here is used under the runtime lock.
#pragma once

#include <windows.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "CommitSignal.h"
#include "InformationElements.h"
#include "Store.h"
#include "TarnuApi.h"
#include "World.h"

struct Link {
    WorldNetwork network;
    int32_t authenticationMode = 0;  // as GetDot11AuthenticationMode reports it
    int32_t wepStatus = 1;           // as GetDot11WEPStatus reports it
};

struct AssociationState {
    std::string adapterId;
    bool attached = false;
    std::vector<WorldNetwork> driverList;   // filled by scans
    std::vector<WorldNetwork> fetchedList;  // what the caller walks
    size_t position = 0;
    std::vector<InformationElement> elements;  // of the current item
    size_t element = 0;
    std::vector<PreferredItem> preferred;
    std::map<void*, TARNU_BSSID_LIST_CHANGE_CALLBACK> bssidCallbacks;
    std::map<void*, TARNU_MEDIA_STATE_CHANGE_CALLBACK> mediaCallbacks;
};

class Runtime {
public:
    static Runtime& Get();

    void Lock() { EnterCriticalSection(&lock_); }
    void Unlock() { LeaveCriticalSection(&lock_); }

    // Reloads the world when the scenario file (or the variable naming it) changed; a call
    // looks at the file's size and time, the library's thread also at its contents.
    void CheckForChanges(bool compareContents = false);
    const World& world() const { return world_; }
    Store store() const { return Store(world_.storeKey); }
    bool AdapterPresent(const std::string& id) const { return world_.FindAdapter(id) != nullptr; }

    // Counts the call; the fault the scenario injects into it, if any.
    std::optional<FaultRule> TakeFault(const char* method);
    void Journal(const char* method, const std::string& arguments, TARNU_STATUS status, bool threw);

    // Association objects, by id.
    int CreateAssociation();
    AssociationState* FindAssociation(int id);
    // Deregisters every callback of the object, then forgets it.
    void DestroyAssociation(int id);
    void ScheduleScan(int association);
    void SelectItem(AssociationState& association, size_t position);

    // The stored preferred list, in ascending priority, as the association's own.
    void LoadPreferred(AssociationState& association) const;
    // Tries the association's valid preferred items against the networks in range.
    void Associate(int association);

    // The driver is one for every process. A profile committed to it with apply 1 is
    // taken up with the adapter's preferred list when that is next saved: the driver then
    // joins the list's first network in range, here at once and in every other process
    // that has the adapter attached at its next look at the store.
    void CommitProfile(const std::string& adapterId) { committed_.insert(adapterId); }
    void PreferredListSaved(int association);
    // Records the driver's commits so far when the association is the first here to have
    // its adapter: what is attached now follows only later ones.
    void NoteDriverCommits(int association);
    const Link* FindLink(const std::string& adapterId) const;

    // Returns once no callback of this context runs, serving messages sent to this thread
    // meanwhile (a callback may be waiting in SendMessage for it). Called under the lock.
    void WaitForCallbacksOf(int association, void* context);

private:
    Runtime();
    struct Event {
        enum Kind { ScanComplete, BssidListChanged, MediaState } kind;
        int association;
        LONG state;
        std::string ssid;
        DWORD due;
    };
    struct FileStamp {
        bool exists = false;
        uint64_t size = 0;
        uint64_t written = 0;
        bool operator==(const FileStamp&) const = default;
    };
    struct InFlight {
        int association = 0;
        void* context = nullptr;
        DWORD threadId = 0;
    };

    static FileStamp StampOf(const std::string& path);
    static DWORD WINAPI ThreadMain(void* self);
    void RunEvents();
    void Dispatch(const Event& event);
    void Queue(Event event);
    void ApplyWorld(World next, bool firstLoad);
    void DropLink(const std::string& adapterId);
    void FollowDriverCommits();
    void FollowCommitsOf(const std::string& adapterId);
    void SeedStore();
    std::string WorldPath() const;

    CRITICAL_SECTION lock_;
    HANDLE wake_ = nullptr;          // a new event was queued
    HANDLE callbackDone_ = nullptr;  // a callback returned
    World world_;
    bool loaded_ = false;
    std::string worldPath_;
    std::string worldText_;
    FileStamp worldStamp_;
    std::map<std::string, int> callCounts_;
    std::map<int, AssociationState> associations_;
    int nextAssociation_ = 1;
    std::map<std::string, Link> links_;
    std::vector<Event> events_;
    InFlight inFlight_;
    std::set<std::string> committed_;               // adapters with a commit not yet taken up
    std::map<std::string, DWORD> driverCommitsSeen_;  // by adapter: the last commit followed
    std::set<std::string> commitsToRead_;             // adapters signalled since their last look
    CommitSignal commitSignal_;                       // when to look at the store's counts
};

// Holds the runtime lock for a scope.
class RuntimeLock {
public:
    explicit RuntimeLock(Runtime& runtime) : runtime_(runtime) { runtime_.Lock(); }
    RuntimeLock(const RuntimeLock&) = delete;
    RuntimeLock& operator=(const RuntimeLock&) = delete;
    ~RuntimeLock() { runtime_.Unlock(); }

private:
    Runtime& runtime_;
};
