// Reads the resource library's resources the way a checker needs them: by
// exact language, with no fall-back, and dialog and menu templates parsed
// into plain records.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarnueui {

// Ordinals of the resource types the checks read.
namespace ResourceType {
constexpr WORD Bitmap = 2, Icon = 3, Menu = 4, Dialog = 5, String = 6, GroupIcon = 14, Version = 16;
}

struct ResourceBytes {
    const std::uint8_t* data = nullptr;
    size_t size = 0;
};

// The resource library, loaded as the card utility loads it: plain name, the program's folder first.
HMODULE ResourceLibrary();
// A text for a failure message: ASCII kept, anything else as '?'.
std::string Narrow(const std::wstring& text);

// The resource of this type, id and exact language, if it exists.
std::optional<ResourceBytes> FindExact(HMODULE module, WORD type, WORD id, LANGID language);
// Every language a resource of this type and id exists in.
std::vector<LANGID> LanguagesOf(HMODULE module, WORD type, WORD id);
// A string of the exact language; nullopt when that language has no such string.
std::optional<std::wstring> StringInLanguage(HMODULE module, UINT id, LANGID language);

struct DialogControl {
    DWORD style = 0;
    DWORD exStyle = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    DWORD id = 0;
    std::wstring className;  // predefined classes by their names ("Button", "Edit", ...)
    std::wstring text;
    int textOrdinal = -1;    // a resource id in place of the text (bitmap statics)
};

struct DialogTemplate {
    bool extended = false;
    DWORD style = 0;
    DWORD exStyle = 0;
    short cx = 0, cy = 0;
    std::wstring caption;
    WORD pointSize = 0;
    std::wstring fontName;
    std::vector<DialogControl> controls;
};

// Classic and extended templates; nullopt when the bytes do not hold one.
std::optional<DialogTemplate> ParseDialogTemplate(const ResourceBytes& bytes);

struct MenuItem {
    int depth = 0;           // 0 for the top row
    bool popup = false;
    bool separator = false;
    UINT id = 0;
    UINT flags = 0;          // MF_ flags as stored
    std::wstring text;
};

// A classic menu template flattened in order; nullopt when malformed.
std::optional<std::vector<MenuItem>> ParseMenuTemplate(const ResourceBytes& bytes);

}  // namespace tarnueui
