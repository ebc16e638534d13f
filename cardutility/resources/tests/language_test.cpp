// The card utility picks its language with SetThreadLocale and then loads
// texts by id alone; every language must answer with its own text.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ExpectedResources.h"
#include "ResourceReader.h"

using namespace tarnueui;

namespace {

// Calls LoadStringW with no language argument, so the language chosen for the calling thread
// decides which table answers. A missing id or a failed load leaves the buffer empty and returns
// an empty string. Texts longer than 255 characters come back cut.
std::wstring LoadByThreadLocale(HMODULE library, UINT id) {
    wchar_t text[256] = L"";
    LoadStringW(library, id, text, 256);
    return text;
}

}  // namespace

// Each language is loaded the plain way and compared with that language's own table. The set must
// then hold one text per language, so two tables holding equal texts fail even when every single
// comparison matched.
TEST(TarnueuiLanguage, ThreadLocaleChoosesTheLanguageOfString210) {
    HMODULE library = ResourceLibrary();
    ASSERT_NE(library, nullptr);
    const LCID original = GetThreadLocale();
    std::set<std::wstring> texts;
    for (LANGID language : kLanguages) {
        ASSERT_TRUE(SetThreadLocale(MAKELCID(language, SORT_DEFAULT)));
        const std::wstring text = LoadByThreadLocale(library, 210);
        // A text missing from that language's table counts as empty, so it passes only if the
        // plain load also came back empty. The language is printed in hex to show which one
        // failed.
        EXPECT_EQ(text, StringInLanguage(library, 210, language).value_or(L"")) << std::hex << language;
        texts.insert(text);
    }
    SetThreadLocale(original);
    EXPECT_EQ(texts.size(), kLanguages.size()) << "two languages gave the same application name";
}

// Pins the exact Spanish texts 208 and 210, which make up the settings path Software\(208)\(210).
// A changed translation would move that registry key.
TEST(TarnueuiLanguage, SpanishIdentityTextsAreTheOnesTheRegistryKeysUse) {
    HMODULE library = ResourceLibrary();
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(StringInLanguage(library, 208, 0x040A).value_or(L""), L"Tecnolog\u00eda inal\u00e1mbrica de Zarvo");
    EXPECT_EQ(StringInLanguage(library, 210, 0x040A).value_or(L""),
              L"Utilidad de tarjeta de cliente inal\u00e1mbrico de Zarvo");
}
