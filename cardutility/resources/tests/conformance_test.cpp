// Reads the built TARNUEUI.dll language by language and checks it against
// what the card utility relies on: every id, the English texts, the
// templates' controls in tab order, and translations that keep every
// printf conversion, line feed and edge blank of the English.
#include <TarnuResourceIds.h>
#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <map>
#include <set>

#include "ExpectedResources.h"
#include "ResourceReader.h"
#include "TextShape.h"

using namespace tarnueui;

namespace {

// Renders a language id as four uppercase hex digits for messages, e.g. 0x0409 gives "0x0409".
std::string LanguageName(LANGID language) {
    char name[16];
    wsprintfA(name, "0x%04X", language);
    return name;
}

// Sorts a copy, so language lists compare equal whatever order the enumeration returned them in.
std::vector<LANGID> Sorted(std::vector<LANGID> languages) {
    std::sort(languages.begin(), languages.end());
    return languages;
}

// Reports a missing or malformed template as a failure but still returns an empty template, so the
// calling test goes on. The empty template then fails the later size and control checks.
DialogTemplate TemplateOf(WORD id, LANGID language) {
    const auto bytes = FindExact(ResourceLibrary(), ResourceType::Dialog, id, language);
    if (!bytes) {
        ADD_FAILURE() << "no template " << id << " in " << LanguageName(language);
        return {};
    }
    const auto parsed = ParseDialogTemplate(*bytes);
    if (!parsed) ADD_FAILURE() << "template " << id << " in " << LanguageName(language) << " is malformed";
    return parsed.value_or(DialogTemplate{});
}

// Returns the first control with this id in template order, or nullptr when no control has it.
const DialogControl* FindControl(const DialogTemplate& dialog, DWORD id) {
    for (const auto& control : dialog.controls)
        if (control.id == id) return &control;
    return nullptr;
}

// Class names are compared without regard to case, in the invariant locale. Predefined classes
// come back from the parser in one fixed spelling, while classes stored as text keep whatever case
// the template gave them.
bool SameClass(const std::wstring& a, const std::wstring& b) {
    return CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, a.c_str(), -1, b.c_str(), -1) == CSTR_EQUAL;
}

}  // namespace

// An HMODULE is the base address of the mapped image, so the DOS header sits there and e_lfanew
// leads to the NT headers. An entry point of 0 means the library has no code to run on load, and
// the DLL flag confirms the image is a library.
TEST(TarnueuiLibrary, LoadsByPlainNameAndHasNoCode) {
    HMODULE library = ResourceLibrary();
    ASSERT_NE(library, nullptr) << "TARNUEUI.dll did not load from the program's folder";
    auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(library);
    auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(reinterpret_cast<const BYTE*>(library) + dos->e_lfanew);
    EXPECT_EQ(nt->OptionalHeader.AddressOfEntryPoint, 0u);
    EXPECT_TRUE(nt->FileHeader.Characteristics & IMAGE_FILE_DLL);
}

// ---- strings ----

TEST(TarnueuiStrings, EnglishTextsAreTheGivenOnes) {
    // ASSERT_TRUE ends the whole test at the first English string that is missing, because
    // comparing it would need a value.
    for (const auto& expected : ExpectedStrings()) {
        SCOPED_TRACE("string " + std::to_string(expected.id));
        const auto text = StringInLanguage(ResourceLibrary(), expected.id, kEnglish);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(*text, expected.english) << Narrow(*text);
    }
}

TEST(TarnueuiStrings, TheTableHasNoOtherIds) {
    std::set<UINT> given;
    for (const auto& expected : ExpectedStrings()) given.insert(expected.id);
    // Probes every id from 96 to 239, which covers string blocks 7 to 15. Each id not in the
    // expected list must be absent in all five languages. Since a zero-length slot reads as
    // absent, unused slots inside blocks the library does hold pass.
    for (UINT id = 96; id < 240; ++id) {
        if (given.count(id)) continue;
        for (LANGID language : kLanguages)
            EXPECT_FALSE(StringInLanguage(ResourceLibrary(), id, language).has_value())
                << "unexpected string " << id << " in " << LanguageName(language);
    }
}

// Makes two checks. Each expected string must exist, non-empty, in each language, found by exact
// language. Each block that holds an expected string must exist in exactly the five languages, so
// a block can neither lack a language nor carry a sixth.
TEST(TarnueuiStrings, EveryStringExistsInEveryLanguageWithoutFallBack) {
    std::set<UINT> blocks;
    for (const auto& expected : ExpectedStrings()) {
        blocks.insert(expected.id / 16 + 1);
        for (LANGID language : kLanguages) {
            const auto text = StringInLanguage(ResourceLibrary(), expected.id, language);
            EXPECT_TRUE(text.has_value() && !text->empty())
                << "string " << expected.id << " missing in " << LanguageName(language);
        }
    }
    for (UINT block : blocks)
        EXPECT_EQ(Sorted(LanguagesOf(ResourceLibrary(), ResourceType::String, static_cast<WORD>(block))), Sorted(kLanguages))
            << "string block " << block;
}

// Pins down ShapeOf on texts like the library's, so a failure in the string tests below points at
// a translation rather than at the parser. The "ends in %" case keeps a lone '%' with no letter as
// a conversion.
TEST(TextShape, ReadsConversionsAsTheRuntimeDoes) {
    struct Case {
        const wchar_t* text;
        std::vector<std::wstring> skeleton;
        size_t leading, trailing;
    };
    const Case cases[] = {
        {L"%s\nSpeed: %d mbps\nSignal strength: %s", {L"%s", L"\n", L"%d", L"\n", L"%s"}, 0, 0},
        {L"Channel: %2d (%d khz)", {L"%2d", L"%d"}, 0, 0},
        {L"100%% %-5s%.2f\t%I64u %ld", {L"%%", L"%-5s", L"%.2f", L"\t", L"%I64u", L"%ld"}, 0, 0},
        {L" Properties", {}, 1, 0},
        {L"Authentication Type: ", {}, 0, 1},
        {L" ", {}, 1, 0},
        {L"ends in %", {L"%"}, 0, 0},
    };
    for (const auto& c : cases) {
        const auto shape = ShapeOf(c.text);
        EXPECT_EQ(shape.skeleton, c.skeleton) << Narrow(c.text);
        EXPECT_EQ(shape.leadingBlanks, c.leading) << Narrow(c.text);
        EXPECT_EQ(shape.trailingBlanks, c.trailing) << Narrow(c.text);
    }
}

TEST(TarnueuiStrings, EnglishConversionsAreExactlyTheGivenOnes) {
    // Only ids 167, 168 and 177 may have a non-empty English skeleton. The skeleton also holds
    // line feeds and tabs, so any other English string with a line break or a tab fails here too.
    // A missing string reads as empty and passes here; it is reported by the tests above.
    const std::map<UINT, std::vector<std::wstring>> withConversions = {
        {167, {L"%c"}},
        {168, {L"%s", L"\n", L"%d", L"\n", L"%s"}},
        {177, {L"%2d", L"%d"}},
    };
    for (const auto& expected : ExpectedStrings()) {
        const auto text = StringInLanguage(ResourceLibrary(), expected.id, kEnglish).value_or(L"");
        const auto found = withConversions.find(expected.id);
        const std::vector<std::wstring> none;
        EXPECT_EQ(ShapeOf(text).skeleton, found == withConversions.end() ? none : found->second)
            << "string " << expected.id;
    }
}

// Compares whole shapes with the defaulted ==, which covers the skeleton and both blank counts.
// For "Authentication Type: ", which has one trailing blank, a translation that ends without a
// blank fails even though it has no conversions.
TEST(TarnueuiStrings, TranslationsKeepConversionsLineFeedsAndEdgeBlanks) {
    for (const auto& expected : ExpectedStrings()) {
        const auto english = ShapeOf(StringInLanguage(ResourceLibrary(), expected.id, kEnglish).value_or(L""));
        for (LANGID language : kLanguages) {
            const auto text = StringInLanguage(ResourceLibrary(), expected.id, language);
            if (!text) continue;  // reported by the test above
            const auto shape = ShapeOf(*text);
            EXPECT_EQ(shape, english) << "string " << expected.id << " in " << LanguageName(language)
                                      << ": " << Describe(shape) << ", English " << Describe(english);
        }
    }
}

// value_or(L"?") makes a missing string fail as "?" instead of matching some empty text. 121 must
// be exactly one blank in every language, and 211 must be one fixed text in every language.
TEST(TarnueuiStrings, UnreadableValueIsOneBlankInEveryLanguage) {
    for (LANGID language : kLanguages) {
        EXPECT_EQ(StringInLanguage(ResourceLibrary(), 121, language).value_or(L"?"), L" ") << LanguageName(language);
        EXPECT_EQ(StringInLanguage(ResourceLibrary(), 211, language).value_or(L"?"), L"Zarvo Inc.") << LanguageName(language);
    }
}

// These four are English only. Each text must match, and the string block holding each must exist
// in English alone, so a translation of that block cannot be added without failing here.
TEST(TarnueuiStrings, FrameworkMessagesAreThereInEnglishOnly) {
    struct Message {
        UINT id;
        const wchar_t* text;
    };
    const Message messages[] = {{IDS_FRAMEWORK_PARSE_INT, L"Please enter an integer."},
                                {IDS_FRAMEWORK_INT_RANGE_1_4, L"Please enter an integer between 1 and 4."},
                                {IDS_FRAMEWORK_WRITE_FAILED, L"An error occurred while writing %s."},
                                {IDS_FRAMEWORK_TEXT_TOO_LONG, L"Please enter no more than 259 characters."}};
    for (const Message& message : messages) {
        EXPECT_EQ(StringInLanguage(ResourceLibrary(), message.id, kEnglish).value_or(L""), message.text);
        EXPECT_EQ(LanguagesOf(ResourceLibrary(), ResourceType::String, message.id / 16 + 1),
                  std::vector<LANGID>{kEnglish});
    }
}

// ---- dialog and page templates ----

TEST(TarnueuiTemplates, EveryTemplateExistsInExactlyTheFiveLanguages) {
    // Both lists are sorted, so any template with a missing or extra language fails.
    for (const auto& expected : ExpectedTemplates())
        EXPECT_EQ(Sorted(LanguagesOf(ResourceLibrary(), ResourceType::Dialog, expected.id)), Sorted(kLanguages))
            << "template " << expected.id;
}

// Controls are compared by position, which is their order in the template and so their tab order.
// ASSERT_EQ on the count ends the whole test before a shorter list is indexed. An expected text of
// nullptr skips the text check.
TEST(TarnueuiTemplates, EnglishTemplatesHaveTheGivenCaptionsSizesAndControls) {
    for (const auto& expected : ExpectedTemplates()) {
        SCOPED_TRACE("template " + std::to_string(expected.id));
        const auto dialog = TemplateOf(expected.id, kEnglish);
        EXPECT_EQ(dialog.caption, expected.englishCaption);
        EXPECT_EQ(dialog.cx, expected.width);
        EXPECT_EQ(dialog.cy, expected.height);
        ASSERT_EQ(dialog.controls.size(), expected.controls.size());
        for (size_t i = 0; i < expected.controls.size(); ++i) {
            const auto& control = dialog.controls[i];
            const auto& want = expected.controls[i];
            SCOPED_TRACE("position " + std::to_string(i) + ", control " + std::to_string(want.id));
            EXPECT_EQ(control.id, want.id);
            EXPECT_TRUE(SameClass(control.className, want.className)) << Narrow(control.className);
            if (want.english) {
                EXPECT_EQ(control.text, want.english) << Narrow(control.text);
            }
        }
    }
}

// Each translation must match the English template exactly in style, height, control order, ids,
// classes and control styles; of the texts, only the shapes must match. English is also compared
// with itself, which checks its width against expected.width; every other language must have
// otherWidth.
TEST(TarnueuiTemplates, EveryLanguageHasTheEnglishControlsInTheSameOrder) {
    for (const auto& expected : ExpectedTemplates()) {
        const auto english = TemplateOf(expected.id, kEnglish);
        for (LANGID language : kLanguages) {
            SCOPED_TRACE("template " + std::to_string(expected.id) + " in " + LanguageName(language));
            const auto dialog = TemplateOf(expected.id, language);
            EXPECT_EQ(ShapeOf(dialog.caption), ShapeOf(english.caption)) << "caption";
            EXPECT_EQ(dialog.style, english.style);
            EXPECT_EQ(dialog.cx, language == kEnglish ? expected.width : expected.otherWidth);
            EXPECT_EQ(dialog.cy, expected.height);
            ASSERT_EQ(dialog.controls.size(), english.controls.size());
            for (size_t i = 0; i < english.controls.size(); ++i) {
                EXPECT_EQ(dialog.controls[i].id, english.controls[i].id) << "position " << i;
                EXPECT_TRUE(SameClass(dialog.controls[i].className, english.controls[i].className));
                EXPECT_EQ(dialog.controls[i].style, english.controls[i].style) << "control " << english.controls[i].id;
                const auto shape = ShapeOf(dialog.controls[i].text), englishShape = ShapeOf(english.controls[i].text);
                EXPECT_EQ(shape, englishShape) << "text of control " << english.controls[i].id << ": "
                                               << Describe(shape) << ", English " << Describe(englishShape);
                // This check is needed because ShapeOf cannot tell an empty text from a plain one:
                // "" and "OK" both give an empty skeleton with no blanks.
                EXPECT_EQ(dialog.controls[i].text.empty(), english.controls[i].text.empty())
                    << "text of control " << english.controls[i].id;
            }
        }
    }
}

// Within each language, templates 132, 134 and 149 must have the same width and height as 106. The
// sizes may still differ from one language to another.
TEST(TarnueuiTemplates, MainPagesShareOneSizeInEachLanguage) {
    for (LANGID language : kLanguages) {
        const auto first = TemplateOf(106, language);
        for (WORD id : {132, 134, 149}) {
            const auto page = TemplateOf(id, language);
            EXPECT_EQ(page.cx, first.cx) << id << " in " << LanguageName(language);
            EXPECT_EQ(page.cy, first.cy) << id << " in " << LanguageName(language);
        }
    }
}

// The style is masked with seven frame flags and must equal the set for the template's kind, so
// each of the seven is either required or forbidden. A page must be a disabled child with a
// caption and context help, and never a popup, a system menu or a modal frame. WS_CAPTION holds
// two bits, and the mask requires both.
TEST(TarnueuiTemplates, PagesAndDialogsHaveTheirFrameStylesAndFont) {
    for (const auto& expected : ExpectedTemplates()) {
        for (LANGID language : kLanguages) {
            SCOPED_TRACE("template " + std::to_string(expected.id) + " in " + LanguageName(language));
            const auto dialog = TemplateOf(expected.id, language);
            // Every language must use the same face name and point size as the English templates.
            EXPECT_EQ(dialog.fontName, L"MS Sans Serif");
            EXPECT_EQ(dialog.pointSize, 8);
            const DWORD frame = WS_CHILD | WS_POPUP | WS_DISABLED | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CONTEXTHELP;
            switch (expected.kind) {
                case TemplateKind::Page:
                    EXPECT_EQ(dialog.style & frame, DWORD{WS_CHILD | WS_DISABLED | WS_CAPTION | DS_CONTEXTHELP});
                    break;
                case TemplateKind::Dialog:
                    EXPECT_EQ(dialog.style & frame, DWORD{WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CONTEXTHELP});
                    break;
                case TemplateKind::DialogWithoutHelp:
                    EXPECT_EQ(dialog.style & frame, DWORD{WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME});
                    break;
            }
        }
    }
}

namespace {

// BS_TYPEMASK and SS_TYPEMASK select a type field, not separate flags, so the rules compare that
// field by equality. BS_GROUPBOX is 7 and BS_AUTOCHECKBOX is 3, so a test of style & 3 would
// accept a group box as a check box, while (style & 0xF) == 3 does not.
constexpr DWORD kButtonType = BS_TYPEMASK;
constexpr DWORD kStaticType = SS_TYPEMASK;

// A control passes when style & mask == value, so every bit in the mask but not in the value must
// be clear. {135, 1065, WS_VISIBLE, 0} requires 1065 to start hidden. {152, 1206, kButtonType |
// WS_GROUP, BS_AUTORADIOBUTTON} requires an auto radio button without WS_GROUP, so it joins the
// group that 1200 starts.
struct StyleRule {
    WORD dialog;
    DWORD control;
    DWORD mask;
    DWORD value;
};

// The combo box mask covers both bits of CBS_DROPDOWNLIST, so a plain CBS_DROPDOWN fails where the
// value is CBS_DROPDOWNLIST. CBS_SORT in the mask makes sorting required for 1012 and forbidden
// for the other lists. UDS_AUTOBUDDY is in the up-down masks only so that it is forbidden.
const StyleRule kStyleRules[] = {
    // hidden (and disabled) in the template
    {132, 1005, WS_VISIBLE | WS_DISABLED, WS_DISABLED},
    {135, 1065, WS_VISIBLE, 0}, {135, 1066, WS_VISIBLE, 0},
    {135, 1063, WS_VISIBLE, WS_VISIBLE}, {135, 1064, WS_VISIBLE, WS_VISIBLE},
    {137, 1077, WS_VISIBLE, 0}, {137, 1078, WS_VISIBLE, 0},
    {137, 1224, WS_VISIBLE | WS_DISABLED | kStaticType, WS_DISABLED | SS_CENTER},
    // default buttons
    {135, IDOK, kButtonType, BS_DEFPUSHBUTTON}, {142, IDOK, kButtonType, BS_DEFPUSHBUTTON},
    {143, IDOK, kButtonType, BS_DEFPUSHBUTTON}, {144, IDOK, kButtonType, BS_DEFPUSHBUTTON},
    {146, IDOK, kButtonType, BS_DEFPUSHBUTTON}, {152, IDOK, kButtonType, BS_DEFPUSHBUTTON},
    {153, IDOK, kButtonType, BS_DEFPUSHBUTTON},
    // group boxes
    {106, 1167, kButtonType, BS_GROUPBOX}, {106, 1169, kButtonType, BS_GROUPBOX},
    {134, 1238, kButtonType, BS_GROUPBOX}, {134, 1239, kButtonType, BS_GROUPBOX},
    {136, 1198, kButtonType, BS_GROUPBOX}, {137, 1091, kButtonType, BS_GROUPBOX},
    {143, 1250, kButtonType, BS_GROUPBOX}, {146, 1256, kButtonType, BS_GROUPBOX},
    {146, 1255, kButtonType, BS_GROUPBOX}, {149, 1268, kButtonType, BS_GROUPBOX},
    {149, 1269, kButtonType, BS_GROUPBOX},
    // check boxes and radio buttons
    {136, 1217, kButtonType | BS_MULTILINE, BS_AUTOCHECKBOX | BS_MULTILINE},
    {136, 1165, kButtonType | BS_MULTILINE, BS_AUTOCHECKBOX | BS_MULTILINE},
    {137, 1074, kButtonType, BS_AUTOCHECKBOX}, {137, 1077, kButtonType, BS_AUTOCHECKBOX},
    {137, 1078, kButtonType, BS_AUTOCHECKBOX}, {143, 1105, kButtonType, BS_AUTOCHECKBOX},
    {143, 1106, kButtonType, BS_AUTOCHECKBOX}, {143, 1107, kButtonType, BS_AUTOCHECKBOX},
    {146, 1126, kButtonType, BS_AUTOCHECKBOX}, {146, 1130, kButtonType, BS_AUTOCHECKBOX},
    {146, 1131, kButtonType, BS_AUTOCHECKBOX},
    {152, 1200, kButtonType | WS_GROUP, BS_AUTORADIOBUTTON | WS_GROUP},
    {152, 1206, kButtonType | WS_GROUP, BS_AUTORADIOBUTTON},
    // icon buttons and the logo
    {106, 1039, BS_ICON, BS_ICON}, {106, 1040, BS_ICON, BS_ICON},
    {134, 1070, kStaticType, SS_BITMAP},
    // aligned statics
    {106, 1233, kStaticType, SS_CENTER},
    {136, 1199, kStaticType, SS_RIGHT}, {142, 1247, kStaticType, SS_RIGHT},
    {143, 1110, kStaticType, SS_RIGHT}, {152, 1205, kStaticType, SS_RIGHT},
    {152, 1201, kStaticType, SS_RIGHT}, {152, 1202, kStaticType, SS_RIGHT},
    {152, 1203, kStaticType, SS_RIGHT}, {152, 1204, kStaticType, SS_RIGHT},
    {152, 1207, kStaticType, SS_RIGHT}, {153, 1272, kStaticType, SS_RIGHT},
    // lists: 1012 sorted, the EAP list not
    {136, 1196, CBS_DROPDOWNLIST | CBS_SORT, CBS_DROPDOWNLIST},
    {136, 1200, CBS_DROPDOWNLIST | CBS_SORT, CBS_DROPDOWNLIST},
    {136, 1012, CBS_DROPDOWNLIST | CBS_SORT, CBS_DROPDOWNLIST | CBS_SORT},
    {137, 1075, CBS_DROPDOWNLIST | CBS_SORT, CBS_DROPDOWNLIST},
    {146, 1134, CBS_DROPDOWNLIST | CBS_SORT, CBS_DROPDOWNLIST},
    {106, 1041, LVS_TYPEMASK | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOCOLUMNHEADER,
     LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOCOLUMNHEADER},
    {106, 1042, LVS_TYPEMASK | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOCOLUMNHEADER,
     LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOCOLUMNHEADER},
    {132, 1003, LVS_TYPEMASK, LVS_REPORT}, {135, 1061, LVS_TYPEMASK, LVS_REPORT},
    {146, 1128, LVS_TYPEMASK, LVS_REPORT},
    // up-downs: the code gives them their buddies, so none takes a neighbour itself
    {143, 1109, UDS_AUTOBUDDY | UDS_ALIGNRIGHT | UDS_ARROWKEYS, UDS_ALIGNRIGHT | UDS_ARROWKEYS},
    {152, 1210, UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS,
     UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS},
};

// Exactly these edit ids must have ES_PASSWORD, and every other edit in every template must not.
const std::set<DWORD> kMaskedEdits = {1104, 1111, 1113, 1133, 1208, 1211, 1212, 1213, 1214, 1274};

}  // namespace

// Each rule is checked in each language, and its template is parsed again for every rule. A rule
// naming a control the template lacks ends the whole test through ASSERT_NE.
TEST(TarnueuiTemplates, ControlsHaveTheirStylesInEveryLanguage) {
    for (LANGID language : kLanguages) {
        for (const auto& rule : kStyleRules) {
            const auto dialog = TemplateOf(rule.dialog, language);
            const auto* control = FindControl(dialog, rule.control);
            ASSERT_NE(control, nullptr) << rule.control << " in " << rule.dialog;
            EXPECT_EQ(control->style & rule.mask, rule.value)
                << "control " << rule.control << " of " << rule.dialog << " in " << LanguageName(language);
        }
    }
}

// Every control of the Edit class, in every template and language, must scroll horizontally and
// have a border.
TEST(TarnueuiTemplates, EditsScrollHaveBordersAndMaskSecrets) {
    for (const auto& expected : ExpectedTemplates()) {
        for (LANGID language : kLanguages) {
            for (const auto& control : TemplateOf(expected.id, language).controls) {
                if (!SameClass(control.className, L"Edit")) continue;
                SCOPED_TRACE("edit " + std::to_string(control.id) + " of " + std::to_string(expected.id));
                EXPECT_TRUE(control.style & ES_AUTOHSCROLL);
                EXPECT_TRUE(control.style & WS_BORDER);
                EXPECT_EQ((control.style & ES_PASSWORD) != 0, kMaskedEdits.count(control.id) == 1);
            }
        }
    }
}

// 1066 must have exactly the same rectangle as 1064, and 1065 the same as 1063. The style rules
// above start 1065 and 1066 hidden and 1063 and 1064 visible, so swapping visibility puts each
// button exactly in the other's place.
TEST(TarnueuiTemplates, StopButtonsLieOnTheStartButtons) {
    for (LANGID language : kLanguages) {
        const auto dialog = TemplateOf(135, language);
        for (auto [stop, start] : {std::pair<DWORD, DWORD>{1066, 1064}, {1065, 1063}}) {
            const auto* a = FindControl(dialog, stop);
            const auto* b = FindControl(dialog, start);
            ASSERT_TRUE(a && b);
            EXPECT_TRUE(a->x == b->x && a->y == b->y && a->cx == b->cx && a->cy == b->cy)
                << stop << " in " << LanguageName(language);
        }
    }
}

// An SS_BITMAP static names its picture by resource ordinal in its text field, so the parser's
// textOrdinal must be 131.
TEST(TarnueuiTemplates, LogoStaticShowsBitmap131) {
    for (LANGID language : kLanguages) {
        const auto* logo = FindControl(TemplateOf(134, language), 1070);
        ASSERT_NE(logo, nullptr);
        EXPECT_EQ(logo->textOrdinal, 131) << LanguageName(language);
    }
}

// ---- menu ----

TEST(TarnueuiMenu, TrayMenuHasTheGivenItemsInEveryLanguage) {
    // The tray menu must exist in exactly the five languages. Each language is then parsed on its
    // own, and the English texts are checked only in English.
    EXPECT_EQ(Sorted(LanguagesOf(ResourceLibrary(), ResourceType::Menu, kTrayMenu)), Sorted(kLanguages));
    for (LANGID language : kLanguages) {
        SCOPED_TRACE(LanguageName(language));
        const auto bytes = FindExact(ResourceLibrary(), ResourceType::Menu, kTrayMenu, language);
        ASSERT_TRUE(bytes.has_value());
        const auto items = ParseMenuTemplate(*bytes);
        ASSERT_TRUE(items.has_value());
        const auto& expected = ExpectedTrayMenuItems();
        // The flattened list is the single top-level popup followed by its items, hence one more
        // entry than expected. Every expected item must sit at depth 1, directly under that popup.
        ASSERT_EQ(items->size(), expected.size() + 1);
        EXPECT_TRUE((*items)[0].popup);
        EXPECT_EQ((*items)[0].depth, 0);
        if (language == kEnglish) {
            EXPECT_EQ((*items)[0].text, L"System Tray");
        }
        for (size_t i = 0; i < expected.size(); ++i) {
            const auto& item = (*items)[i + 1];
            EXPECT_EQ(item.depth, 1);
            EXPECT_EQ(item.id, expected[i].id) << "item " << i;
            EXPECT_EQ(item.separator, expected[i].id == 0) << "item " << i;
            // No item may start checked, grayed or disabled in any language.
            EXPECT_EQ(item.flags & (MF_CHECKED | MF_GRAYED | MF_DISABLED), 0u) << "item " << i;
            if (language == kEnglish) {
                EXPECT_EQ(item.text, expected[i].english) << "item " << i;
            }
            if (!item.separator) {
                EXPECT_FALSE(item.text.empty()) << "item " << i;
                // A translated item must keep the English item's shape, including any tab or
                // conversion it has.
                EXPECT_EQ(ShapeOf(item.text), ShapeOf(expected[i].english)) << "item " << i;
            }
        }
    }
}

// ---- icons and bitmaps ----

namespace {

#pragma pack(push, 2)
// pack(2) makes the entry 14 bytes, 4 + 2 + 2 + 4 + 2, matching the group icon directory, whose
// entries end with the image's resource id. Default packing would pad it to 16 and misread every
// entry after the first.
struct IconDirectoryEntry {
    BYTE width, height, colourCount, reserved;
    WORD planes, bitCount;
    DWORD bytesInResource;
    WORD id;
};
#pragma pack(pop)

// The single image of an icon group in one language, with its header.
struct IconImage {
    IconDirectoryEntry entry{};
    std::vector<BYTE> bytes;
};

// The group starts with three WORDs, with the entry count at offset 4, and the entries follow from
// offset 6. The loop stops at the count or at the first entry that would run past the end. An
// image's bytes are filled only when that icon resource exists in this exact language; otherwise
// they stay empty and the size check in the test fails.
std::vector<IconImage> IconImages(WORD groupId, LANGID language) {
    std::vector<IconImage> images;
    const auto group = FindExact(ResourceLibrary(), ResourceType::GroupIcon, groupId, language);
    if (!group || group->size < 6) return images;
    WORD count;
    memcpy(&count, group->data + 4, 2);
    for (WORD i = 0; i < count && 6 + (i + 1) * sizeof(IconDirectoryEntry) <= group->size; ++i) {
        IconImage image;
        memcpy(&image.entry, group->data + 6 + i * sizeof(IconDirectoryEntry), sizeof image.entry);
        for (LANGID imageLanguage : LanguagesOf(ResourceLibrary(), ResourceType::Icon, image.entry.id)) {
            if (imageLanguage != language) continue;
            const auto bytes = FindExact(ResourceLibrary(), ResourceType::Icon, image.entry.id, language);
            if (bytes) image.bytes.assign(bytes->data, bytes->data + bytes->size);
        }
        images.push_back(image);
    }
    return images;
}

}  // namespace

// For each icon, the group must exist in exactly the five languages. Each language must hold one
// image of the expected width, height and depth, and its bytes must equal the English image.
TEST(TarnueuiPictures, IconsHaveTheirSizeAndDepthAndOnePictureInEveryLanguage) {
    for (const auto& icon : ExpectedIcons()) {
        EXPECT_EQ(Sorted(LanguagesOf(ResourceLibrary(), ResourceType::GroupIcon, icon.id)), Sorted(kLanguages)) << "icon " << icon.id;
        const auto english = IconImages(icon.id, kEnglish);
        for (LANGID language : kLanguages) {
            SCOPED_TRACE("icon " + std::to_string(icon.id) + " in " + LanguageName(language));
            const auto images = IconImages(icon.id, language);
            ASSERT_EQ(images.size(), 1u);
            const auto& image = images[0];
            EXPECT_EQ(image.entry.width, icon.width);
            EXPECT_EQ(image.entry.height, icon.height);
            EXPECT_EQ(image.entry.bitCount, icon.bitsPerPixel);
            // The image data is checked for room before a BITMAPINFOHEADER is copied from its
            // start.
            ASSERT_GE(image.bytes.size(), sizeof(BITMAPINFOHEADER));
            BITMAPINFOHEADER header;
            memcpy(&header, image.bytes.data(), sizeof header);
            EXPECT_EQ(header.biWidth, icon.width);
            EXPECT_EQ(header.biHeight, icon.height * 2);  // the colour image and its transparency mask
            EXPECT_EQ(header.biBitCount, icon.bitsPerPixel);
            ASSERT_EQ(english.size(), 1u);
            EXPECT_EQ(image.bytes, english[0].bytes) << "differs from the English picture";
        }
    }
    // The groups 128 and 513 must each resolve to one English image, and the two images must have
    // identical bytes.
    const auto utility = IconImages(128, kEnglish);
    const auto excellent = IconImages(513, kEnglish);
    ASSERT_TRUE(utility.size() == 1 && excellent.size() == 1);
    EXPECT_EQ(utility[0].bytes, excellent[0].bytes) << "513 is the program icon's picture";
}

// First the raw resources are compared language by language. Then each bitmap is loaded through
// LoadImageW, which picks the language itself, and two corner pixels are read from a memory DC.
TEST(TarnueuiPictures, BitmapsHaveTheirSizeDepthAndMagentaGround) {
    for (const auto& bitmap : ExpectedBitmaps()) {
        EXPECT_EQ(Sorted(LanguagesOf(ResourceLibrary(), ResourceType::Bitmap, bitmap.id)), Sorted(kLanguages)) << "bitmap " << bitmap.id;
        const auto english = FindExact(ResourceLibrary(), ResourceType::Bitmap, bitmap.id, kEnglish);
        ASSERT_TRUE(english.has_value());
        for (LANGID language : kLanguages) {
            SCOPED_TRACE("bitmap " + std::to_string(bitmap.id) + " in " + LanguageName(language));
            const auto bytes = FindExact(ResourceLibrary(), ResourceType::Bitmap, bitmap.id, language);
            ASSERT_TRUE(bytes.has_value());
            ASSERT_GE(bytes->size, sizeof(BITMAPINFOHEADER));
            BITMAPINFOHEADER header;
            memcpy(&header, bytes->data, sizeof header);
            EXPECT_EQ(header.biWidth, bitmap.width);
            // A negative height marks a top-down image, so only the magnitude is compared.
            EXPECT_EQ(std::abs(header.biHeight), bitmap.height);
            EXPECT_EQ(header.biBitCount, bitmap.bitsPerPixel);
            EXPECT_TRUE(std::equal(bytes->data, bytes->data + bytes->size, english->data, english->data + english->size))
                << "differs from the English picture";
        }
    }
    // The top-left pixel of each is ground, and the ground is the transparent magenta.
    for (const auto& bitmap : ExpectedBitmaps()) {
        // LR_CREATEDIBSECTION keeps the stored pixels in their own format instead of converting
        // them to the screen's, so GetPixel sees the bitmap's own colours.
        HBITMAP handle = static_cast<HBITMAP>(
            LoadImageW(ResourceLibrary(), MAKEINTRESOURCEW(bitmap.id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
        ASSERT_NE(handle, nullptr) << bitmap.id;
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, handle);
        // GetPixel uses coordinates with (0, 0) at the top left, whatever the bitmap's row order,
        // so these two checks read the top-left and bottom-right pixels.
        EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 0, 255)) << "bitmap " << bitmap.id;
        EXPECT_EQ(GetPixel(dc, bitmap.width - 1, bitmap.height - 1), RGB(255, 0, 255)) << "bitmap " << bitmap.id;
        // The bitmap is deselected before the DC and the bitmap are deleted, since DeleteObject
        // does not free a bitmap still selected into a DC.
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(handle);
    }
}

// ---- version block ----

TEST(TarnueuiVersion, BlockIsEnglishUnicodeWithTheGivenVersions) {
    // The version resource has id 1 and must exist in English alone.
    EXPECT_EQ(LanguagesOf(ResourceLibrary(), ResourceType::Version, 1), std::vector<LANGID>{kEnglish});
    const auto bytes = FindExact(ResourceLibrary(), ResourceType::Version, 1, kEnglish);
    ASSERT_TRUE(bytes.has_value());
    std::vector<BYTE> block(bytes->data, bytes->data + bytes->size);
    block.resize(block.size() * 2);  // room for the conversions the query may make

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    // The root path yields the fixed-size part. Each version is a pair of DWORDs that together
    // hold four 16-bit parts, most significant word first.
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010001u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0x00110019u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00010001u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0x00110019u);

    DWORD* translation = nullptr;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length));
    // The translation DWORD holds the language in its low word and the code page in its high word.
    // The same two, written as eight hex digits, form the 040904B0 key used below.
    EXPECT_EQ(*translation, MAKELONG(0x0409, 1200));

    const std::pair<const wchar_t*, const wchar_t*> values[] = {
        {L"FileDescription", L"Wireless Card Utility Resources"},
        {L"FileVersion", L"1.01.17 "},
        {L"ProductVersion", L"1.01.17.0025"},
        {L"InternalName", L"TARNUEUI.dll"},
        {L"OriginalFilename", L"TARNUEUI.dll"},
    };
    // Each value is compared exactly, so the trailing blank of the FileVersion text is required.
    for (const auto& [name, want] : values) {
        wchar_t* text = nullptr;
        const std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
        ASSERT_TRUE(VerQueryValueW(block.data(), path.c_str(), reinterpret_cast<void**>(&text), &length)) << Narrow(name);
        EXPECT_EQ(std::wstring(text), want) << Narrow(name);
    }
}
