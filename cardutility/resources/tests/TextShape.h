// What a translation must keep of a text: its printf conversions and its
// line feeds and tabs in their order, and its leading and trailing blanks.
#pragma once

#include <string>
#include <vector>

namespace tarnueui {

struct TextShape {
    std::vector<std::wstring> skeleton;  // e.g. {"%s", "\n", "%d", "\n", "%s"}
    size_t leadingBlanks = 0;
    size_t trailingBlanks = 0;

    bool operator==(const TextShape&) const = default;
};

TextShape ShapeOf(const std::wstring& text);

// Readable form for failure messages: the skeleton joined, \n and \t escaped.
std::string Describe(const TextShape& shape);

}  // namespace tarnueui
