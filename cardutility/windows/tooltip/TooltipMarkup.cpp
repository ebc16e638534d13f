/*
 * Turns the tooltip's markup into lines of runs in a single left-to-right pass. At each position
 * ParseMarkup tries a bold tag, then a line break, then an entity, and otherwise keeps the
 * character; it feeds the result to LineBuilder, which groups characters into runs by weight. The
 * bold flag carries across line breaks and, if never closed, stays on to the end. Text from
 * EscapeMarkup comes back from this parser unchanged.
 */
#include "TooltipMarkup.h"

#include <cctype>
#include <cstdlib>

namespace pptooltip {
namespace {

struct Entity {
    const char* name;
    char character;
};
// Only these three names are decoded; any other & sequence stays literal.
constexpr Entity kEntities[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}};

bool StartsWith(const std::string& text, size_t at, const char* prefix) {
    return text.compare(at, std::char_traits<char>::length(prefix), prefix) == 0;
}

// Recognises <br> and <br=N>; answers the tag's length, or 0.
size_t MatchLineBreak(const std::string& text, size_t at, int* gap) {
    if (StartsWith(text, at, "<br>")) {
        *gap = 0;
        return 4;
    }
    if (!StartsWith(text, at, "<br=")) return 0;
    size_t end = at + 4;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    // Accepts one to four digits followed directly by '>'. For "<br=12>" at 0, end stops at 6, the
    // '>' is there and 6 - 0 <= 8, so gap is 12 and the length is 7. "<br=>", "<br=12345>" and a
    // tag cut off at the end match nothing and stay as text.
    if (end == at + 4 || end >= text.size() || text[end] != '>' || end - at > 8) return 0;
    *gap = std::atoi(text.c_str() + at + 4);
    return end + 1 - at;
}

class LineBuilder {
public:
    void Append(char c, bool bold) {
        TextLine& line = lines_.back();
        // A new run starts only when the weight changes, so "ab<b>c" gives the run "ab" and the
        // bold run "c".
        if (line.runs.empty() || line.runs.back().bold != bold) line.runs.push_back({"", bold});
        line.runs.back().text += c;
    }
    void Break(int gap) { lines_.push_back(TextLine{{}, gap}); }
    std::vector<TextLine> Take() { return std::move(lines_); }

private:
    // Starts with one empty line, so even empty markup parses to one line with no runs, and Break
    // only ever adds lines.
    std::vector<TextLine> lines_{TextLine{}};
};

}  // namespace

std::vector<TextLine> ParseMarkup(const std::string& markup) {
    LineBuilder builder;
    bool bold = false;
    size_t at = 0;
    while (at < markup.size()) {
        int gap = 0;
        if (StartsWith(markup, at, "<b>")) {
            bold = true;
            at += 3;
            continue;
        }
        if (StartsWith(markup, at, "</b>")) {
            bold = false;
            at += 4;
            continue;
        }
        if (size_t length = MatchLineBreak(markup, at, &gap)) {
            builder.Break(gap);
            at += length;
            continue;
        }
        bool entity = false;
        for (const Entity& e : kEntities) {
            if (StartsWith(markup, at, e.name)) {
                builder.Append(e.character, bold);
                at += std::char_traits<char>::length(e.name);
                entity = true;
                break;
            }
        }
        if (entity) continue;
        builder.Append(markup[at], bold);
        ++at;
    }
    return builder.Take();
}

std::string EscapeMarkup(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

}  // namespace pptooltip
