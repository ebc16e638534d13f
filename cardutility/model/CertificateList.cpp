/*
 * Fills a list view with the certificates of one store that are valid now, one row per
 * certificate, reading subject, issuer and end date from the store's current certificate. Each
 * certificate's SHA-1 hash is kept at its row's index. The store is walked with FindFirstCert then
 * FindNextCert, and each step's certificate is handled by AddCertificate.
 */
#include "CertificateList.h"

#include <commctrl.h>

#include <cstring>
#include <string>

#include "TarnuApi.h"

namespace {

constexpr DWORD kCertificateTextSize = 512;

// The text up to its first comma: "CN=Name, O=Org" shows as "CN=Name".
std::string FirstPart(const char* text) {
    // Bounded so a text lacking a zero byte is cut at 512 bytes; with no comma, find gives npos
    // and the whole text is kept.
    const std::string whole(text, strnlen(text, kCertificateTextSize));
    return whole.substr(0, whole.find(','));
}

void SetCell(HWND listView, int row, int column, const std::string& text) {
    LVITEMA item{};
    item.iSubItem = column;
    item.pszText = const_cast<char*>(text.c_str());
    SendMessageA(listView, LVM_SETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

void InsertRow(HWND listView, int row, const std::string& firstColumn) {
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    item.iItem = row;
    item.pszText = const_cast<char*>(firstColumn.c_str());
    SendMessageA(listView, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
}

void AddCertificate(CWrapCertificateStore& store, HWND listView, int& row,
                    std::vector<CertificateHash>& hashes) {
    int valid = 0;
    if (store.IsValidNow(&valid) != 0 || valid != 1) return;

    char text[kCertificateTextSize] = {};
    store.GetSubject(text, sizeof text);
    InsertRow(listView, row, FirstPart(text));
    // Cleared between reads so a shorter text does not pick up the tail of the previous one.
    std::memset(text, 0, sizeof text);
    store.GetIssuer(text, sizeof text);
    SetCell(listView, row, 1, FirstPart(text));
    std::memset(text, 0, sizeof text);
    store.GetEndDateString(text, sizeof text);
    SetCell(listView, row, 2, std::string(text, strnlen(text, sizeof text)));

    CertificateHash hash{};
    // Without a hash the row is not advanced, so the next certificate inserts at the same index
    // and the hashless row moves below it.
    if (store.GetSHA1Hash(hash.data(), static_cast<DWORD>(hash.size())) != 0) return;
    if (hashes.size() <= static_cast<size_t>(row)) hashes.resize(static_cast<size_t>(row) + 1);
    hashes[static_cast<size_t>(row)] = hash;
    ++row;
}

}  // namespace

void FillCertificateList(int storeKind, HWND listView, std::vector<CertificateHash>& hashes) {
    CWrapCertificateStore store;
    if (store.FindFirstCert(storeKind) != 0) return;
    int row = 0;
    do {
        AddCertificate(store, listView, row, hashes);
    } while (store.FindNextCert() == 0);
}

void FillClientCertificateList(HWND listView, std::vector<CertificateHash>& hashes) {
    FillCertificateList(kUserCertificateStore, listView, hashes);
}
