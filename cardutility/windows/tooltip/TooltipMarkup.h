// The small markup the tooltip shows: <b>...</b> for bold, <br> or <br=N> for a line
// break followed by N pixels of extra space, and the entities &amp; &lt; &gt;.
// Anything else, including unknown tags, is plain text.
#pragma once

#include <string>
#include <vector>

namespace pptooltip {

struct TextRun {
    std::string text;
    bool bold = false;
};

struct TextLine {
    std::vector<TextRun> runs;
    int gapBefore = 0;  // extra pixels above this line, from <br=N>
};

std::vector<TextLine> ParseMarkup(const std::string& markup);

// Makes outside text (a network name, say) show literally inside markup.
std::string EscapeMarkup(const std::string& text);

}  // namespace pptooltip
