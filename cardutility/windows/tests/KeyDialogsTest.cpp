// The WEP keys, WEP key and WPA-PSK dialogs on their own: what each accepts, each
// refusal's message with the dialog left open and the typed text in place.
#include <DialogRun.h>
#include <ModalDriver.h>
#include <TarnuResourceIds.h>

#include <functional>
#include <memory>
#include <utility>

#include "CardUtilityMessages.h"
#include "NetworkPropertiesFixture.h"
#include "dialogs/WepKeyDialog.h"
#include "dialogs/WepKeysDialog.h"
#include "dialogs/WpaPskDialog.h"

namespace cardtest {
namespace {

using Step = zwtest::ModalDriver::Step;
using zwtest::Accepted;
using zwtest::BoxTexts;
using zwtest::DialogRun;
using zwtest::EditTexts;
using zwtest::EnterText;
using zwtest::RunDialog;
using zwtest::ShownBox;

// Loads each resource string in the order given and keeps repeats, so a list holding
// IDS_FRAMEWORK_PARSE_INT twice matches two boxes with the same text shown one after the other.
std::vector<std::string> Messages(std::initializer_list<UINT> ids) {
    std::vector<std::string> texts;
    for (UINT id : ids) texts.push_back(zwf::LoadString(id));
    return texts;
}

using KeyDialogsTest = DialogFixture;

// Key texts by length: five characters with an inner blank, ten hexadecimal digits, thirteen
// characters, and twenty-six hexadecimal digits in mixed case, the lengths the WEP dialogs accept.
const std::string k5 = "ab de";
const std::string k10 = "0123456789";
const std::string k13 = "thirteen char";
const std::string k26 = "0123456789abcdefABCDEF0123";

// Each case types its texts into a fresh WEP keys dialog and presses OK. A refused case must show
// exactly its messages. An accepted case must store the types of all four keys and the level that
// comes from the default key.
TEST_F(KeyDialogsTest, WepKeysTypedAcceptedOrRefused) {
    struct Case {
        const char* name;
        EditTexts texts;
        std::vector<std::string> messages;  // empty: accepted
        std::array<_WEP_KEY_TYPE, 4> types;
        _802_11_WEP_LEVEL level;
    };
    // Keys left blank are expected back as ASCII_5, so every accepted case lists that type for
    // each key it did not type.
    const auto ascii5 = WEP_KEY_ASCII_5;
    // With no index typed, key 1 is the default. In the third case key 1 has five characters and
    // key 2 has twenty-six, and the level is 64, not 128. Only lengths 5, 10, 13 and 26 pass, and
    // 10 must be all hexadecimal digits. A leading blank makes five characters into six, which is
    // refused. A bad key that is not the default still refuses the whole dialog.
    const Case cases[] = {
        {"default key empty, others filled",
         {{IDC_WEP_KEYS_KEY2, k5}, {IDC_WEP_KEYS_KEY3, k10}, {IDC_WEP_KEYS_KEY4, k13}},
         Messages({IDS_BAD_WEP_KEY}), {}, WEP_LEVEL_NONE},
        {"only key 3, the default",
         {{IDC_WEP_KEYS_KEY3, k13}, {IDC_WEP_KEYS_INDEX, "3"}},
         {}, {ascii5, ascii5, WEP_KEY_ASCII_13, ascii5}, WEP_LEVEL_128},
        {"the default key decides the level",
         {{IDC_WEP_KEYS_KEY1, k5}, {IDC_WEP_KEYS_KEY2, k26}},
         {}, {WEP_KEY_ASCII_5, WEP_KEY_HEX_26, ascii5, ascii5}, WEP_LEVEL_64},
        {"ten hexadecimal digits", {{IDC_WEP_KEYS_KEY1, k10}}, {}, {WEP_KEY_HEX_10, ascii5, ascii5, ascii5},
         WEP_LEVEL_64},
        {"one of ten is no hexadecimal digit", {{IDC_WEP_KEYS_KEY1, "012345678x"}}, Messages({IDS_BAD_WEP_KEY}), {},
         WEP_LEVEL_NONE},
        {"six characters", {{IDC_WEP_KEYS_KEY1, "abcdef"}}, Messages({IDS_BAD_WEP_KEY}), {}, WEP_LEVEL_NONE},
        {"eleven characters", {{IDC_WEP_KEYS_KEY1, "0123456789a"}}, Messages({IDS_BAD_WEP_KEY}), {}, WEP_LEVEL_NONE},
        {"twenty-seven characters", {{IDC_WEP_KEYS_KEY1, k26 + "0"}}, Messages({IDS_BAD_WEP_KEY}), {},
         WEP_LEVEL_NONE},
        {"blanks are kept", {{IDC_WEP_KEYS_KEY1, " " + k5}}, Messages({IDS_BAD_WEP_KEY}), {}, WEP_LEVEL_NONE},
        {"a bad other key", {{IDC_WEP_KEYS_KEY1, k5}, {IDC_WEP_KEYS_KEY4, "abc"}}, Messages({IDS_BAD_WEP_KEY}), {},
         WEP_LEVEL_NONE},
        {"key index 0", {{IDC_WEP_KEYS_KEY1, k5}, {IDC_WEP_KEYS_INDEX, "0"}},
         Messages({IDS_FRAMEWORK_INT_RANGE_1_4}), {}, WEP_LEVEL_NONE},
        {"key index 5", {{IDC_WEP_KEYS_KEY1, k5}, {IDC_WEP_KEYS_INDEX, "5"}},
         Messages({IDS_FRAMEWORK_INT_RANGE_1_4}), {}, WEP_LEVEL_NONE},
        // Read once by the dialog's own OK and once more by the framework's.
        {"key index not a number", {{IDC_WEP_KEYS_KEY1, k5}, {IDC_WEP_KEYS_INDEX, "x"}},
         Messages({IDS_FRAMEWORK_PARSE_INT, IDS_FRAMEWORK_PARSE_INT}), {}, WEP_LEVEL_NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CWepKeysDialog dialog(nullptr);
        // RunDialog puts c.texts into their edits and ends the run by pressing IDOK.
        const DialogRun outcome = RunDialog(dialog, c.texts, IDOK);
        // The members are compared only when Accepted returns true for the expected messages; a
        // refused run has nothing stored to check.
        if (!Accepted(outcome, c.messages)) continue;
        // Keys typed by hand leave pass-phrase mode off.
        EXPECT_EQ(dialog.usePassPhrase, 0);
        EXPECT_EQ(dialog.wepKeyTypes, c.types);
        EXPECT_EQ(dialog.wepLevel, c.level);
        // The index is checked only where a case typed one; std::stoi gets a digit here because
        // the only accepted case with an index types "3".
        for (const auto& [id, text] : c.texts) {
            if (id == IDC_WEP_KEYS_INDEX) {
                EXPECT_EQ(dialog.keyIndex, std::stoi(text));
            }
        }
    }
}

// The stored type follows the pass phrase's length alone: 5 gives ASCII_5, 10 gives HEX_10, 13
// gives ASCII_13 and 26 gives HEX_26. Eight characters are refused as a bad WEP key, while an
// empty pass phrase gets its own message.
TEST_F(KeyDialogsTest, WepKeysPassPhraseAcceptedOrRefused) {
    struct Case {
        std::string passPhrase;
        std::string keyIndex;
        std::vector<std::string> messages;
        _WEP_KEY_TYPE type;
        _802_11_WEP_LEVEL level;
    };
    // The type and level listed for refused cases are never compared, since those runs stop at
    // Accepted.
    const Case cases[] = {
        {"", "1", Messages({IDS_BAD_PASS_PHRASE}), WEP_KEY_ASCII_5, WEP_LEVEL_NONE},
        {"eight ch", "1", Messages({IDS_BAD_WEP_KEY}), WEP_KEY_ASCII_5, WEP_LEVEL_NONE},
        {"five!", "1", {}, WEP_KEY_ASCII_5, WEP_LEVEL_64},
        // Ten characters that are no hexadecimal key are a good pass phrase.
        {"not-hex-!!", "2", {}, WEP_KEY_HEX_10, WEP_LEVEL_64},
        {k13, "4", {}, WEP_KEY_ASCII_13, WEP_LEVEL_128},
        {k26, "1", {}, WEP_KEY_HEX_26, WEP_LEVEL_128},
        {k13, "5", Messages({IDS_FRAMEWORK_INT_RANGE_1_4}), WEP_KEY_ASCII_5, WEP_LEVEL_NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("pass phrase \"" + c.passPhrase + "\", index " + c.keyIndex);
        CWepKeysDialog dialog(nullptr);
        // The step unchecks the manual radio, checks the pass-phrase radio and then presses it, so
        // the dialog's own handling of that click runs as it would for a user.
        const DialogRun outcome =
            RunDialog(dialog, {{IDC_WEP_KEYS_PASS_PHRASE, c.passPhrase}, {IDC_WEP_KEYS_INDEX, c.keyIndex}}, IDOK,
                [](zwtest::ModalWindow& w) {
                    w.SetCheck(IDC_WEP_KEYS_MANUAL, BST_UNCHECKED);
                    w.SetCheck(IDC_WEP_KEYS_PASS_PHRASE_MODE, BST_CHECKED);
                    w.Press(IDC_WEP_KEYS_PASS_PHRASE_MODE);
                });
        if (!Accepted(outcome, c.messages)) continue;
        EXPECT_EQ(dialog.usePassPhrase, 1);
        EXPECT_EQ(dialog.passPhrase, c.passPhrase);
        EXPECT_EQ(dialog.passPhraseKeyType, c.type);
        // The level follows the pass phrase, not what the opener put in (0 for a new network).
        EXPECT_EQ(dialog.wepLevel, c.level);
    }
}

// The dialog opens with usePassPhrase set to 1, yet shows the manual radio checked and the
// pass-phrase controls disabled, though they still hold their text. Key 1 is empty, but the
// default is key 2, a ten-digit hexadecimal key, so OK is accepted and key 2 is stored as HEX_10.
TEST_F(KeyDialogsTest, WepKeysOpensWithTypedKeysAndMaskedFilledEdits) {
    CWepKeysDialog dialog(nullptr);
    dialog.usePassPhrase = 1;
    dialog.passPhrase = k13;
    dialog.wepKeys = {"", k10, "", ""};
    dialog.keyIndex = 2;
    // The step handed to Then acts on the dialog's window while DoModal below runs, so the checks
    // see the controls as the dialog filled them.
    zwtest::ModalDriver driver;
    driver.Then([&](zwtest::ModalWindow& w) {
        EXPECT_EQ(w.GetCheck(IDC_WEP_KEYS_MANUAL), BST_CHECKED);
        EXPECT_FALSE(w.IsEnabled(IDC_WEP_KEYS_PASS_PHRASE));
        EXPECT_FALSE(w.IsEnabled(IDC_WEP_KEYS_PASS_PHRASE_LABEL));
        EXPECT_TRUE(w.IsEnabled(IDC_WEP_KEYS_KEY1));
        EXPECT_TRUE(w.IsEnabled(IDC_WEP_KEYS_INDEX_SPIN));
        EXPECT_EQ(w.GetText(IDC_WEP_KEYS_PASS_PHRASE), k13);
        EXPECT_EQ(w.GetText(IDC_WEP_KEYS_KEY2), k10);
        EXPECT_EQ(w.GetText(IDC_WEP_KEYS_INDEX), "2");
        for (int id : {IDC_WEP_KEYS_KEY1, IDC_WEP_KEYS_KEY2, IDC_WEP_KEYS_KEY3, IDC_WEP_KEYS_KEY4,
                       IDC_WEP_KEYS_PASS_PHRASE}) {
            // The control id is streamed into the failure text, so a miss names the edit that is
            // not masked.
            EXPECT_TRUE(IsMasked(w.Handle(), id)) << id;
        }
        // The spin keeps within the four keys.
        int lower = 0, upper = 0;
        // UDM_GETRANGE32 writes the spin's bounds through the two pointers passed as wParam and
        // lParam.
        SendMessageA(GetDlgItem(w.Handle(), IDC_WEP_KEYS_INDEX_SPIN), UDM_GETRANGE32,
                     reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
        EXPECT_EQ(lower, 1);
        EXPECT_EQ(upper, 4);
        w.Press(IDOK);  // checks the keys at once
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.usePassPhrase, 0);
    EXPECT_EQ(dialog.wepKeyTypes[1], WEP_KEY_HEX_10);
}

// Pressing the pass-phrase radio with a non-numeric index shows the parse message once, so the
// click reads the controls before it switches mode, and "two" stays in the edit.
TEST_F(KeyDialogsTest, WepKeysRadioClickReadsTheControlsFirst) {
    CWepKeysDialog dialog(nullptr);
    const DialogRun outcome = RunDialog(dialog, {{IDC_WEP_KEYS_INDEX, "two"}}, IDC_WEP_KEYS_PASS_PHRASE_MODE);
    EXPECT_EQ(BoxTexts(outcome), Messages({IDS_FRAMEWORK_PARSE_INT}));
    EXPECT_TRUE(outcome.typedKept);
}

// OK accepts 5, 10, 13 and 26 characters, and a single 'g' among 26 refuses the key. The advanced
// button accepts an empty key with kAdvancedResult but still refuses a non-empty bad one. A
// refused run ends as IDCANCEL with the typed key left in place.
TEST_F(KeyDialogsTest, WepKeyAcceptedRefusedOrAdvanced) {
    struct Case {
        std::string key;
        int button;
        INT_PTR result;
        std::vector<std::string> messages;
        _WEP_KEY_TYPE type;
        _802_11_WEP_LEVEL level;
    };
    const auto refused = Messages({IDS_BAD_WEP_KEY});
    const Case cases[] = {
        {"", IDOK, IDCANCEL, refused, WEP_KEY_ASCII_5, WEP_LEVEL_128},
        {"seven c", IDOK, IDCANCEL, refused, WEP_KEY_ASCII_5, WEP_LEVEL_128},
        {"0123456789abcdef012345678g", IDOK, IDCANCEL, refused, WEP_KEY_ASCII_5, WEP_LEVEL_128},
        {k13, IDOK, IDOK, {}, WEP_KEY_ASCII_13, WEP_LEVEL_128},
        {k10, IDOK, IDOK, {}, WEP_KEY_HEX_10, WEP_LEVEL_64},
        {k5, IDOK, IDOK, {}, WEP_KEY_ASCII_5, WEP_LEVEL_64},
        {"", IDC_WEP_KEY_ADVANCED, CWepKeyDialog::kAdvancedResult, {}, WEP_KEY_ASCII_5, WEP_LEVEL_128},
        {"seven c", IDC_WEP_KEY_ADVANCED, IDCANCEL, refused, WEP_KEY_ASCII_5, WEP_LEVEL_128},
        {k26, IDC_WEP_KEY_ADVANCED, CWepKeyDialog::kAdvancedResult, {}, WEP_KEY_HEX_26, WEP_LEVEL_128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("key \"" + c.key + "\", button " + std::to_string(c.button));
        CWepKeyDialog dialog(nullptr);
        const DialogRun outcome = RunDialog(dialog, {{IDC_WEP_KEY_KEY, c.key}}, c.button);
        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(BoxTexts(outcome), c.messages);
        EXPECT_TRUE(outcome.typedKept);
        // Every box shown must carry the application's name string as its caption.
        for (const ShownBox& box : outcome.boxes) EXPECT_EQ(box.caption, zwf::LoadString(IDS_APPLICATION_NAME));
        // Cancelled runs stored nothing, so the type and level listed for them are never read.
        if (c.result == IDCANCEL) continue;
        EXPECT_EQ(dialog.wepKey, c.key);
        EXPECT_EQ(dialog.wepKeyType, c.type);
        EXPECT_EQ(dialog.wepLevel, c.level);
    }
}

// Pre-shared keys of 8 to 63 characters pass. Keys of 7 and 64 characters are refused, even when
// all 64 are hexadecimal digits, and the single box uses kTestApplicationName as its caption.
TEST_F(KeyDialogsTest, WpaPskLengthsWithTheApplicationsCaption) {
    struct Case {
        std::string key;
        bool accepted;
    };
    const Case cases[] = {
        {std::string(7, 'p'), false},
        {std::string(8, 'p'), true},
        {std::string(63, 'p'), true},
        {std::string(64, 'a'), false},  // 64 hexadecimal digits too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.size());
        CWpaPskDialog dialog(nullptr);
        const DialogRun outcome = RunDialog(dialog, {{IDC_WPA_PSK_KEY, c.key}}, IDOK);
        EXPECT_TRUE(outcome.typedKept);
        if (c.accepted) {
            EXPECT_EQ(outcome.result, IDOK);
            EXPECT_TRUE(outcome.boxes.empty());
            EXPECT_EQ(dialog.wpaPsk, c.key);
            continue;
        }
        EXPECT_EQ(outcome.result, IDCANCEL);
        // ASSERT stops the case before boxes[0] is read unless exactly one box was shown.
        ASSERT_EQ(outcome.boxes.size(), 1u);
        EXPECT_EQ(outcome.boxes[0].text, zwf::LoadString(IDS_BAD_WPA_KEY));
        EXPECT_EQ(outcome.boxes[0].caption, kTestApplicationName);
    }
}

// Both dialogs open with their stored key shown in a masked edit. The step only checks and
// cancels, so DoModal returns IDCANCEL.
TEST_F(KeyDialogsTest, KeyEditsAreMasked) {
    CWepKeyDialog wepKey(nullptr);
    wepKey.wepKey = k10;
    CWpaPskDialog wpaPsk(nullptr);
    wpaPsk.wpaPsk = "stored pre-shared key";
    struct Case {
        CDialog* dialog;
        int edit;
        std::string shown;
    };
    const Case cases[] = {{&wepKey, IDC_WEP_KEY_KEY, k10}, {&wpaPsk, IDC_WPA_PSK_KEY, wpaPsk.wpaPsk}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        // A new driver for each case gives each DoModal its own queued step.
        zwtest::ModalDriver driver;
        driver.Then([&](zwtest::ModalWindow& w) {
            EXPECT_EQ(w.GetText(c.edit), c.shown);
            EXPECT_TRUE(IsMasked(w.Handle(), c.edit));
            w.Press(IDCANCEL);
        });
        EXPECT_EQ(c.dialog->DoModal(), IDCANCEL);
    }
}

// A key pasted or typed is taken whole: too long a one is refused, never cut to a
// length the dialog would accept.
TEST_F(KeyDialogsTest, KeysPastedOrTypedAreTakenWhole) {
    // Member pointers for the two ways text enters an edit. Over-long keys must be refused
    // whichever way is used, never shortened to a length the dialog accepts.
    const EnterText pasted = &zwtest::ModalWindow::PasteText;
    const EnterText typed = &zwtest::ModalWindow::TypeText;
    // Switches the WEP keys dialog into pass-phrase mode; only the pass-phrase cases pass it as
    // their before step.
    const Step passPhraseMode = [](zwtest::ModalWindow& w) {
        w.SetCheck(IDC_WEP_KEYS_MANUAL, BST_UNCHECKED);
        w.SetCheck(IDC_WEP_KEYS_PASS_PHRASE_MODE, BST_CHECKED);
        w.Press(IDC_WEP_KEYS_PASS_PHRASE_MODE);
    };
    using Stored = std::function<std::string(CDialog&)>;
    // Each getter reads the member that should hold the last text of a case. The cases pair it
    // with a maker of the same dialog class, which the static_cast depends on.
    const Stored psk = [](CDialog& d) { return static_cast<CWpaPskDialog&>(d).wpaPsk; };
    const Stored wepKey = [](CDialog& d) { return static_cast<CWepKeyDialog&>(d).wepKey; };
    const Stored key4 = [](CDialog& d) { return static_cast<CWepKeysDialog&>(d).wepKeys[3]; };
    const Stored passPhrase = [](CDialog& d) { return static_cast<CWepKeysDialog&>(d).passPhrase; };
    const auto wpaDialog = [] { return std::make_unique<CWpaPskDialog>(nullptr); };
    const auto wepKeyDialog = [] { return std::make_unique<CWepKeyDialog>(nullptr); };
    const auto wepKeysDialog = [] { return std::make_unique<CWepKeysDialog>(nullptr); };
    // hex64 is one digit past the 63 characters a pre-shared key may have, and its substr(1) is
    // exactly 63 and accepted. hex27 is k26 plus one digit, one past the longest WEP key.
    const std::string hex64 = "0123456789abcdef0123456789ABCDEF0123456789abcdef0123456789ABCDEF";
    const std::string hex27 = k26 + "f";
    struct Case {
        const char* name;
        std::function<std::unique_ptr<CDialog>()> make;
        Step before;
        EditTexts texts;
        EnterText enter;
        std::vector<std::string> messages;  // empty: ends with IDOK
        Stored stored;                      // the last text's member after IDOK
    };
    // The pass-phrase cases show 30 characters refused and 26 accepted.
    const Case cases[] = {
        {"pre-shared key of 64 hexadecimal digits, pasted", wpaDialog, {}, {{IDC_WPA_PSK_KEY, hex64}}, pasted,
         Messages({IDS_BAD_WPA_KEY}), psk},
        {"pre-shared key of 64 hexadecimal digits, typed", wpaDialog, {}, {{IDC_WPA_PSK_KEY, hex64}}, typed,
         Messages({IDS_BAD_WPA_KEY}), psk},
        {"pre-shared key of 63 characters, pasted", wpaDialog, {}, {{IDC_WPA_PSK_KEY, hex64.substr(1)}}, pasted, {},
         psk},
        {"WEP key of 27 hexadecimal digits, pasted", wepKeyDialog, {}, {{IDC_WEP_KEY_KEY, hex27}}, pasted,
         Messages({IDS_BAD_WEP_KEY}), wepKey},
        {"WEP key of 27 hexadecimal digits, typed", wepKeyDialog, {}, {{IDC_WEP_KEY_KEY, hex27}}, typed,
         Messages({IDS_BAD_WEP_KEY}), wepKey},
        {"WEP key of 26 hexadecimal digits, typed", wepKeyDialog, {}, {{IDC_WEP_KEY_KEY, k26}}, typed, {}, wepKey},
        {"fourth WEP key of 27 hexadecimal digits, pasted", wepKeysDialog, {},
         {{IDC_WEP_KEYS_KEY1, k5}, {IDC_WEP_KEYS_KEY4, hex27}}, pasted, Messages({IDS_BAD_WEP_KEY}), key4},
        {"fourth WEP key of 26 hexadecimal digits, typed", wepKeysDialog, {},
         {{IDC_WEP_KEYS_KEY1, k5}, {IDC_WEP_KEYS_KEY4, k26}}, typed, {}, key4},
        {"pass phrase of 30 characters, pasted", wepKeysDialog, passPhraseMode,
         {{IDC_WEP_KEYS_PASS_PHRASE, "a pass phrase of thirty chars."}}, pasted, Messages({IDS_BAD_WEP_KEY}),
         passPhrase},
        {"pass phrase of 26 characters, typed", wepKeysDialog, passPhraseMode,
         {{IDC_WEP_KEYS_PASS_PHRASE, "pass phrase of 26 letters."}}, typed, {}, passPhrase},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CDialog> dialog = c.make();
        // The empty braces leave the extra step unset; the way of entering text and the before
        // step come from the case.
        const DialogRun outcome = RunDialog(*dialog, c.texts, IDOK, {}, c.enter, c.before);
        if (Accepted(outcome, c.messages)) {
            // The stored member must equal the whole last text, so nothing was trimmed on the way
            // in.
            EXPECT_EQ(c.stored(*dialog), c.texts.back().second);
        }
    }
}

// Posting WM_APP_CLOSE_DIALOGS to each open dialog ends it as IDCANCEL, and no other window
// appears meanwhile.
TEST_F(KeyDialogsTest, CloseMessageEndsEachDialogAsCancel) {
    CWepKeysDialog wepKeys(nullptr);
    CWepKeyDialog wepKey(nullptr);
    CWpaPskDialog wpaPsk(nullptr);
    for (CDialog* dialog : std::initializer_list<CDialog*>{&wepKeys, &wepKey, &wpaPsk}) {
        zwtest::ModalDriver driver;
        // The message is posted, not sent, so the dialog's own message loop handles it.
        driver.Then([](zwtest::ModalWindow& w) { PostMessageA(w.Handle(), WM_APP_CLOSE_DIALOGS, 0, 0); });
        EXPECT_EQ(dialog->DoModal(), IDCANCEL);
        EXPECT_EQ(driver.UnexpectedWindows(), 0);
    }
}

// The close chain waits for no one: the warning ends with its dialog, and no
// further warning of the same OK press shows.
TEST_F(KeyDialogsTest, CloseMessageEndsTheWarningAndTheDialog) {
    // Each case types a text that draws one warning on OK. CloseWhileWarningShows closes the
    // dialog while that warning is up, and the run must record just that one box.
    struct Case {
        const char* name;
        std::function<std::unique_ptr<CDialog>()> make;
        EditTexts texts;
        UINT warning;
    };
    const Case cases[] = {
        // The key check would warn next (key 1 is empty).
        {"key index not a number", [] { return std::make_unique<CWepKeysDialog>(nullptr); },
         {{IDC_WEP_KEYS_INDEX, "x"}}, IDS_FRAMEWORK_PARSE_INT},
        {"key index out of range", [] { return std::make_unique<CWepKeysDialog>(nullptr); },
         {{IDC_WEP_KEYS_INDEX, "9"}}, IDS_FRAMEWORK_INT_RANGE_1_4},
        {"WEP keys, bad key", [] { return std::make_unique<CWepKeysDialog>(nullptr); },
         {{IDC_WEP_KEYS_KEY1, "abc"}}, IDS_BAD_WEP_KEY},
        {"WEP key, bad key", [] { return std::make_unique<CWepKeyDialog>(nullptr); },
         {{IDC_WEP_KEY_KEY, "abc"}}, IDS_BAD_WEP_KEY},
        {"WPA-PSK, short key", [] { return std::make_unique<CWpaPskDialog>(nullptr); },
         {{IDC_WPA_PSK_KEY, "short"}}, IDS_BAD_WPA_KEY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CDialog> dialog = c.make();
        const ClosedDuringWarning outcome = CloseWhileWarningShows(*dialog, c.texts);
        EXPECT_EQ(outcome.result, IDCANCEL);
        EXPECT_EQ(outcome.boxes, Messages({c.warning}));
        EXPECT_TRUE(outcome.allStepsRun);
        // Every step ran and no stray window showed, so nothing was left waiting once the dialog
        // ended.
        EXPECT_EQ(outcome.unexpectedWindows, 0);
    }
}

}  // namespace
}  // namespace cardtest
