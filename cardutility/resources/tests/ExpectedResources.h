// What the resource library must hold: the ids, the English texts, the
// templates' controls in tab order. Shared by the conformance test and the
// template view test.
#pragma once

#include <windows.h>

#include <vector>

namespace tarnueui {

// German, English, Spanish, French, Italian.
inline const std::vector<LANGID> kLanguages = {0x0407, 0x0409, 0x040A, 0x040C, 0x0410};
constexpr LANGID kEnglish = 0x0409;

struct ExpectedString {
    UINT id;
    const wchar_t* english;
};
const std::vector<ExpectedString>& ExpectedStrings();

enum class TemplateKind { Page, Dialog, DialogWithoutHelp };

struct ExpectedControl {
    DWORD id;
    const wchar_t* className;
    const wchar_t* english;  // nullptr: the text is not checked
};

struct ExpectedTemplate {
    WORD id;
    TemplateKind kind;
    const wchar_t* englishCaption;
    short width, height;     // English
    short otherWidth;        // the other languages
    std::vector<ExpectedControl> controls;
};
const std::vector<ExpectedTemplate>& ExpectedTemplates();

struct ExpectedMenuItem {
    UINT id;                 // 0 for a separator
    const wchar_t* english;
};
constexpr WORD kTrayMenu = 150;
const std::vector<ExpectedMenuItem>& ExpectedTrayMenuItems();

struct ExpectedPicture {
    WORD id;
    int width, height, bitsPerPixel;
};
const std::vector<ExpectedPicture>& ExpectedIcons();
const std::vector<ExpectedPicture>& ExpectedBitmaps();

}  // namespace tarnueui
