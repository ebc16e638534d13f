/*
 * Finds and loads resources from one resource module, set by AfxSetResourceHandle, else the
 * executable. Each lookup tries the thread locale's language, then another form of the same
 * primary language, then neutral, then whatever FindResourceA picks. Strings, menus and bitmaps
 * are decoded from locked resource data; icons go through LoadImageA.
 */
#include "Resources.h"

#include <cstring>

namespace {

// Null means the executable's own module.
HINSTANCE g_resourceModule = nullptr;

struct SameLanguageSearch {
    WORD primary;
    LANGID found;
    bool any;
};

BOOL CALLBACK KeepSamePrimaryLanguage(HMODULE, LPCSTR, LPCSTR, WORD language, LONG_PTR parameter) {
    auto* search = reinterpret_cast<SameLanguageSearch*>(parameter);
    if (PRIMARYLANGID(language) != search->primary) return TRUE;
    search->found = language;
    search->any = true;
    // Returning FALSE stops the enumeration at the first matching language.
    return FALSE;
}

}  // namespace

HINSTANCE AfxGetResourceHandle() {
    return g_resourceModule ? g_resourceModule : GetModuleHandleA(nullptr);
}

void AfxSetResourceHandle(HINSTANCE module) {
    g_resourceModule = module;
}

namespace zwf {

LANGID ResourceLanguage() {
    return LANGIDFROMLCID(GetThreadLocale());
}

HRSRC FindResourceInLanguage(LPCSTR type, LPCSTR name) {
    HINSTANCE module = AfxGetResourceHandle();
    LANGID language = ResourceLanguage();
    if (HRSRC found = FindResourceExA(module, type, name, language)) return found;
    // Another country's form of the same language (German for Austrian German).
    SameLanguageSearch search{PRIMARYLANGID(language), 0, false};
    EnumResourceLanguagesA(module, type, name, &KeepSamePrimaryLanguage, reinterpret_cast<LONG_PTR>(&search));
    if (search.any) {
        if (HRSRC found = FindResourceExA(module, type, name, search.found)) return found;
    }
    if (HRSRC found = FindResourceExA(module, type, name, MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL))) return found;
    // FindResourceA takes the name before the type, the reverse of FindResourceExA.
    return FindResourceA(module, name, type);
}

const void* LockResourceInLanguage(LPCSTR type, LPCSTR name, DWORD* size) {
    HRSRC found = FindResourceInLanguage(type, name);
    if (!found) return nullptr;
    HGLOBAL loaded = LoadResource(AfxGetResourceHandle(), found);
    if (!loaded) return nullptr;
    // The size is optional; callers pass null when they do not need it.
    if (size) *size = SizeofResource(AfxGetResourceHandle(), found);
    return LockResource(loaded);
}

const DLGTEMPLATE* FindDialogTemplate(UINT id) {
    return static_cast<const DLGTEMPLATE*>(LockResourceInLanguage(RT_DIALOG, MAKEINTRESOURCEA(id)));
}

bool TryLoadString(UINT id, std::string& text) {
    // Strings come in blocks of 16; each is a length followed by that many UTF-16 units.
    DWORD size = 0;
    const auto* block = static_cast<const WCHAR*>(
        LockResourceInLanguage(RT_STRING, MAKEINTRESOURCEA(id / 16 + 1), &size));
    if (!block) return false;
    const WCHAR* end = block + size / sizeof(WCHAR);
    const WCHAR* entry = block;
    // Each entry before the wanted one is skipped as its length word plus that many units.
    for (UINT index = 0; index < id % 16 && entry < end; ++index) entry += 1 + *entry;
    // A zero length marks an absent string, so an empty string cannot be loaded.
    if (entry >= end || *entry == 0) return false;
    int length = *entry;
    // An entry running past the block's end is refused rather than read.
    if (entry + 1 + length > end) return false;
    // The first call only measures; the second converts into a string of that size.
    int bytes = WideCharToMultiByte(CP_ACP, 0, entry + 1, length, nullptr, 0, nullptr, nullptr);
    text.assign(static_cast<size_t>(bytes), '\0');
    WideCharToMultiByte(CP_ACP, 0, entry + 1, length, text.data(), bytes, nullptr, nullptr);
    return true;
}

std::string LoadString(UINT id) {
    std::string text;
    return TryLoadString(id, text) ? text : std::string();
}

HMENU LoadMenu(UINT id) {
    const void* menu = LockResourceInLanguage(RT_MENU, MAKEINTRESOURCEA(id));
    return menu ? LoadMenuIndirectA(menu) : nullptr;
}

HBITMAP LoadBitmap(UINT id) {
    // A bitmap resource is a packed DIB: header, colour table, pixels.
    DWORD size = 0;
    const auto* info = static_cast<const BITMAPINFO*>(LockResourceInLanguage(RT_BITMAP, MAKEINTRESOURCEA(id), &size));
    if (!info || size < sizeof(BITMAPINFOHEADER)) return nullptr;
    const BITMAPINFOHEADER& header = info->bmiHeader;
    DWORD colours = header.biClrUsed;
    // Example: a 4-bit bitmap with biClrUsed 0 has a full table of 16 entries.
    if (colours == 0 && header.biBitCount <= 8) colours = 1u << header.biBitCount;
    // Bit-field bitmaps carry three DWORD masks, each the size of an RGBQUAD, after the header.
    DWORD masks = header.biCompression == BI_BITFIELDS ? 3 : 0;
    const BYTE* pixels = reinterpret_cast<const BYTE*>(info) + header.biSize + (colours + masks) * sizeof(RGBQUAD);
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(screen, info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ReleaseDC(nullptr, screen);
    if (!bitmap) return nullptr;
    // Rows are padded to whole DWORDs: width 10 at 24 bits is 240 bits, giving 32 bytes a row.
    DWORD stride = ((static_cast<DWORD>(header.biWidth) * header.biBitCount + 31) / 32) * 4;
    // A negative height marks a top-down bitmap; the row count is the same either way.
    DWORD height = static_cast<DWORD>(header.biHeight < 0 ? -header.biHeight : header.biHeight);
    DWORD available = size - static_cast<DWORD>(pixels - reinterpret_cast<const BYTE*>(info));
    // Copies no more than the resource actually holds after the header and table.
    std::memcpy(bits, pixels, stride * height < available ? stride * height : available);
    return bitmap;
}

HICON LoadIcon(UINT id) {
    // LR_SHARED leaves the icon to the system, so callers do not destroy it.
    return static_cast<HICON>(LoadImageA(AfxGetResourceHandle(), MAKEINTRESOURCEA(id), IMAGE_ICON, 0, 0,
                                         LR_DEFAULTSIZE | LR_SHARED));
}

}  // namespace zwf
