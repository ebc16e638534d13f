// Rows of a certificate list: subject, issuer and end date of each certificate that
// is valid now, with its SHA-1 hash kept beside the list.
#pragma once

#include <windows.h>

#include <array>
#include <vector>

using CertificateHash = std::array<BYTE, 20>;

// The store kind of the user's own certificates.
constexpr int kUserCertificateStore = 0;

// Inserts rows into a report list view whose three columns the caller created.
// Row i and hashes[i] belong to the same certificate for every hash written; a
// certificate whose hash cannot be read keeps a row after all rows with a hash.
void FillCertificateList(int storeKind, HWND listView, std::vector<CertificateHash>& hashes);
void FillClientCertificateList(HWND listView, std::vector<CertificateHash>& hashes);
