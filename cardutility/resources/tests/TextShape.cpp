/*
 * Reduces a text to what a translation must keep of it: each printf conversion, line feed and tab
 * in order, plus the counts of blanks at each end. Describe renders that shape for failure
 * messages. Two texts with equal shapes can still differ in every other character.
 */
#include "TextShape.h"

#include <cwctype>

namespace tarnueui {

namespace {

bool IsOneOf(wchar_t c, const wchar_t* set) {
    for (; *set; ++set)
        if (c == *set) return true;
    return false;
}

// The conversion that starts at text[start] (a '%'), as the C library reads it.
std::wstring ConversionAt(const std::wstring& text, size_t start) {
    // Takes the parts in the order printf reads them: flags, width, precision, length modifiers,
    // then one letter. At "%-5s" that is '-', then 5, then 's'.
    size_t i = start + 1;
    while (i < text.size() && IsOneOf(text[i], L"-+ #0")) ++i;
    while (i < text.size() && (std::iswdigit(text[i]) || text[i] == L'*')) ++i;
    if (i < text.size() && text[i] == L'.') {
        ++i;
        while (i < text.size() && (std::iswdigit(text[i]) || text[i] == L'*')) ++i;
    }
    if (text.compare(i, 3, L"I64") == 0 || text.compare(i, 3, L"I32") == 0) {
        i += 3;
    } else {
        while (i < text.size() && IsOneOf(text[i], L"hlLqjztIw")) ++i;
    }
    // A '%' at the very end has no letter after it, so "ends in %" yields a lone "%".
    if (i < text.size()) ++i;  // the conversion letter, or '%' of "%%"
    return text.substr(start, i - start);
}

}  // namespace

TextShape ShapeOf(const std::wstring& text) {
    TextShape shape;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == L'%') {
            shape.skeleton.push_back(ConversionAt(text, i));
            i += shape.skeleton.back().size();
        } else {
            if (text[i] == L'\n' || text[i] == L'\t') shape.skeleton.push_back(std::wstring(1, text[i]));
            ++i;
        }
    }
    while (shape.leadingBlanks < text.size() && text[shape.leadingBlanks] == L' ') ++shape.leadingBlanks;
    // A text made only of blanks counts them all as leading and none as trailing, so " " gives 1
    // and 0.
    if (shape.leadingBlanks < text.size())
        while (text[text.size() - 1 - shape.trailingBlanks] == L' ') ++shape.trailingBlanks;
    return shape;
}

std::string Describe(const TextShape& shape) {
    std::string out = "[";
    for (const auto& token : shape.skeleton) {
        if (out.size() > 1) out += ' ';
        if (token == L"\n") out += "\\n";
        else if (token == L"\t") out += "\\t";
        else out += std::string(token.begin(), token.end());
    }
    return out + "] leading " + std::to_string(shape.leadingBlanks) + ", trailing " +
           std::to_string(shape.trailingBlanks);
}

}  // namespace tarnueui
