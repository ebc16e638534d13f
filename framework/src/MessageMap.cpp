/*
 * Picks the handler entry for a message: each entry matches by its kind, and Find tries this map's
 * entries in order, then each base map's, returning the first match so derived entries shadow base
 * ones.
 */
#include "MessageMap.h"

namespace zwf {

bool HandlerEntry::Matches(const Message& m) const {
    switch (kind) {
    case MatchKind::Message:
        return m.message == message;
    case MatchKind::RegisteredMessage:
        // A registered id still 0 has not been registered and never matches.
        return *registered != 0 && m.message == *registered;
    case MatchKind::Command: {
        if (m.message != WM_COMMAND || LOWORD(m.wParam) != id) return false;
        // Menus and accelerators carry no control window; both count as code 0.
        UINT sent = m.lParam == 0 ? 0 : HIWORD(m.wParam);
        return sent == code;
    }
    case MatchKind::Notify: {
        if (m.message != WM_NOTIFY) return false;
        const auto* header = reinterpret_cast<const NMHDR*>(m.lParam);
        return header->idFrom == id && header->code == code;
    }
    case MatchKind::Timer:
        // Any timer id matches.
        return m.message == WM_TIMER;
    }
    return false;
}

const HandlerEntry* MessageMap::Find(const Message& m) const {
    for (const MessageMap* map = this; map; map = map->base_) {
        for (const HandlerEntry& entry : map->entries_) {
            if (entry.Matches(m)) return &entry;
        }
    }
    return nullptr;
}

}  // namespace zwf
