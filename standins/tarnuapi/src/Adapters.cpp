// CWrapNetAdapters and CWrapNetAdapter: the adapters of the world.
#include <vector>

#include "Internal.h"

// The ids captured at construction or by the last Refresh, in world order. Item indexes this list,
// so positions stay fixed while the world changes, until Refresh runs again.
struct CWrapNetAdapters::Impl {
    std::vector<std::string> ids;
};

namespace {

// Holds the runtime lock while it calls CheckForChanges and then copies each adapter's id, so the
// snapshot reflects changes noted just before it.
std::vector<std::string> PresentAdapterIds() {
    Runtime& runtime = Runtime::Get();
    RuntimeLock lock(runtime);
    runtime.CheckForChanges();
    std::vector<std::string> ids;
    for (const auto& adapter : runtime.world().adapters) ids.push_back(adapter.id);
    return ids;
}

// A text of the bound adapter, or a failure when it is unbound or gone.
template <class Field>
TARNU_STATUS AdapterText(CWrapNetAdapter* self, Field field, char* buffer, DWORD capacity) {
    // PresentAdapterId yields an empty id for an unbound or missing adapter, which is why
    // FindAdapter's result is used directly once the id is non-empty.
    std::string id = PresentAdapterId(self);
    if (id.empty()) return TARNU_E_NOT_ATTACHED;
    return CopyText(field(*Runtime::Get().world().FindAdapter(id)), buffer, capacity);
}

}  // namespace

// Starts unbound; CWrapNetAdapters::Item fills in adapterId.
CWrapNetAdapter::CWrapNetAdapter() : m_impl(new Impl) {}
CWrapNetAdapter::~CWrapNetAdapter() {
    JournalDeletion("CWrapNetAdapter::~CWrapNetAdapter");
    delete m_impl;
}

// Each getter passes AdapterText a lambda that picks one field, and the adapter is looked up again
// by id on every call.
TARNU_STATUS CWrapNetAdapter::GetAdapterID(char* buffer, DWORD capacity) {
    return RunCall("CWrapNetAdapter::GetAdapterID", FormatArguments(buffer, capacity), [&] {
        return AdapterText(this, [](const WorldAdapter& a) { return a.id; }, buffer, capacity);
    });
}

TARNU_STATUS CWrapNetAdapter::GetAdapterRegString(char* buffer, DWORD capacity) {
    return RunCall("CWrapNetAdapter::GetAdapterRegString", FormatArguments(buffer, capacity), [&] {
        return AdapterText(this, [](const WorldAdapter& a) { return a.regString; }, buffer, capacity);
    });
}

TARNU_STATUS CWrapNetAdapter::GetDriverDescription(char* buffer, DWORD capacity) {
    return RunCall("CWrapNetAdapter::GetDriverDescription", FormatArguments(buffer, capacity), [&] {
        return AdapterText(this, [](const WorldAdapter& a) { return a.driverDescription; }, buffer, capacity);
    });
}

TARNU_STATUS CWrapNetAdapter::GetVendorDescription(char* buffer, DWORD capacity) {
    return RunCall("CWrapNetAdapter::GetVendorDescription", FormatArguments(buffer, capacity), [&] {
        return AdapterText(this, [](const WorldAdapter& a) { return a.vendorDescription; }, buffer, capacity);
    });
}

CWrapNetAdapters::CWrapNetAdapters() : m_impl(new Impl{PresentAdapterIds()}) {}
CWrapNetAdapters::~CWrapNetAdapters() { delete m_impl; }

TARNU_STATUS CWrapNetAdapters::Refresh() {
    return RunCall("CWrapNetAdapters::Refresh", "", [&] {
        // Clearing first keeps no ids from the earlier snapshot, so the list ends up holding the
        // world's current adapters in world order.
        m_impl->ids.clear();
        for (const auto& adapter : Runtime::Get().world().adapters) m_impl->ids.push_back(adapter.id);
        return S_OK;
    });
}

TARNU_STATUS CWrapNetAdapters::Count(int* count) {
    return RunCall("CWrapNetAdapters::Count", FormatArguments(count),
                   [&] { return Put(count, m_impl->ids.size()); });
}

TARNU_STATUS CWrapNetAdapters::Item(int index, CWrapNetAdapter* adapter) {
    return RunCall("CWrapNetAdapters::Item", FormatArguments(index, adapter), [&]() -> TARNU_STATUS {
        CWrapNetAdapter::Impl* target = TarnuInternal::Of(adapter);
        if (!target) return E_POINTER;
        // Checks run null target, then range, then presence. With two ids, index 2 gives
        // E_INVALIDARG, and an id whose adapter left since the snapshot gives TARNU_E_NOT_ATTACHED
        // with the target untouched.
        if (index < 0 || static_cast<size_t>(index) >= m_impl->ids.size()) return E_INVALIDARG;
        const std::string& id = m_impl->ids[static_cast<size_t>(index)];
        if (!Runtime::Get().AdapterPresent(id)) return TARNU_E_NOT_ATTACHED;
        // Binding stores the id, not the index, so a later Refresh that reorders ids doesn't
        // change which adapter this object reads.
        target->adapterId = id;
        return S_OK;
    });
}
