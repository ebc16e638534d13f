// CWrapAutoAssociate: scan list, information elements, preferred list, association
// and the two callbacks of one association object.
#include <algorithm>

#include "Internal.h"

// Only a key into the runtime's association table; lists, cursors and callbacks all live in the
// AssociationState that Runtime holds for this id.
struct CWrapAutoAssociate::Impl {
    int id;
};

namespace {

// The object's state when it is attached to an adapter that is still present.
AssociationState* Attached(int id) {
    // Three conditions must hold: the state exists, AttachToNetAdapter has set attached, and the
    // adapter is still present. If the adapter leaves after attaching, every call routed through
    // OnAttached starts returning TARNU_E_NOT_ATTACHED.
    AssociationState* association = Runtime::Get().FindAssociation(id);
    if (!association || !association->attached || !Runtime::Get().AdapterPresent(association->adapterId))
        return nullptr;
    return association;
}

// Runs body only when Attached finds live state; otherwise body is skipped and
// TARNU_E_NOT_ATTACHED is returned.
template <class Body>
TARNU_STATUS OnAttached(int id, Body body) {
    AssociationState* association = Attached(id);
    if (!association) return TARNU_E_NOT_ATTACHED;
    return body(*association);
}

// The list item the caller stands on.
template <class Body>
TARNU_STATUS OnCurrentItem(int id, Body body) {
    return OnAttached(id, [&](AssociationState& association) -> TARNU_STATUS {
        // AttachToNetAdapter clears fetchedList, so item getters return TARNU_E_NO_ITEM until
        // GetDriverScanList has copied a list in, and whenever that list is empty.
        if (association.position >= association.fetchedList.size()) return TARNU_E_NO_ITEM;
        return body(association.fetchedList[association.position]);
    });
}

template <class Body>
TARNU_STATUS OnCurrentElement(int id, Body body) {
    return OnAttached(id, [&](AssociationState& association) -> TARNU_STATUS {
        // Once NextVariableInformationElement has stepped element up to the size of elements, the
        // element getters return TARNU_E_NO_ITEM.
        if (association.element >= association.elements.size()) return TARNU_E_NO_ITEM;
        return body(association.elements[association.element]);
    });
}

template <class Body>
TARNU_STATUS OnPreferredItem(int id, int index, Body body) {
    return OnAttached(id, [&](AssociationState& association) -> TARNU_STATUS {
        // A negative index, or one at or past the end, is E_INVALIDARG. With three preferred
        // items, index 3 fails and index 2 reaches body.
        if (index < 0 || static_cast<size_t>(index) >= association.preferred.size()) return E_INVALIDARG;
        return body(association.preferred[static_cast<size_t>(index)]);
    });
}

TARNU_STATUS ReadFlag(int id, const char* name, DWORD fallback, int* value) {
    return OnAttached(id, [&](AssociationState& association) {
        // Flags are kept per adapter in the store, so objects attached to the same adapter share
        // them; a flag never written reads as fallback.
        return Put(value, Runtime::Get().store().ReadAdapterFlag(association.adapterId, name).value_or(fallback));
    });
}

TARNU_STATUS WriteFlag(int id, const char* name, int value) {
    return OnAttached(id, [&](AssociationState& association) -> TARNU_STATUS {
        // The int is cast to DWORD, so -1 is stored as 0xFFFFFFFF. A store error comes back as
        // HRESULT_FROM_WIN32 of its Win32 code.
        LONG status = Runtime::Get().store().WriteAdapterFlag(association.adapterId, name, static_cast<DWORD>(value));
        return status == ERROR_SUCCESS ? S_OK : HRESULT_FROM_WIN32(status);
    });
}

}  // namespace

CWrapAutoAssociate::CWrapAutoAssociate() : m_impl(new Impl) {
    Runtime& runtime = Runtime::Get();
    RuntimeLock lock(runtime);
    // The new association starts unattached; every call that goes through OnAttached fails until
    // AttachToNetAdapter succeeds.
    m_impl->id = runtime.CreateAssociation();
}

CWrapAutoAssociate::~CWrapAutoAssociate() {
    {
        // The inner block releases the runtime lock once the association is destroyed, before Impl
        // is freed.
        Runtime& runtime = Runtime::Get();
        RuntimeLock lock(runtime);
        runtime.DestroyAssociation(m_impl->id);
    }
    delete m_impl;
}

TARNU_STATUS CWrapAutoAssociate::AttachToNetAdapter(CWrapNetAdapter* adapter, int* attached) {
    return RunCall("CWrapAutoAssociate::AttachToNetAdapter", FormatArguments(adapter, attached), [&]() -> TARNU_STATUS {
        Runtime& runtime = Runtime::Get();
        std::string adapterId = PresentAdapterId(adapter);
        // Checks run in this order: unbound or missing adapter, null out pointer, then library
        // registration when the world requires it. Any failure leaves the association's earlier
        // binding as it was.
        if (adapterId.empty()) return TARNU_E_NOT_ATTACHED;
        if (!attached) return E_POINTER;
        if (runtime.world().registrationRequired && !runtime.store().IsLibraryRegistered()) return REGDB_E_CLASSNOTREG;
        AssociationState* association = runtime.FindAssociation(m_impl->id);
        // The constructor created this association, so it is used without a null check. Attaching
        // again replaces the adapter id and the lists below.
        association->adapterId = adapterId;
        association->attached = true;
        // The driver has already scanned on its own.
        association->driverList = runtime.world().NetworksSeenBy(adapterId);
        // GetNumberOfItems reports 0 after attaching until GetDriverScanList copies driverList
        // into fetchedList.
        association->fetchedList.clear();
        // The cursor goes back to the top so no position from an earlier attachment survives.
        runtime.SelectItem(*association, 0);
        runtime.LoadPreferred(*association);
        runtime.NoteDriverCommits(m_impl->id);
        // A driver that joins its preferred networks by itself, as after a restart.
        if (runtime.world().FindAdapter(adapterId)->associatesOnAttach && !runtime.FindLink(adapterId)) {
            runtime.Associate(m_impl->id);
        }
        *attached = 1;
        return S_OK;
    });
}

TARNU_STATUS CWrapAutoAssociate::StartDriverScan(int* started) {
    return RunCall("CWrapAutoAssociate::StartDriverScan", FormatArguments(started), [&] {
        return OnAttached(m_impl->id, [&](AssociationState&) -> TARNU_STATUS {
            // The null check sits inside the attached check, so an unattached object reports
            // TARNU_E_NOT_ATTACHED even for a null started.
            if (!started) return E_POINTER;
            // Only schedules the scan; fetchedList stays as it is until GetDriverScanList copies
            // driverList again.
            Runtime::Get().ScheduleScan(m_impl->id);
            *started = 1;
            return S_OK;
        });
    });
}

TARNU_STATUS CWrapAutoAssociate::GetDriverScanList(int* fetched) {
    return RunCall("CWrapAutoAssociate::GetDriverScanList", FormatArguments(fetched), [&] {
        return OnAttached(m_impl->id, [&](AssociationState& association) -> TARNU_STATUS {
            if (!fetched) return E_POINTER;
            // This is a copy, so later changes to driverList don't move the list the caller is
            // walking; the cursor then resets to the first item.
            association.fetchedList = association.driverList;
            Runtime::Get().SelectItem(association, 0);
            *fetched = 1;
            return S_OK;
        });
    });
}

TARNU_STATUS CWrapAutoAssociate::GetNumberOfItems(int* count) {
    return RunCall("CWrapAutoAssociate::GetNumberOfItems", FormatArguments(count), [&] {
        // Counts the fetched list, not driverList, so a scan that hasn't been fetched doesn't
        // change the count.
        return OnAttached(m_impl->id,
                          [&](AssociationState& association) { return Put(count, association.fetchedList.size()); });
    });
}

TARNU_STATUS CWrapAutoAssociate::GoToBssidListTop() {
    return RunCall("CWrapAutoAssociate::GoToBssidListTop", "", [&] {
        return OnAttached(m_impl->id, [&](AssociationState& association) -> TARNU_STATUS {
            // Returns to the first item of the fetched list without fetching again, so driverList
            // changes stay unseen.
            Runtime::Get().SelectItem(association, 0);
            return S_OK;
        });
    });
}

TARNU_STATUS CWrapAutoAssociate::NextListItem(int* more) {
    return RunCall("CWrapAutoAssociate::NextListItem", FormatArguments(more), [&] {
        return OnAttached(m_impl->id, [&](AssociationState& association) -> TARNU_STATUS {
            if (!more) return E_POINTER;
            if (association.fetchedList.empty()) return TARNU_E_NO_ITEM;
            // The last item stays current when there is no next one.
            const bool hasNext = association.position + 1 < association.fetchedList.size();
            Runtime::Get().SelectItem(association, hasNext ? association.position + 1 : association.position);
            *more = hasNext ? 1 : 0;
            return S_OK;
        });
    });
}

TARNU_STATUS CWrapAutoAssociate::GetSSID(char* buffer, DWORD capacity) {
    return RunCall("CWrapAutoAssociate::GetSSID", FormatArguments(buffer, capacity), [&] {
        return OnCurrentItem(m_impl->id, [&](const WorldNetwork& network) {
            // Longer SSIDs are cut to TARNU_MAX_SSID characters before CopyText applies the
            // caller's capacity.
            return CopyText(network.ssid.substr(0, TARNU_MAX_SSID), buffer, capacity);
        });
    });
}

TARNU_STATUS CWrapAutoAssociate::GetMacAddress(BYTE* buffer, DWORD capacity) {
    return RunCall("CWrapAutoAssociate::GetMacAddress", FormatArguments(buffer, capacity), [&] {
        return OnCurrentItem(m_impl->id, [&](const WorldNetwork& network) {
            // Copies every bssid byte the network holds; how a short buffer is handled is up to
            // CopyBytes.
            return CopyBytes(network.bssid.data(), network.bssid.size(), buffer, capacity);
        });
    });
}

TARNU_STATUS CWrapAutoAssociate::GetSupportedRates(BYTE* rates, DWORD capacity) {
    return RunCall("CWrapAutoAssociate::GetSupportedRates", FormatArguments(rates, capacity), [&] {
        return OnCurrentItem(m_impl->id,
                             [&](const WorldNetwork& network) { return CopyRates(network.rates, rates, capacity); });
    });
}

TARNU_STATUS CWrapAutoAssociate::GetCfgDSConfig(DWORD* frequencyKhz) {
    return RunCall("CWrapAutoAssociate::GetCfgDSConfig", FormatArguments(frequencyKhz), [&] {
        return OnCurrentItem(m_impl->id,
                             [&](const WorldNetwork& network) { return Put(frequencyKhz, network.frequencyKhz); });
    });
}

TARNU_STATUS CWrapAutoAssociate::GetInfrastructureMode(int* mode) {
    return RunCall("CWrapAutoAssociate::GetInfrastructureMode", FormatArguments(mode), [&] {
        return OnCurrentItem(m_impl->id, [&](const WorldNetwork& network) { return Put(mode, network.infrastructure); });
    });
}

TARNU_STATUS CWrapAutoAssociate::GetPrivacy(int* privacy) {
    return RunCall("CWrapAutoAssociate::GetPrivacy", FormatArguments(privacy), [&] {
        return OnCurrentItem(m_impl->id, [&](const WorldNetwork& network) { return Put(privacy, network.privacy); });
    });
}

TARNU_STATUS CWrapAutoAssociate::GetRSSI(int* rssiDbm) {
    return RunCall("CWrapAutoAssociate::GetRSSI", FormatArguments(rssiDbm), [&] {
        return OnCurrentItem(m_impl->id, [&](const WorldNetwork& network) { return Put(rssiDbm, network.rssi); });
    });
}

TARNU_STATUS CWrapAutoAssociate::GetIEVRElementId(short* id) {
    return RunCall("CWrapAutoAssociate::GetIEVRElementId", FormatArguments(id), [&] {
        return OnCurrentElement(m_impl->id, [&](const InformationElement& element) { return Put(id, element.id); });
    });
}

TARNU_STATUS CWrapAutoAssociate::GetIEVRLength(short* length) {
    return RunCall("CWrapAutoAssociate::GetIEVRLength", FormatArguments(length), [&] {
        // declaredLength is a separate field from body, so it can differ from the byte count
        // GetIEVRData copies.
        return OnCurrentElement(m_impl->id,
                                [&](const InformationElement& element) { return Put(length, element.declaredLength); });
    });
}

TARNU_STATUS CWrapAutoAssociate::GetIEVRData(BYTE* buffer, DWORD* length) {
    return RunCall("CWrapAutoAssociate::GetIEVRData", FormatArguments(buffer, length), [&] {
        return OnCurrentElement(m_impl->id, [&](const InformationElement& element) -> TARNU_STATUS {
            if (!buffer || !length) return E_POINTER;
            // length is both in and out. For a 10-byte body, *length 4 copies 4 bytes and leaves
            // 4, while *length 20 copies 10 and sets 10.
            DWORD copied = std::min<DWORD>(*length, static_cast<DWORD>(element.body.size()));
            memcpy(buffer, element.body.data(), copied);
            *length = copied;
            return S_OK;
        });
    });
}

TARNU_STATUS CWrapAutoAssociate::NextVariableInformationElement(int* more) {
    return RunCall("CWrapAutoAssociate::NextVariableInformationElement", FormatArguments(more), [&] {
        return OnAttached(m_impl->id, [&](AssociationState& association) -> TARNU_STATUS {
            if (!more) return E_POINTER;
            // element stops at the size of elements. With two elements, 0 moves to 1 with more 1,
            // 1 moves to 2 with more 0, and 2 stays at 2 with more 0.
            if (association.element < association.elements.size()) ++association.element;
            *more = association.element < association.elements.size() ? 1 : 0;
            return S_OK;
        });
    });
}

TARNU_STATUS CWrapAutoAssociate::LoadPreferredListFromStorage(int* loaded) {
    return RunCall("CWrapAutoAssociate::LoadPreferredListFromStorage", FormatArguments(loaded), [&] {
        return OnAttached(m_impl->id, [&](AssociationState& association) -> TARNU_STATUS {
            if (!loaded) return E_POINTER;
            // Runs the same Runtime::LoadPreferred step that AttachToNetAdapter takes.
            Runtime::Get().LoadPreferred(association);
            *loaded = 1;
            return S_OK;
        });
    });
}

TARNU_STATUS CWrapAutoAssociate::GetPreferredListCount(int* count) {
    // Counts the in-memory preferred list, which includes edits not yet saved.
    return RunCall("CWrapAutoAssociate::GetPreferredListCount", FormatArguments(count), [&] {
        return OnAttached(m_impl->id,
                          [&](AssociationState& association) { return Put(count, association.preferred.size()); });
    });
}

TARNU_STATUS CWrapAutoAssociate::GetPreferredItem(int index, char* profileName, DWORD profileNameCapacity, char* ssid,
                                                  DWORD ssidCapacity, int* priority, int* valid) {
    return RunCall("CWrapAutoAssociate::GetPreferredItem",
                   FormatArguments(index, profileName, profileNameCapacity, ssid, ssidCapacity, priority, valid), [&] {
                       return OnPreferredItem(m_impl->id, index, [&](const PreferredItem& item) -> TARNU_STATUS {
                           // All six pointers and both capacities are checked before anything is
                           // written; a zero capacity counts as E_POINTER.
                           if (!profileName || profileNameCapacity == 0 || !ssid || ssidCapacity == 0 || !priority ||
                               !valid)
                               return E_POINTER;
                           // The statuses of these two CopyText calls aren't returned; the call
                           // reports S_OK once the pointer checks pass.
                           CopyText(item.profileName, profileName, profileNameCapacity);
                           CopyText(item.ssid, ssid, ssidCapacity);
                           *priority = item.priority;
                           *valid = item.valid;
                           return S_OK;
                       });
                   });
}

TARNU_STATUS CWrapAutoAssociate::AddPreferredItem(const char* text, int priority) {
    return RunCall("CWrapAutoAssociate::AddPreferredItem", FormatArguments(text, priority), [&] {
        return OnAttached(m_impl->id, [&](AssociationState& association) -> TARNU_STATUS {
            if (!FitsStore(text, TARNU_MAX_SSID) || !*text) return E_INVALIDARG;
            // The same text becomes both the profile name and the SSID, marked valid. No duplicate
            // check is made, so FindPreferredItem returns the earliest entry when an SSID repeats.
            association.preferred.push_back({text, text, priority, 1});
            return S_OK;
        });
    });
}

TARNU_STATUS CWrapAutoAssociate::SetPreferredItemSSID(int index, const char* ssid) {
    return RunCall("CWrapAutoAssociate::SetPreferredItemSSID", FormatArguments(index, ssid), [&] {
        return OnPreferredItem(m_impl->id, index, [&](PreferredItem& item) -> TARNU_STATUS {
            // Unlike AddPreferredItem, an empty SSID passes here.
            if (!FitsStore(ssid, TARNU_MAX_SSID)) return E_INVALIDARG;
            item.ssid = ssid;
            return S_OK;
        });
    });
}

TARNU_STATUS CWrapAutoAssociate::SetPreferredItemPriority(int index, int priority) {
    return RunCall("CWrapAutoAssociate::SetPreferredItemPriority", FormatArguments(index, priority), [&] {
        return OnPreferredItem(m_impl->id, index, [&](PreferredItem& item) -> TARNU_STATUS {
            // priority is stored as given, without a range check.
            item.priority = priority;
            return S_OK;
        });
    });
}

TARNU_STATUS CWrapAutoAssociate::DeletePreferredItemByIndex(int index) {
    return RunCall("CWrapAutoAssociate::DeletePreferredItemByIndex", FormatArguments(index), [&] {
        return OnPreferredItem(m_impl->id, index, [&](PreferredItem&) -> TARNU_STATUS {
            // OnPreferredItem has already bounds-checked the index. Erasing shifts later items
            // down, so deleting index 1 of A, B, C leaves C at index 1.
            auto& items = Runtime::Get().FindAssociation(m_impl->id)->preferred;
            items.erase(items.begin() + index);
            return S_OK;
        });
    });
}

TARNU_STATUS CWrapAutoAssociate::FindPreferredItem(const char* ssid, int* index) {
    return RunCall("CWrapAutoAssociate::FindPreferredItem", FormatArguments(ssid, index), [&] {
        return OnAttached(m_impl->id, [&](AssociationState& association) -> TARNU_STATUS {
            if (!ssid || !index) return E_POINTER;
            for (size_t i = 0; i < association.preferred.size(); ++i) {
                // Exact std::string comparison; the first match wins and its position is written
                // through Put.
                if (association.preferred[i].ssid == ssid) return Put(index, i);
            }
            return TARNU_E_NO_ITEM;
        });
    });
}

TARNU_STATUS CWrapAutoAssociate::DeletePreferredList() {
    return RunCall("CWrapAutoAssociate::DeletePreferredList", "", [&] {
        return OnAttached(m_impl->id, [&](AssociationState& association) -> TARNU_STATUS {
            // Only the in-memory list is cleared; the stored list stays until
            // SavePreferredListToStorage runs.
            association.preferred.clear();
            return S_OK;
        });
    });
}

TARNU_STATUS CWrapAutoAssociate::SetServiceRunLevel(int level) {
    return RunCall("CWrapAutoAssociate::SetServiceRunLevel", FormatArguments(level),
                   [&] { return WriteFlag(m_impl->id, "ServiceRunLevel", level); });
}

TARNU_STATUS CWrapAutoAssociate::SavePreferredListToStorage(int* saved) {
    return RunCall("CWrapAutoAssociate::SavePreferredListToStorage", FormatArguments(saved), [&] {
        return OnAttached(m_impl->id, [&](AssociationState& association) -> TARNU_STATUS {
            if (!saved) return E_POINTER;
            // saved is set and PreferredListSaved is called only after the store reports
            // ERROR_SUCCESS, so a failed save leaves saved untouched.
            LONG status = Runtime::Get().store().SavePreferred(association.adapterId, association.preferred);
            if (status != ERROR_SUCCESS) return HRESULT_FROM_WIN32(status);
            *saved = 1;
            Runtime::Get().PreferredListSaved(m_impl->id);
            return S_OK;
        });
    });
}

TARNU_STATUS CWrapAutoAssociate::GetAllowCfgAnyNetwork(int* allow) {
    // An adapter with no stored value reads as 0.
    return RunCall("CWrapAutoAssociate::GetAllowCfgAnyNetwork", FormatArguments(allow),
                   [&] { return ReadFlag(m_impl->id, "AllowCfgAnyNetwork", 0, allow); });
}

TARNU_STATUS CWrapAutoAssociate::SetAllowCfgAnyNetwork(int allow) {
    return RunCall("CWrapAutoAssociate::SetAllowCfgAnyNetwork", FormatArguments(allow),
                   [&] { return WriteFlag(m_impl->id, "AllowCfgAnyNetwork", allow); });
}

TARNU_STATUS CWrapAutoAssociate::GetNetworkPreference(int* preference) {
    return RunCall("CWrapAutoAssociate::GetNetworkPreference", FormatArguments(preference),
                   [&] { return ReadFlag(m_impl->id, "NetworkPreference", 0, preference); });
}

TARNU_STATUS CWrapAutoAssociate::SetNetworkPreference(int preference) {
    return RunCall("CWrapAutoAssociate::SetNetworkPreference", FormatArguments(preference), [&]() -> TARNU_STATUS {
        // Checked before attachment, so 3 or -1 gives E_INVALIDARG even on an unattached object.
        if (preference < 0 || preference > 2) return E_INVALIDARG;
        return WriteFlag(m_impl->id, "NetworkPreference", preference);
    });
}

TARNU_STATUS CWrapAutoAssociate::StartNewAssociation() {
    return RunCall("CWrapAutoAssociate::StartNewAssociation", "", [&] {
        return OnAttached(m_impl->id, [&](AssociationState&) -> TARNU_STATUS {
            // Runs the same Runtime::Associate that AttachToNetAdapter may trigger for adapters
            // that join on attach.
            Runtime::Get().Associate(m_impl->id);
            return S_OK;
        });
    });
}

TARNU_STATUS CWrapAutoAssociate::RegisterBssidListChangeEvent(TARNU_BSSID_LIST_CHANGE_CALLBACK callback,
                                                              void* context) {
    return RunCall("CWrapAutoAssociate::RegisterBssidListChangeEvent", FormatArguments(callback, context), [&] {
        return OnAttached(m_impl->id, [&](AssociationState& association) -> TARNU_STATUS {
            if (!callback) return E_POINTER;
            // Keyed by context: registering again with the same context replaces the callback,
            // while different contexts are kept side by side.
            association.bssidCallbacks[context] = callback;
            return S_OK;
        });
    });
}

TARNU_STATUS CWrapAutoAssociate::DeregisterBssidListChangeEvent(void* context) {
    return RunCall("CWrapAutoAssociate::DeregisterBssidListChangeEvent", FormatArguments(context), [&]() -> TARNU_STATUS {
        // Uses FindAssociation rather than OnAttached, so deregistering still works after the
        // adapter has gone. The entry is erased before WaitForCallbacksOf runs.
        AssociationState* association = Runtime::Get().FindAssociation(m_impl->id);
        if (!association || association->bssidCallbacks.erase(context) == 0) return TARNU_E_NO_ITEM;
        Runtime::Get().WaitForCallbacksOf(m_impl->id, context);
        return S_OK;
    });
}

TARNU_STATUS CWrapAutoAssociate::RegisterMediaStateChangeEvent(TARNU_MEDIA_STATE_CHANGE_CALLBACK callback,
                                                               void* context) {
    return RunCall("CWrapAutoAssociate::RegisterMediaStateChangeEvent", FormatArguments(callback, context), [&] {
        return OnAttached(m_impl->id, [&](AssociationState& association) -> TARNU_STATUS {
            if (!callback) return E_POINTER;
            association.mediaCallbacks[context] = callback;
            return S_OK;
        });
    });
}

TARNU_STATUS CWrapAutoAssociate::DeregisterMediaStateChangeEvent(void* context) {
    return RunCall("CWrapAutoAssociate::DeregisterMediaStateChangeEvent", FormatArguments(context), [&]() -> TARNU_STATUS {
        AssociationState* association = Runtime::Get().FindAssociation(m_impl->id);
        // The media map is separate from the BSSID map, so one context can be registered in both
        // and is removed from each by its own call.
        if (!association || association->mediaCallbacks.erase(context) == 0) return TARNU_E_NO_ITEM;
        Runtime::Get().WaitForCallbacksOf(m_impl->id, context);
        return S_OK;
    });
}
