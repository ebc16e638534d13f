/*
 * Length tests of typed credentials; the WEP checks map a key's length to one of four forms and
 * then require hexadecimal digits for the two hex forms.
 */
#include "CredentialChecks.h"

#include <algorithm>

#include "TarnuApi.h"

bool IsNotEmpty(const std::string& text) { return !text.empty(); }

// The same rule as IsNotEmpty, kept apart so the password rule can change alone.
bool IsValidPassword(const std::string& text) { return !text.empty(); }

bool IsValidLeapUsername(const std::string& text) { return IsNotEmpty(text); }
bool IsValidLeapPassword(const std::string& text) { return IsValidPassword(text); }
bool IsValidMd5Username(const std::string& text) { return IsNotEmpty(text); }
bool IsValidMd5Password(const std::string& text) { return IsValidPassword(text); }
bool IsValidEapUsername(const std::string& text) { return IsNotEmpty(text); }

// Both bounds are inclusive: 8 characters pass, 7 and 64 fail.
bool IsValidPassPhraseLength(const std::string& text) {
    return text.size() >= 8 && text.size() <= kMaxPreSharedKeyLength;
}

bool FitsProfileStore(const std::string& text) { return text.size() <= TARNU_MAX_TEXT; }

std::optional<WepKeyForm> WepKeyFormOfLength(size_t length) {
    switch (length) {
    case 5: return WepKeyForm{1, 2, false};
    case 10: return WepKeyForm{0, 2, true};
    case 13: return WepKeyForm{3, 6, false};
    case 26: return WepKeyForm{2, 6, true};
    default: return std::nullopt;
    }
}

namespace {
bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
}  // namespace

// The length picks the form first: "abcdefghij" has the 10-character hex form but 'g' is no hex
// digit, so there is none, while 5 or 13 characters of any kind pass.
std::optional<WepKeyForm> ClassifyWepKey(const std::string& key) {
    std::optional<WepKeyForm> form = WepKeyFormOfLength(key.size());
    if (form && form->hexadecimal && !std::all_of(key.begin(), key.end(), IsHexDigit)) return std::nullopt;
    return form;
}

// Rejects 0 and 5; callers subtract one to index the four keys.
bool IsValidWepKeyIndex(int keyIndex) { return keyIndex >= 1 && keyIndex <= 4; }
