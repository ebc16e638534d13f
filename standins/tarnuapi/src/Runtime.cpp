/*
 * Simulates a wireless adapter API from a world description file. A singleton runtime, created on
 * first use, starts a thread that wakes every 200 ms, or sooner when an event is due or queued. On
 * each pass it rereads the world file, notices preferred-list commits counted in the shared store,
 * and delivers due events to registered callbacks. A changed world replaces adapters and networks,
 * drops links whose network is no longer seen, refreshes attached associations' network lists and
 * seeds missing profiles and lists into the store. Dispatch releases the runtime lock while a
 * callback runs and records the call in inFlight_, so DestroyAssociation can wait for it.
 */
#include "Runtime.h"

#include <dbt.h>

#include <algorithm>

#include "IniFile.h"
#include "Journal.h"
#include "PreferredListLock.h"
#include "WepKeys.h"

namespace {

// Longest wait between polls of the world file and store; a queued or due event shortens it.
constexpr DWORD kPollMs = 200;
// The store's count of preferred lists the driver took up with a committed profile.
constexpr char kDriverCommits[] = "DriverCommits";

// Opens with every share mode so a file another process is still writing can be read. Returns
// nullopt only when opening fails; a read error just ends the loop with the text read so far.
std::optional<std::string> ReadWholeFile(const std::string& path) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    std::string text;
    char chunk[4096];
    DWORD read = 0;
    while (ReadFile(file, chunk, sizeof chunk, &read, nullptr) && read > 0) text.append(chunk, read);
    CloseHandle(file);
    return text;
}

std::string LibraryFolder() {
    HMODULE module = nullptr;
    // Finds the module holding this code by the address of ReadWholeFile, without adding a
    // reference, so the folder is the library's and not the host executable's.
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&ReadWholeFile), &module);
    char path[MAX_PATH] = "";
    GetModuleFileNameA(module, path, MAX_PATH);
    std::string folder = path;
    size_t slash = folder.find_last_of("\\/");
    return slash == std::string::npos ? std::string(".") : folder.substr(0, slash);
}

std::string FolderOf(const std::string& path) {
    size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// A drive form such as "C:x" or a leading slash or backslash counts as absolute; "journal.txt"
// does not, so Journal resolves it beside the world file.
bool IsAbsolute(const std::string& path) {
    return (path.size() > 1 && path[1] == ':') || (!path.empty() && (path[0] == '\\' || path[0] == '/'));
}

bool SameNetwork(const WorldNetwork& a, const WorldNetwork& b) { return a.bssid == b.bssid && a.ssid == b.ssid; }

// The signed difference copes with GetTickCount wrapping: due 0x00000010 and now 0xFFFFFFF0 give
// +0x20, so the event is not yet due.
bool DueBy(DWORD due, DWORD now) { return static_cast<LONG>(due - now) <= 0; }

// How a profile protects its network: the kind of network it can join.
Security ProfileSecurity(const ProfileData& profile) {
    // Order matters: a WPA-PSK type wins first, then EnableWPA or an EAP-range type means WPA, and
    // only then does a WEP level or WEP type mean WEP.
    int32_t type = profile.Number("AuthenticationType");
    if (type == AUTH_TYPE_WPA_PSK) return Security::WpaPsk;
    if (profile.Number("EnableWPA") == 1 || (type >= AUTH_TYPE_EAP_MD5 && type <= AUTH_TYPE_TLS)) return Security::Wpa;
    if (profile.Number("WEPLevel") != WEP_LEVEL_NONE || type == AUTH_TYPE_WEP) return Security::Wep;
    return Security::Open;
}

// A profile fits only when its NetworkType equals the network's infrastructure flag and its
// security kind matches; then the credentials for that kind must agree.
bool NetworkAccepts(const WorldNetwork& network, const ProfileData& profile) {
    if (profile.Number("NetworkType") != network.infrastructure) return false;
    if (ProfileSecurity(profile) != network.security) return false;
    switch (network.security) {
    case Security::Open:
        return true;
    case Security::Wep: {
        int32_t keyId = profile.Number("DefaultKeyId");
        // A DefaultKeyId outside 0..3 falls back to key 0; an empty key rules the network out.
        std::string key = profile.Text(WepKeyProperty(keyId >= 0 && keyId < 4 ? keyId : 0));
        if (key.empty()) return false;
        if (!network.key.empty() && WepKeysEqual(key, network.key)) return true;
        // Without a literal key match, the network's passphrase is expanded into both 10- and
        // 26-digit hex key sets, and any derived key equal to the profile's key is enough.
        if (network.passphrase) {
            for (int32_t type : {WEP_KEY_HEX_10, WEP_KEY_HEX_26}) {
                for (const auto& derived : DeriveWepKeys(*network.passphrase, type).keys) {
                    if (WepKeysEqual(key, derived)) return true;
                }
            }
        }
        return false;
    }
    case Security::WpaPsk: {
        std::string psk = profile.Text("WPAPSK");
        return !psk.empty() && WepKeysEqual(psk, network.psk);
    }
    case Security::Wpa:
        // An empty username or password on the network side accepts whatever the profile holds.
        return (network.username.empty() || network.username == profile.Text("Username")) &&
               (network.password.empty() || network.password == profile.Text("Password"));
    }
    return false;
}

// Picks authentication mode and WEP status from the network's security, then values the world
// gives for the network override them.
Link MakeLink(const WorldNetwork& network, const ProfileData& profile, const WorldAdapter& adapter) {
    Link link;
    link.network = network;
    const bool shared = profile.Number("AuthenticationMode") == AUTH_MODE_SHARED;
    // AES needs both the profile's EnableAES and an adapter highestEncryption of at least 6; WPA
    // links otherwise get status 4.
    const bool aes = profile.Number("EnableAES") == 1 && adapter.highestEncryption >= 6;
    switch (network.security) {
    case Security::Open:
        link.authenticationMode = shared ? 1 : 0;
        link.wepStatus = 1;
        break;
    case Security::Wep:
        link.authenticationMode = shared ? 1 : 0;
        link.wepStatus = 0;
        break;
    case Security::WpaPsk:
        link.authenticationMode = 4;
        link.wepStatus = aes ? 6 : 4;
        break;
    case Security::Wpa:
        link.authenticationMode = 3;
        link.wepStatus = aes ? 6 : 4;
        break;
    }
    link.authenticationMode = network.authenticationMode.value_or(link.authenticationMode);
    link.wepStatus = network.wepStatus.value_or(link.wepStatus);
    return link;
}

ProfileData ProfileFromSeed(const SeedProfile& seed) {
    ProfileData data;
    // The infrastructure default is set before the seed values, so a seed naming NetworkType
    // overrides it. Unknown property names are skipped and unparsable hex bytes become an empty
    // value.
    data.numbers["NetworkType"] = PORT_TYPE_INFRASTRUCTURE;
    for (const auto& [name, value] : seed.values) {
        const PropertyInfo* property = FindProperty(name);
        if (!property) continue;
        if (property->kind == PropertyKind::Number) {
            data.numbers[property->name] = static_cast<int32_t>(ParseNumber(value, 0));
        } else if (property->kind == PropertyKind::Bytes) {
            Bytes bytes = ParseHexBytes(value).value_or(Bytes{});
            data.texts[property->name] = std::string(bytes.begin(), bytes.end());
        } else {
            data.texts[property->name] = value;
        }
    }
    return data;
}

}  // namespace

Runtime& Runtime::Get() {
    // The constructor starts the event thread, so no polling happens until something first asks
    // for the runtime.
    static Runtime* runtime = new Runtime();  // lives until the process ends, as its thread does
    return *runtime;
}

Runtime::Runtime() {
    InitializeCriticalSection(&lock_);
    // Both events auto-reset: wake_ cuts one wait short per Queue, callbackDone_ releases a waiter
    // when a callback ends.
    wake_ = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    callbackDone_ = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    // The thread runs until the process ends, so the library must stay loaded (regsvr32 frees it).
    HMODULE self = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                       reinterpret_cast<LPCSTR>(&ReadWholeFile), &self);
    HANDLE thread = CreateThread(nullptr, 0, &Runtime::ThreadMain, this, 0, nullptr);
    // The handle is closed at once; the thread keeps running and is never joined.
    if (thread) CloseHandle(thread);
}

std::string Runtime::WorldPath() const {
    char path[MAX_PATH] = "";
    // The environment variable wins only when it fits; a value too long for the buffer returns a
    // length of MAX_PATH or more and falls back to TarnuWorld.ini beside the library.
    DWORD length = GetEnvironmentVariableA("TARNUAPI_WORLD", path, MAX_PATH);
    if (length > 0 && length < MAX_PATH) return path;
    return LibraryFolder() + "\\TarnuWorld.ini";
}

Runtime::FileStamp Runtime::StampOf(const std::string& path) {
    FileStamp stamp;
    WIN32_FILE_ATTRIBUTE_DATA data;
    // A missing file leaves the default stamp with exists false, so a file appearing or vanishing
    // changes the stamp.
    if (GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) {
        stamp.exists = true;
        stamp.size = (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
        stamp.written = (static_cast<uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
                        data.ftLastWriteTime.dwLowDateTime;
    }
    return stamp;
}

void Runtime::CheckForChanges(bool compareContents) {
    std::string path = WorldPath();
    FileStamp stamp = StampOf(path);
    // Without compareContents an unchanged path and stamp skip the read. RunEvents always passes
    // true, so an edit keeping size and write time is still caught by comparing text.
    if (loaded_ && !compareContents && path == worldPath_ && stamp == worldStamp_) return;
    std::string text = ReadWholeFile(path).value_or("");
    worldStamp_ = stamp;
    // Identical text only refreshes the stamp; nothing is reapplied.
    if (loaded_ && path == worldPath_ && text == worldText_) return;
    if (loaded_) {
        // A writer may be half-way through the file: wait until it reads the same twice.
        for (int attempt = 0; attempt < 5; ++attempt) {
            // Up to five rereads 20 ms apart; if the text still differs after the fifth, the last
            // read is applied anyway.
            Sleep(20);
            worldStamp_ = StampOf(path);
            std::string again = ReadWholeFile(path).value_or("");
            if (again == text) break;
            text = again;
        }
    }
    worldPath_ = path;
    worldText_ = text;
    // The first load skips the settling wait, the device-change broadcast and list-change events.
    const bool firstLoad = !loaded_;
    loaded_ = true;
    ApplyWorld(ParseWorld(text), firstLoad);
}

void Runtime::ApplyWorld(World next, bool firstLoad) {
    std::vector<std::string> before, after;
    for (const auto& adapter : world_.adapters) before.push_back(adapter.id);
    for (const auto& adapter : next.adapters) after.push_back(adapter.id);
    world_ = std::move(next);
    // Fault call counts restart with each new world, so a rule's onCall counts calls since the
    // latest load.
    callCounts_.clear();

    // Ids are compared in order, so reordering adapters alone also broadcasts a device-change
    // message.
    if (!firstLoad && before != after) {
        PostMessageA(HWND_BROADCAST, WM_DEVICECHANGE, DBT_DEVNODES_CHANGED, 0);
    }

    std::vector<std::string> lost;
    for (auto& [adapterId, link] : links_) {
        bool inRange = false;
        if (AdapterPresent(adapterId)) {
            for (const auto& network : world_.NetworksSeenBy(adapterId)) {
                // A link survives only while its adapter is present and a network with the same
                // BSSID and SSID is still seen; the fresh entry replaces the stored one so changed
                // details carry over.
                if (SameNetwork(network, link.network)) {
                    link.network = network;
                    inRange = true;
                }
            }
        }
        if (!inRange) lost.push_back(adapterId);
    }
    // Links are dropped after the loop because DropLink erases from links_, which would break the
    // iteration.
    for (const auto& adapterId : lost) DropLink(adapterId);

    if (!firstLoad) {
        for (auto& [id, association] : associations_) {
            if (!association.attached || !AdapterPresent(association.adapterId)) continue;
            // Attached associations on present adapters get the new network list and a
            // list-changed event due immediately.
            association.driverList = world_.NetworksSeenBy(association.adapterId);
            Queue({Event::BssidListChanged, id, 0, "", GetTickCount()});
        }
    }
    SeedStore();
}

// Only absent profiles and adapters with no saved preferred list are seeded, so a reload leaves
// existing store entries alone; a profile whose creation fails is skipped.
void Runtime::SeedStore() {
    Store current = store();
    for (const auto& seed : world_.seedProfiles) {
        if (current.HasProfile(seed.name)) continue;
        if (current.CreateProfile(seed.name) == ERROR_SUCCESS) current.SaveProfile(seed.name, ProfileFromSeed(seed));
    }
    for (const auto& seed : world_.seedPreferredLists) {
        if (current.LoadPreferred(seed.adapterId)) continue;
        std::vector<PreferredItem> items;
        for (const auto& item : seed.items) items.push_back({item.profileName, item.ssid, item.priority, item.valid});
        current.SavePreferred(seed.adapterId, items);
    }
}

std::optional<FaultRule> Runtime::TakeFault(const char* method) {
    // Every call is counted, even with no rule. The first rule matching the method ignoring case,
    // with onCall 0 or equal to this call number, applies: onCall 3 fires only on the third call
    // since the world loaded.
    int call = ++callCounts_[method];
    for (const auto& rule : world_.faults) {
        if (EqualsIgnoringCase(rule.method, method) && (rule.onCall == 0 || rule.onCall == call)) return rule;
    }
    return std::nullopt;
}

void Runtime::Journal(const char* method, const std::string& arguments, TARNU_STATUS status, bool threw) {
    // Nothing is written when the world names no journal.
    if (world_.journalPath.empty()) return;
    std::string path = world_.journalPath;
    if (!IsAbsolute(path)) path = FolderOf(worldPath_) + "\\" + path;
    AppendJournalLine(path, JournalLine(method, arguments, status, threw));
}

int Runtime::CreateAssociation() {
    // Ids come from a counter that only increases, so a destroyed id is not handed out again.
    int id = nextAssociation_++;
    associations_[id] = AssociationState{};
    return id;
}

AssociationState* Runtime::FindAssociation(int id) {
    auto found = associations_.find(id);
    return found == associations_.end() ? nullptr : &found->second;
}

void Runtime::DestroyAssociation(int id) {
    // Clearing callbacks first makes Dispatch skip any call not yet started; the state is erased
    // only after an in-flight call on another thread ends. A callback destroying its own
    // association does not wait on itself.
    if (AssociationState* association = FindAssociation(id)) {
        association->bssidCallbacks.clear();
        association->mediaCallbacks.clear();
    }
    // The loop re-checks because WaitForCallbacksOf stops as soon as the in-flight context
    // changes.
    while (inFlight_.association == id && inFlight_.threadId != GetCurrentThreadId()) {
        WaitForCallbacksOf(id, inFlight_.context);
    }
    associations_.erase(id);
}

void Runtime::WaitForCallbacksOf(int association, void* context) {
    // Entered holding the runtime lock; it is released while waiting so the callback's thread can
    // take it and clear inFlight_. Sent messages are pumped so a callback sending to this thread's
    // windows cannot deadlock, and the 50 ms timeout re-checks if the signal went elsewhere.
    while (inFlight_.association == association && inFlight_.context == context &&
           inFlight_.threadId != GetCurrentThreadId()) {
        Unlock();
        MsgWaitForMultipleObjects(1, &callbackDone_, FALSE, 50, QS_SENDMESSAGE);
        MSG message;
        PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        Lock();
    }
}

void Runtime::ScheduleScan(int association) {
    // Delivered after the world's scanDelayMs; Dispatch refreshes the network list at that moment,
    // not now.
    Queue({Event::ScanComplete, association, 0, "", GetTickCount() + static_cast<DWORD>(world_.scanDelayMs)});
}

void Runtime::SelectItem(AssociationState& association, size_t position) {
    // Moving to a position resets the element cursor; a position past the fetched list leaves the
    // element list empty.
    association.position = position;
    association.element = 0;
    association.elements.clear();
    if (position < association.fetchedList.size()) {
        association.elements = SplitInformationElements(association.fetchedList[position].elements);
    }
}

const Link* Runtime::FindLink(const std::string& adapterId) const {
    auto found = links_.find(adapterId);
    return found == links_.end() ? nullptr : &found->second;
}

void Runtime::LoadPreferred(AssociationState& association) const {
    // A missing list loads as empty; the stable sort puts lower priority values first and keeps
    // store order among equals.
    association.preferred = store().LoadPreferred(association.adapterId).value_or(std::vector<PreferredItem>{});
    std::stable_sort(association.preferred.begin(), association.preferred.end(),
                     [](const PreferredItem& a, const PreferredItem& b) { return a.priority < b.priority; });
}

void Runtime::PreferredListSaved(int id) {
    AssociationState* association = FindAssociation(id);
    // Acts only when this association's adapter was marked in committed_; erasing the mark makes a
    // later save without a new commit do nothing.
    if (!association || committed_.erase(association->adapterId) == 0) return;
    Store current = store();
    DWORD commits = 0;
    {
        // Two processes committing at once each count.
        PreferredListLock lists;
        commits = current.ReadAdapterFlag(association->adapterId, kDriverCommits).value_or(0) + 1;
        current.WriteAdapterFlag(association->adapterId, kDriverCommits, commits);
    }
    // The count is recorded as already seen so this process does not reload its own commit, then
    // the new list is joined.
    commitSignal_.Raise();
    driverCommitsSeen_[association->adapterId] = commits;
    Associate(id);
}

void Runtime::NoteDriverCommits(int id) {
    const std::string& adapterId = associations_[id].adapterId;
    // Another association here has the adapter: a commit it has not followed yet is still owed.
    for (const auto& [otherId, other] : associations_) {
        if (otherId != id && other.attached && other.adapterId == adapterId) return;
    }
    // The current store count becomes the baseline, so only later commits trigger a reload.
    driverCommitsSeen_[adapterId] = store().ReadAdapterFlag(adapterId, kDriverCommits).value_or(0);
}

void Runtime::FollowDriverCommits() {
    // A raised signal marks every adapter with a known baseline for rereading. Marked adapters
    // stay in commitsToRead_ until read, so a busy lock or absent adapter only delays them.
    if (commitSignal_.RaisedSinceLastLook()) {
        for (const auto& [adapterId, seen] : driverCommitsSeen_) commitsToRead_.insert(adapterId);
    }
    if (commitsToRead_.empty()) return;
    // A list half-way through another process's save is read at a later poll.
    PreferredListLock lists(0);
    if (!lists.Held()) return;
    for (auto pending = commitsToRead_.begin(); pending != commitsToRead_.end();) {
        // An absent adapter's commits are read once it is back.
        if (!AdapterPresent(*pending)) {
            ++pending;
            continue;
        }
        FollowCommitsOf(*pending);
        pending = commitsToRead_.erase(pending);
    }
}

void Runtime::FollowCommitsOf(const std::string& adapterId) {
    DWORD& seen = driverCommitsSeen_[adapterId];
    // A missing count reads as the seen value and changes nothing. When it moved, every attached
    // association on the adapter reloads its list and the first one found runs Associate, which
    // notifies all of them.
    const DWORD commits = store().ReadAdapterFlag(adapterId, kDriverCommits).value_or(seen);
    if (commits == seen) return;
    seen = commits;
    int joining = 0;
    for (auto& [id, association] : associations_) {
        if (!association.attached || association.adapterId != adapterId) continue;
        LoadPreferred(association);
        if (!joining) joining = id;
    }
    if (joining) Associate(joining);
}

void Runtime::Associate(int id) {
    AssociationState* association = FindAssociation(id);
    if (!association) return;
    const WorldAdapter* adapter = world_.FindAdapter(association->adapterId);
    if (!adapter) return;
    Store current = store();
    // Preference 1 allows only networks with infrastructure 1, preference 2 only those with
    // infrastructure 0; any other value allows both.
    const DWORD preference = current.ReadAdapterFlag(adapter->id, "NetworkPreference").value_or(0);

    // Sorting a copy leaves the association's own list order untouched.
    std::vector<PreferredItem> items = association->preferred;
    std::stable_sort(items.begin(), items.end(),
                     [](const PreferredItem& a, const PreferredItem& b) { return a.priority < b.priority; });
    for (const auto& item : items) {
        // Items are tried by ascending priority, and only those whose valid field is exactly 1.
        if (item.valid != 1) continue;
        auto profile = current.LoadProfile(item.profileName);
        // PELK's items carry the SSID as their profile name: take the profile of that SSID.
        for (const auto& name : current.ProfileNames()) {
            if (profile) break;
            if (auto named = current.LoadProfile(name); named && named->Text("SSID") == item.ssid) profile = named;
        }
        if (!profile) continue;
        for (const auto& network : world_.NetworksSeenBy(adapter->id)) {
            if (network.ssid != item.ssid) continue;
            if ((preference == 1 && network.infrastructure != 1) || (preference == 2 && network.infrastructure != 0))
                continue;
            if (!NetworkAccepts(network, *profile)) continue;
            // The first visible network of the item's SSID that passes the preference filter and
            // NetworkAccepts becomes the link, and every attached association on the adapter hears
            // Connected.
            links_[adapter->id] = MakeLink(network, *profile, *adapter);
            for (const auto& [otherId, other] : associations_) {
                if (other.attached && other.adapterId == adapter->id)
                    Queue({Event::MediaState, otherId, TARNU_MEDIA_CONNECTED, network.ssid, GetTickCount()});
            }
            return;
        }
    }
    // Nothing joinable: an existing link is dropped, telling every attached association; with no
    // link, only the asking association hears Disconnected.
    if (links_.count(adapter->id)) {
        DropLink(adapter->id);
    } else {
        Queue({Event::MediaState, id, TARNU_MEDIA_DISCONNECTED, "", GetTickCount()});
    }
}

void Runtime::DropLink(const std::string& adapterId) {
    links_.erase(adapterId);
    for (const auto& [id, association] : associations_) {
        if (association.attached && association.adapterId == adapterId)
            Queue({Event::MediaState, id, TARNU_MEDIA_DISCONNECTED, "", GetTickCount()});
    }
}

void Runtime::Queue(Event event) {
    events_.push_back(std::move(event));
    // Signalling wake_ cuts the thread's wait short so it recomputes the timeout with the new
    // event.
    SetEvent(wake_);
}

DWORD WINAPI Runtime::ThreadMain(void* self) {
    static_cast<Runtime*>(self)->RunEvents();
    return 0;
}

void Runtime::RunEvents() {
    for (;;) {
        // Each pass waits until the earliest due event or 200 ms, whichever is sooner.
        DWORD timeout = kPollMs;
        {
            RuntimeLock lock(*this);
            DWORD now = GetTickCount();
            for (const auto& event : events_) {
                // An overdue event gives a zero wait.
                DWORD wait = DueBy(event.due, now) ? 0 : event.due - now;
                timeout = std::min(timeout, wait);
            }
        }
        WaitForSingleObject(wake_, timeout);

        std::vector<Event> due;
        {
            RuntimeLock lock(*this);
            CheckForChanges(true);
            FollowDriverCommits();
            DWORD now = GetTickCount();
            // stable_partition keeps pending events in front and due ones behind, each in queue
            // order, so due events dispatch in the order queued.
            auto split = std::stable_partition(events_.begin(), events_.end(),
                                               [now](const Event& event) { return !DueBy(event.due, now); });
            due.assign(std::make_move_iterator(split), std::make_move_iterator(events_.end()));
            events_.erase(split, events_.end());
        }
        // Dispatch runs outside the lock so callbacks can call back into the runtime.
        for (const auto& event : due) Dispatch(event);
    }
}

void Runtime::Dispatch(const Event& event) {
    std::vector<void*> contexts;
    {
        RuntimeLock lock(*this);
        AssociationState* association = FindAssociation(event.association);
        if (!association) return;
        // A scan result is dropped for a detached or absent adapter; otherwise the network list is
        // refreshed before notifying.
        if (event.kind == Event::ScanComplete) {
            if (!association->attached || !AdapterPresent(association->adapterId)) return;
            association->driverList = world_.NetworksSeenBy(association->adapterId);
        }
        // MediaState goes to media callbacks; every other kind goes to BSSID callbacks.
        if (event.kind == Event::MediaState) {
            for (const auto& entry : association->mediaCallbacks) contexts.push_back(entry.first);
        } else {
            for (const auto& entry : association->bssidCallbacks) contexts.push_back(entry.first);
        }
    }
    for (void* context : contexts) {
        TARNU_BSSID_LIST_CHANGE_CALLBACK bssidCallback = nullptr;
        TARNU_MEDIA_STATE_CHANGE_CALLBACK mediaCallback = nullptr;
        {
            // Deciding to call and marking the call in flight happen under one lock, so a
            // deregistration either prevents the call or waits for it.
            RuntimeLock lock(*this);
            AssociationState* association = FindAssociation(event.association);
            // If the association vanished between calls, the remaining contexts are skipped.
            if (!association) return;
            if (event.kind == Event::MediaState) {
                auto found = association->mediaCallbacks.find(context);
                // A context deregistered since the snapshot is skipped.
                if (found == association->mediaCallbacks.end()) continue;
                mediaCallback = found->second;
            } else {
                auto found = association->bssidCallbacks.find(context);
                if (found == association->bssidCallbacks.end()) continue;
                bssidCallback = found->second;
            }
            inFlight_ = {event.association, context, GetCurrentThreadId()};
        }
        try {
            if (mediaCallback) {
                mediaCallback(context, event.state, 0, event.ssid.c_str());
            } else {
                bssidCallback(context, 0);
            }
        } catch (...) {
            // A caller's exception must not end the library's thread.
        }
        // Clearing inFlight_ and signalling callbackDone_ releases DestroyAssociation or
        // WaitForCallbacksOf waiting on this call.
        RuntimeLock lock(*this);
        inFlight_ = {};
        SetEvent(callbackDone_);
    }
}
