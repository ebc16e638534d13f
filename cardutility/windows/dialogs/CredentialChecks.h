// Checks of the keys, pass phrases and credentials a user types. Windows-free:
// each takes the text as typed (nothing is trimmed) and answers true or false.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

// Longest network name the edit takes, and longest pre-shared key the check accepts.
constexpr unsigned kMaxSsidLength = 32;
constexpr unsigned kMaxPreSharedKeyLength = 63;

bool IsNotEmpty(const std::string& text);
bool IsValidPassword(const std::string& text);
bool IsValidLeapUsername(const std::string& text);
bool IsValidLeapPassword(const std::string& text);
bool IsValidMd5Username(const std::string& text);
bool IsValidMd5Password(const std::string& text);
bool IsValidEapUsername(const std::string& text);
// The WPA pre-shared key: 8 to 63 characters of any kind.
bool IsValidPassPhraseLength(const std::string& text);
// A user name, password or server name short enough for the vendor library to store
// whole.
bool FitsProfileStore(const std::string& text);

// One of the four WEP key forms, chosen by the length alone.
struct WepKeyForm {
    int keyType;       // a _WEP_KEY_TYPE value: 1 (5 chars), 0 (10 hex), 3 (13 chars), 2 (26 hex)
    int wepLevel;      // a _802_11_WEP_LEVEL value: 2 (64-bit) or 6 (128-bit)
    bool hexadecimal;  // every character must be a hexadecimal digit
};

// The form of a key or pass phrase of this many characters; none for other lengths.
std::optional<WepKeyForm> WepKeyFormOfLength(size_t length);
// The key's form when it has one: the right length and, for the hexadecimal forms,
// only hexadecimal digits.
std::optional<WepKeyForm> ClassifyWepKey(const std::string& key);
// The default key's number (1-based) names one of the four keys.
bool IsValidWepKeyIndex(int keyIndex);
