/*
 * Checks ParseMarkup against a table of cases, comparing each line as rendered by Render together
 * with its gap. It also checks that names passed through EscapeMarkup come back as one plain run
 * after a bold title.
 */
#include "TooltipMarkup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using pptooltip::EscapeMarkup;
using pptooltip::ParseMarkup;
using pptooltip::TextLine;

// One line as text, bold runs in brackets: "[Home]x" for <b>Home</b>x.
std::string Render(const TextLine& line) {
    std::string out;
    // Brackets mark bold runs, so a bold run and a plain run with the same text render
    // differently.
    for (const auto& run : line.runs) out += run.bold ? "[" + run.text + "]" : run.text;
    return out;
}

struct MarkupCase {
    const char* markup;
    std::vector<std::string> lines;
    std::vector<int> gaps;
};

TEST(TooltipMarkup, ParsesBoldBreaksAndEntities) {
    // Unknown tags, <br=> without digits, and a bare <, & or > all pass through as text; the empty
    // string gives one line with no runs, which renders as "".
    const MarkupCase cases[] = {
        {"plain", {"plain"}, {0}},
        {"<b>Title</b><br=2>Body text", {"[Title]", "Body text"}, {0, 2}},
        {"a<br>b<br=10>c", {"a", "b", "c"}, {0, 0, 10}},
        {"&lt;b&gt;Net&amp;Co&lt;/b&gt;", {"<b>Net&Co</b>"}, {0}},
        {"<i>x</i> <br=> <br=abc>", {"<i>x</i> <br=> <br=abc>"}, {0}},
        {"5 < 6 & 7 > 2", {"5 < 6 & 7 > 2"}, {0}},
        {"<b>unclosed", {"[unclosed]"}, {0}},
        {"", {""}, {0}},
    };
    for (const MarkupCase& c : cases) {
        SCOPED_TRACE(c.markup);
        std::vector<TextLine> lines = ParseMarkup(c.markup);
        ASSERT_EQ(lines.size(), c.lines.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(Render(lines[i]), c.lines[i]);
            EXPECT_EQ(lines[i].gapBefore, c.gaps[i]);
        }
    }
}

TEST(TooltipMarkup, EscapedTextShowsLiterally) {
    // Each name would add tags, breaks or entities if it were not escaped; once escaped, it must
    // become exactly one non-bold run on the second line.
    const char* hostile[] = {"<b>Free</b><br=40>WiFi", "Tom & Jerry", "&lt;", "<<>>", "plain"};
    for (const char* name : hostile) {
        SCOPED_TRACE(name);
        std::vector<TextLine> lines = ParseMarkup("<b>Title</b><br=2>" + EscapeMarkup(name));
        ASSERT_EQ(lines.size(), 2u);
        ASSERT_EQ(lines[1].runs.size(), 1u);
        EXPECT_FALSE(lines[1].runs[0].bold);
        EXPECT_EQ(lines[1].runs[0].text, name);
    }
}

}  // namespace
