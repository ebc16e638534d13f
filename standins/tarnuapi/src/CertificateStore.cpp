// CWrapCertificateStore: the world's certificates of one store kind, walked in order.
#include <vector>

#include "Internal.h"

// Impl holds the walk's state. found holds copies of the matching world certificates, taken by
// FindFirstCert, so world changes made later do not reach a walk in progress. position indexes the
// current entry, and it equals found.size() once the walk has passed its end.
struct CWrapCertificateStore::Impl {
    std::vector<WorldCertificate> found;
    size_t position = 0;
};

namespace {

// Both FindFirstCert with no match and any getter with no current certificate return this status.
constexpr TARNU_STATUS kNotFound = static_cast<TARNU_STATUS>(0x80092004L);  // no such certificate

// Runs body on the current certificate. When the list is empty or the walk is past its end it
// returns kNotFound instead, so a getter called before FindFirstCert or after the last
// FindNextCert never indexes found.
template <class Body>
TARNU_STATUS OnCurrent(CWrapCertificateStore::Impl* impl, Body body) {
    if (impl->position >= impl->found.size()) return kNotFound;
    return body(impl->found[impl->position]);
}

}  // namespace

CWrapCertificateStore::CWrapCertificateStore() : m_impl(new Impl) {}
CWrapCertificateStore::~CWrapCertificateStore() { delete m_impl; }

// Rebuilds the list from scratch in world order on every call, so calling it again restarts the
// walk. For example, three certificates of this kind among five in the world give found.size() 3
// with position 0, and the call returns S_OK.
TARNU_STATUS CWrapCertificateStore::FindFirstCert(int kind) {
    return RunCall("CWrapCertificateStore::FindFirstCert", FormatArguments(kind), [&]() -> TARNU_STATUS {
        m_impl->found.clear();
        m_impl->position = 0;
        for (const auto& certificate : Runtime::Get().world().certificates) {
            if (certificate.kind == kind) m_impl->found.push_back(certificate);
        }
        return m_impl->found.empty() ? kNotFound : S_OK;
    });
}

TARNU_STATUS CWrapCertificateStore::FindNextCert() {
    return RunCall("CWrapCertificateStore::FindNextCert", "", [&]() -> TARNU_STATUS {
        // Comparing position + 1 lets an empty list return kNotFound without an unsigned wrap. For
        // example, with 3 found and position 2, the call moves position to 3 and returns
        // kNotFound.
        if (m_impl->position + 1 >= m_impl->found.size()) {
            // Parking position at the end makes every later getter report kNotFound until
            // FindFirstCert runs again.
            m_impl->position = m_impl->found.size();
            return kNotFound;
        }
        ++m_impl->position;
        return S_OK;
    });
}

TARNU_STATUS CWrapCertificateStore::IsValidNow(int* valid) {
    return RunCall("CWrapCertificateStore::IsValidNow", FormatArguments(valid), [&] {
        return OnCurrent(m_impl, [&](const WorldCertificate& certificate) { return Put(valid, certificate.validNow ? 1 : 0); });
    });
}

TARNU_STATUS CWrapCertificateStore::GetSubject(char* buffer, DWORD capacity) {
    return RunCall("CWrapCertificateStore::GetSubject", FormatArguments(buffer, capacity), [&] {
        return OnCurrent(m_impl, [&](const WorldCertificate& certificate) { return CopyText(certificate.subject, buffer, capacity); });
    });
}

TARNU_STATUS CWrapCertificateStore::GetIssuer(char* buffer, DWORD capacity) {
    return RunCall("CWrapCertificateStore::GetIssuer", FormatArguments(buffer, capacity), [&] {
        return OnCurrent(m_impl, [&](const WorldCertificate& certificate) { return CopyText(certificate.issuer, buffer, capacity); });
    });
}

TARNU_STATUS CWrapCertificateStore::GetEndDateString(char* buffer, DWORD capacity) {
    return RunCall("CWrapCertificateStore::GetEndDateString", FormatArguments(buffer, capacity), [&] {
        return OnCurrent(m_impl, [&](const WorldCertificate& certificate) { return CopyText(certificate.endDate, buffer, capacity); });
    });
}

TARNU_STATUS CWrapCertificateStore::GetSHA1Hash(BYTE* hash, DWORD capacity) {
    return RunCall("CWrapCertificateStore::GetSHA1Hash", FormatArguments(hash, capacity), [&] {
        return OnCurrent(m_impl, [&](const WorldCertificate& certificate) -> TARNU_STATUS {
            // A certificate marked hashFails returns NTE_BAD_HASH before anything is copied,
            // leaving the caller's buffer untouched.
            if (certificate.hashFails) return NTE_BAD_HASH;
            // CopyBytes refuses a capacity smaller than the digest, with an insufficient-buffer
            // status.
            return CopyBytes(certificate.sha1.data(), certificate.sha1.size(), hash, capacity);
        });
    });
}
