// What the library's classes share: the call wrapper (change check, injected faults,
// journal), the object states that other classes reach, and output helpers.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>

#include "Journal.h"
#include "ProfileData.h"
#include "Runtime.h"
#include "TarnuApi.h"

struct CWrapNetAdapter::Impl {
    std::string adapterId;  // empty until bound by CWrapNetAdapters::Item
};

struct CWrapProfile::Impl {
    std::string name;  // empty until bound by CWrapProfiles::Item or Add
    ProfileData data;
};

struct TarnuInternal {
    static CWrapNetAdapter::Impl* Of(CWrapNetAdapter* adapter) { return adapter ? adapter->m_impl : nullptr; }
    static CWrapProfile::Impl* Of(CWrapProfile* profile) { return profile ? profile->m_impl : nullptr; }
};

// The id of a bound adapter that is still present, else empty.
inline std::string PresentAdapterId(CWrapNetAdapter* adapter) {
    CWrapNetAdapter::Impl* impl = TarnuInternal::Of(adapter);
    if (!impl || impl->adapterId.empty() || !Runtime::Get().AdapterPresent(impl->adapterId)) return "";
    return impl->adapterId;
}

// Runs one library call under the runtime lock: picks up world changes, applies an
// injected fault instead of the body, and journals the call.
template <class Body>
TARNU_STATUS RunCall(const char* method, const std::string& arguments, Body&& body) {
    Runtime& runtime = Runtime::Get();
    RuntimeLock lock(runtime);
    runtime.CheckForChanges();
    std::optional<FaultRule> fault = runtime.TakeFault(method);
    if (fault && fault->throws) {
        runtime.Journal(method, arguments, fault->status, true);
        throw TarnuApiException{fault->status};
    }
    TARNU_STATUS status = fault ? fault->status : body();
    runtime.Journal(method, arguments, status, false);
    return status;
}

// Journals the end of an object, so that a test sees when its caller deleted it.
inline void JournalDeletion(const char* method) {
    Runtime& runtime = Runtime::Get();
    RuntimeLock lock(runtime);
    runtime.Journal(method, "", S_OK, false);
}

inline TARNU_STATUS CopyText(const std::string& text, char* buffer, DWORD capacity) {
    if (!buffer || capacity == 0) return E_POINTER;
    size_t length = std::min<size_t>(text.size(), capacity - 1);
    memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return S_OK;
}

// Exactly size bytes; a smaller buffer is refused.
inline TARNU_STATUS CopyBytes(const void* data, size_t size, BYTE* buffer, DWORD capacity) {
    if (!buffer) return E_POINTER;
    if (capacity < size) return HRESULT_FROM_WIN32(ERROR_INSUFFICIENT_BUFFER);
    memcpy(buffer, data, size);
    return S_OK;
}

// A rate array: up to 16 bytes, zero after the last rate, cut to the buffer.
inline TARNU_STATUS CopyRates(const Bytes& rates, BYTE* buffer, DWORD capacity) {
    if (!buffer || capacity == 0) return E_POINTER;
    BYTE padded[16] = {};
    memcpy(padded, rates.data(), std::min<size_t>(rates.size(), sizeof padded));
    memcpy(buffer, padded, std::min<size_t>(capacity, sizeof padded));
    return S_OK;
}

template <class T, class V>
TARNU_STATUS Put(T* out, V value) {
    if (!out) return E_POINTER;
    *out = static_cast<T>(value);
    return S_OK;
}

// Setters refuse texts longer than the store keeps.
inline bool FitsStore(const char* text, size_t maxLength) { return text && strlen(text) <= maxLength; }
