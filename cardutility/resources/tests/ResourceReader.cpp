/*
 * Finds resources of one type, id and exact language in a loaded module, and parses string blocks,
 * dialog templates and menu templates into the plain records of the header. FindExact gives a
 * pointer into the module's resource data and a size. Each parser walks those bytes with a Cursor
 * whose ok flag, once it drops to false, stays false, so a parser can read a whole record and test
 * the flag once at the end. The pointers stay usable only while the module is loaded.
 */
#include "ResourceReader.h"

#include <cstring>

namespace tarnueui {

// The static loads the library on the first call only. Later calls return the same handle, and
// that includes nullptr if the first load failed.
HMODULE ResourceLibrary() {
    static HMODULE library = LoadLibraryA("TARNUEUI.dll");
    return library;
}

std::string Narrow(const std::wstring& text) {
    std::string out;
    for (wchar_t c : text) out += c < 128 ? static_cast<char>(c) : '?';
    return out;
}

// The bytes are a view into the loaded module, not a copy. A failed find, load or lock each give
// nullopt.
std::optional<ResourceBytes> FindExact(HMODULE module, WORD type, WORD id, LANGID language) {
    HRSRC found = FindResourceExW(module, MAKEINTRESOURCEW(type), MAKEINTRESOURCEW(id), language);
    if (!found) return std::nullopt;
    HGLOBAL loaded = LoadResource(module, found);
    if (!loaded) return std::nullopt;
    ResourceBytes bytes;
    bytes.data = static_cast<const std::uint8_t*>(LockResource(loaded));
    bytes.size = SizeofResource(module, found);
    if (!bytes.data) return std::nullopt;
    return bytes;
}

namespace {

// Enumeration callback: list carries the address of the caller's vector, and returning TRUE keeps
// the enumeration going until every language is collected.
BOOL CALLBACK CollectLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR list) {
    reinterpret_cast<std::vector<LANGID>*>(list)->push_back(language);
    return TRUE;
}

// A bounds-checked walk over template bytes.
class Cursor {
public:
    explicit Cursor(const ResourceBytes& bytes) : data_(bytes.data), size_(bytes.size) {}

    bool ok() const { return ok_; }
    size_t offset() const { return offset_; }

    // A read past the end returns a zero value, leaves the offset where it was and sets the flag
    // false for good, so callers may read on and check ok() once.
    template <typename T>
    T Read() {
        T value{};
        if (offset_ + sizeof(T) > size_) {
            ok_ = false;
            return value;
        }
        std::memcpy(&value, data_ + offset_, sizeof(T));
        offset_ += sizeof(T);
        return value;
    }

    std::wstring ReadString() {
        std::wstring text;
        for (;;) {
            const auto c = Read<wchar_t>();
            if (!ok_ || c == 0) return text;
            text.push_back(c);
        }
    }

    // A text or, after 0xFFFF, a 16-bit ordinal.
    std::wstring ReadTextOrOrdinal(int* ordinal) {
        *ordinal = -1;
        // Peeks at the first unit without consuming it. 0xFFFF means an ordinal WORD follows and
        // the text comes back empty; otherwise the bytes are a zero-terminated text and *ordinal
        // stays -1.
        if (offset_ + 2 <= size_) {
            WORD first;
            std::memcpy(&first, data_ + offset_, 2);
            if (first == 0xFFFF) {
                offset_ += 2;
                *ordinal = Read<WORD>();
                return {};
            }
        }
        return ReadString();
    }

    // Rounds up counting from the start of the bytes, e.g. offset 38 becomes 40 and 40 stays 40;
    // each control of a template starts on such a boundary.
    void AlignTo4() { offset_ = (offset_ + 3) & ~size_t{3}; }
    void Skip(size_t count) {
        if (offset_ + count > size_) ok_ = false;
        offset_ += count;
    }

private:
    const std::uint8_t* data_;
    size_t size_;
    size_t offset_ = 0;
    bool ok_ = true;
};

std::wstring PredefinedClassName(int ordinal) {
    switch (ordinal) {
        case 0x80: return L"Button";
        case 0x81: return L"Edit";
        case 0x82: return L"Static";
        case 0x83: return L"ListBox";
        case 0x84: return L"ScrollBar";
        case 0x85: return L"ComboBox";
        default: return L"#" + std::to_wstring(ordinal);
    }
}

}  // namespace

std::vector<LANGID> LanguagesOf(HMODULE module, WORD type, WORD id) {
    std::vector<LANGID> languages;
    EnumResourceLanguagesW(module, MAKEINTRESOURCEW(type), MAKEINTRESOURCEW(id), CollectLanguage,
                           reinterpret_cast<LONG_PTR>(&languages));
    return languages;
}

// Each entry is a WORD count of UTF-16 units followed by those units, with no terminator. For id
// 168 the block is 168 / 16 + 1 = 11 and the index is 168 % 16 = 8, so eight entries are skipped
// by their lengths before the ninth is read.
std::optional<std::wstring> StringInLanguage(HMODULE module, UINT id, LANGID language) {
    // Strings live in blocks of 16, block n holding ids 16(n-1) to 16n-1.
    const auto block = FindExact(module, ResourceType::String, static_cast<WORD>(id / 16 + 1), language);
    if (!block) return std::nullopt;
    Cursor cursor(*block);
    for (UINT index = 0; index < 16; ++index) {
        const auto length = cursor.Read<WORD>();
        if (!cursor.ok()) return std::nullopt;
        if (index == id % 16) {
            // An unused slot is stored as length 0, so an empty string and a missing one both give
            // nullopt.
            if (length == 0) return std::nullopt;
            std::wstring text(length, L'\0');
            for (auto& c : text) c = cursor.Read<wchar_t>();
            if (!cursor.ok()) return std::nullopt;
            return text;
        }
        cursor.Skip(length * sizeof(wchar_t));
    }
    return std::nullopt;
}

std::optional<DialogTemplate> ParseDialogTemplate(const ResourceBytes& bytes) {
    Cursor cursor(bytes);
    DialogTemplate dialog;
    WORD count = 0;
    // An extended template opens with version 1 and signature 0xFFFF. A classic one opens with its
    // style DWORD, so for a classic template the cursor is rewound and those four bytes are read
    // again as the style.
    const auto version = cursor.Read<WORD>();
    const auto signature = cursor.Read<WORD>();
    dialog.extended = version == 1 && signature == 0xFFFF;
    if (dialog.extended) {
        cursor.Read<DWORD>();  // help id
        dialog.exStyle = cursor.Read<DWORD>();
        dialog.style = cursor.Read<DWORD>();
    } else {
        cursor = Cursor(bytes);
        dialog.style = cursor.Read<DWORD>();
        dialog.exStyle = cursor.Read<DWORD>();
    }
    count = cursor.Read<WORD>();
    cursor.Read<short>();  // x
    cursor.Read<short>();  // y
    dialog.cx = cursor.Read<short>();
    dialog.cy = cursor.Read<short>();
    int ordinal = -1;
    cursor.ReadTextOrOrdinal(&ordinal);  // menu
    cursor.ReadTextOrOrdinal(&ordinal);  // class
    dialog.caption = cursor.ReadString();
    // The font fields exist only when the style asks for a font. The extended form puts weight,
    // italic and character set between the point size and the face name.
    if (dialog.style & (DS_SETFONT | DS_SHELLFONT)) {
        dialog.pointSize = cursor.Read<WORD>();
        if (dialog.extended) {
            cursor.Read<WORD>();  // weight
            cursor.Read<BYTE>();  // italic
            cursor.Read<BYTE>();  // character set
        }
        dialog.fontName = cursor.ReadString();
    }
    for (WORD i = 0; i < count && cursor.ok(); ++i) {
        cursor.AlignTo4();
        DialogControl control;
        if (dialog.extended) {
            cursor.Read<DWORD>();  // help id
            control.exStyle = cursor.Read<DWORD>();
            control.style = cursor.Read<DWORD>();
        } else {
            control.style = cursor.Read<DWORD>();
            control.exStyle = cursor.Read<DWORD>();
        }
        control.x = cursor.Read<short>();
        control.y = cursor.Read<short>();
        control.cx = cursor.Read<short>();
        control.cy = cursor.Read<short>();
        // Control ids are a DWORD in extended templates and a WORD in classic ones.
        control.id = dialog.extended ? cursor.Read<DWORD>() : cursor.Read<WORD>();
        int classOrdinal = -1;
        control.className = cursor.ReadTextOrOrdinal(&classOrdinal);
        if (classOrdinal >= 0) control.className = PredefinedClassName(classOrdinal);
        control.text = cursor.ReadTextOrOrdinal(&control.textOrdinal);
        cursor.Skip(cursor.Read<WORD>());  // creation data
        dialog.controls.push_back(control);
    }
    if (!cursor.ok()) return std::nullopt;
    return dialog;
}

namespace {

// Flattens one level in order and recurses into each popup with depth + 1, so children follow
// their popup directly. A popup item has no id WORD. A level ends at the item carrying MF_END; a
// popup with MF_END ends its level only after its own children have been read.
bool ReadMenuItems(Cursor& cursor, int depth, std::vector<MenuItem>& items) {
    for (;;) {
        MenuItem item;
        item.depth = depth;
        item.flags = cursor.Read<WORD>();
        item.popup = (item.flags & MF_POPUP) != 0;
        if (!item.popup) item.id = cursor.Read<WORD>();
        item.text = cursor.ReadString();
        if (!cursor.ok()) return false;
        // A plain item with id 0 and no text is how a separator is stored.
        item.separator = !item.popup && item.id == 0 && item.text.empty();
        items.push_back(item);
        if (item.popup && !ReadMenuItems(cursor, depth + 1, items)) return false;
        if (item.flags & MF_END) return true;
    }
}

}  // namespace

std::optional<std::vector<MenuItem>> ParseMenuTemplate(const ResourceBytes& bytes) {
    Cursor cursor(bytes);
    const auto version = cursor.Read<WORD>();
    const auto headerSize = cursor.Read<WORD>();
    // Only version 0 is read. headerSize counts the extra header bytes after the first four, and
    // these are skipped before the first item.
    if (!cursor.ok() || version != 0) return std::nullopt;
    cursor.Skip(headerSize);
    std::vector<MenuItem> items;
    if (!ReadMenuItems(cursor, 0, items)) return std::nullopt;
    return items;
}

}  // namespace tarnueui
