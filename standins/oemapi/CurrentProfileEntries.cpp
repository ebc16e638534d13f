// The fields of the current profile (see ProfileEntries.cpp).
#include <algorithm>
#include <cstring>

#include "Journal.h"
#include "StandinExports.h"

using namespace oemapi;

namespace {

// Every entry in this file checks the connection first, so a null pointer while disconnected still
// answers NOT_CONNECTED.
int NotConnected(const char* entry) {
    Journal("%s() = %d (not connected)", entry, WL_ERROR_NOT_CONNECTED);
    return WL_ERROR_NOT_CONNECTED;
}

// Current() is the in-memory profile owned by ProfileEntries.cpp. A field never set reads as 0 and
// is inserted into the map.
int GetNumber(const char* entry, const char* field, int* value) {
    if (!IsConnected()) return NotConnected(entry);
    if (!value) return WL_ERROR_INVALID_ARGUMENT;
    *value = Current().fields.numbers[field];
    Journal("%s() = 0 (%d)", entry, *value);
    return WL_OK;
}

// Changes only the in-memory copy, which reaches the store when WLCurrentProfileSet is called.
int SetNumber(const char* entry, const char* field, int value) {
    if (!IsConnected()) return NotConnected(entry);
    Current().fields.numbers[field] = value;
    Journal("%s(%d) = 0", entry, value);
    return WL_OK;
}

int GetText(const char* entry, const char* field, char* buffer, int* length) {
    if (!IsConnected()) return NotConnected(entry);
    int status = CopyTextOut(Current().fields.texts[field], buffer, length);
    Journal("%s() = %d", entry, status);
    return status;
}

// Stores exactly length bytes, so the text needs no NUL terminator.
int SetText(const char* entry, const char* field, const char* text, int length) {
    if (!IsConnected()) return NotConnected(entry);
    if (!text || length < 0) return WL_ERROR_INVALID_ARGUMENT;
    Current().fields.texts[field].assign(text, static_cast<size_t>(length));
    Journal("%s(\"%.*s\", %d) = 0", entry, length, text, length);
    return WL_OK;
}

// There are four slots, indices 0 to 3. Any other index gives null, and the callers answer that
// with INVALID_ARGUMENT.
WlKeySlot* KeySlot(int keyIndex) {
    if (keyIndex < 0 || keyIndex >= 4) return nullptr;
    return &Current().fields.encryption.slots[keyIndex];
}

}  // namespace

// The field name serves as the map key and as part of the entry and journal names. For example,
// OEMAPI_NUMBER_FIELD(Channel) defines WLCurrentProfileChannelGet and WLCurrentProfileChannelSet
// over numbers["Channel"].
#define OEMAPI_NUMBER_FIELD(field)                                                      \
    extern "C" int WL_API_CALL WLCurrentProfile##field##Get(int* value) {               \
        return GetNumber("WLCurrentProfile" #field "Get", #field, value);               \
    }                                                                                   \
    extern "C" int WL_API_CALL WLCurrentProfile##field##Set(int value) {                \
        return SetNumber("WLCurrentProfile" #field "Set", #field, value);               \
    }

#define OEMAPI_TEXT_FIELD(field)                                                        \
    extern "C" int WL_API_CALL WLCurrentProfile##field##Get(char* text, int* length) {  \
        return GetText("WLCurrentProfile" #field "Get", #field, text, length);          \
    }                                                                                   \
    extern "C" int WL_API_CALL WLCurrentProfile##field##Set(const char* text, int length) { \
        return SetText("WLCurrentProfile" #field "Set", #field, text, length);          \
    }

// Number fields and text fields sit in separate maps. The stored DesiredSSID text is the one
// WLCurrentSSIDGet reports for the active profile.
OEMAPI_NUMBER_FIELD(Encrypted)
OEMAPI_NUMBER_FIELD(EncryptionEnabled)
OEMAPI_NUMBER_FIELD(EncryptionActiveKey)
OEMAPI_NUMBER_FIELD(TCPIPBehavior)
OEMAPI_NUMBER_FIELD(PortType)
OEMAPI_NUMBER_FIELD(Channel)
OEMAPI_NUMBER_FIELD(PMEnabled)
OEMAPI_NUMBER_FIELD(RadioStatus)
OEMAPI_NUMBER_FIELD(CreateIBSS)
OEMAPI_NUMBER_FIELD(NetworkType)

OEMAPI_TEXT_FIELD(Name)
OEMAPI_TEXT_FIELD(SSID)
OEMAPI_TEXT_FIELD(OwnName)
OEMAPI_TEXT_FIELD(DesiredSSID)

extern "C" int WL_API_CALL WLCurrentProfileEncryptionGet(WlEncryptionRecord* record) {
    if (!IsConnected()) return NotConnected("WLCurrentProfileEncryptionGet");
    if (!record) return WL_ERROR_INVALID_ARGUMENT;
    *record = Current().fields.encryption;
    Journal("WLCurrentProfileEncryptionGet() = 0");
    return WL_OK;
}

// A record of another size or kind, or a slot longer than its 32 bytes, is refused.
extern "C" int WL_API_CALL WLCurrentProfileEncryptionSet(const WlEncryptionRecord* record) {
    if (!IsConnected()) return NotConnected("WLCurrentProfileEncryptionSet");
    if (!record) return WL_ERROR_INVALID_ARGUMENT;
    // The kind must be 12, the size must equal this record's size, and every slot length must lie
    // from 0 to kWlKeySlotBytes. A refused record leaves the current profile unchanged, and the
    // journal shows key lengths only, never key text.
    bool valid = record->kind == 12 && record->size == static_cast<int32_t>(sizeof *record);
    for (const WlKeySlot& slot : record->slots)
        valid = valid && slot.length >= 0 && slot.length <= kWlKeySlotBytes;
    int status = valid ? WL_OK : WL_ERROR_INVALID_ARGUMENT;
    if (valid) Current().fields.encryption = *record;
    Journal("WLCurrentProfileEncryptionSet(%d, %d, %d, %d, key lengths %d %d %d %d) = %d", record->kind,
            record->size, record->flags, record->reserved, record->slots[0].length, record->slots[1].length,
            record->slots[2].length, record->slots[3].length, status);
    return status;
}

extern "C" int WL_API_CALL WLCurrentProfileEncryptionKeyGet(int keyIndex, char* key, int* length) {
    if (!IsConnected()) return NotConnected("WLCurrentProfileEncryptionKeyGet");
    WlKeySlot* slot = KeySlot(keyIndex);
    if (!slot) return WL_ERROR_INVALID_ARGUMENT;
    // The clamp keeps a stored length that is out of range from reading past the slot or going
    // negative.
    size_t stored = static_cast<size_t>(std::clamp<int32_t>(slot->length, 0, kWlKeySlotBytes));
    int status = CopyTextOut(std::string(slot->text, stored), key, length);
    Journal("WLCurrentProfileEncryptionKeyGet(%d) = %d", keyIndex, status);
    return status;
}

extern "C" int WL_API_CALL WLCurrentProfileEncryptionKeySet(int keyIndex, const char* key, int length) {
    if (!IsConnected()) return NotConnected("WLCurrentProfileEncryptionKeySet");
    WlKeySlot* slot = KeySlot(keyIndex);
    // The slot is zeroed first, so bytes left by a longer earlier key do not remain after a
    // shorter one.
    if (!slot || !key || length < 0 || length > kWlKeySlotBytes) return WL_ERROR_INVALID_ARGUMENT;
    memset(slot->text, 0, sizeof slot->text);
    memcpy(slot->text, key, static_cast<size_t>(length));
    slot->length = length;
    Journal("WLCurrentProfileEncryptionKeySet(%d, key length %d) = 0", keyIndex, length);
    return WL_OK;
}
