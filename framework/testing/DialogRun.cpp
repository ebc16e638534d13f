/*
 * Implements RunDialog with a ModalDriver: an optional first step, then one step that enters the
 * texts, runs the action and presses the button, then four follow-up steps. Each follow-up answers
 * a message box with OK. The first time a follow-up meets the dialog again instead, it records
 * whether every text is still in place and cancels the dialog.
 */
#include "DialogRun.h"

#include <Framework.h>
#include <gtest/gtest.h>

namespace zwtest {

DialogRun RunDialog(CDialog& dialog, const EditTexts& texts, int button, const ModalDriver::Step& act,
                    EnterText enter, const ModalDriver::Step& before) {
    DialogRun run;
    ModalDriver driver;
    if (before) driver.Then(before);
    driver.Then([&](ModalWindow& w) {
        for (const auto& [id, text] : texts) (w.*enter)(id, text);
        if (act) act(w);
        w.Press(button);
    });
    bool dialogSeenAgain = false;
    // Four follow-up steps cap the boxes one run can answer. After the dialog has been checked, a
    // non-box window uses up its step with no action.
    for (int i = 0; i < 4; ++i) {
        driver.Then([&](ModalWindow& w) {
            if (w.IsMessageBox()) {
                run.boxes.push_back({w.Caption(), w.StaticTexts()});
                w.Press(IDOK);
                return;
            }
            if (dialogSeenAgain) return;
            dialogSeenAgain = true;
            for (const auto& [id, text] : texts) run.typedKept = run.typedKept && w.GetText(id) == text;
            w.Press(IDCANCEL);
        });
    }
    run.result = dialog.DoModal();
    EXPECT_EQ(driver.UnexpectedWindows(), 0);
    return run;
}

std::vector<std::string> BoxTexts(const DialogRun& run) {
    std::vector<std::string> texts;
    for (const ShownBox& box : run.boxes) texts.push_back(box.text);
    return texts;
}

bool Accepted(const DialogRun& run, const std::vector<std::string>& messages) {
    EXPECT_EQ(BoxTexts(run), messages);
    EXPECT_TRUE(run.typedKept);
    // A run without message boxes must end in IDOK; any box means the follow-up step cancelled the
    // dialog.
    EXPECT_EQ(run.result, messages.empty() ? IDOK : IDCANCEL);
    return run.result == IDOK;
}

}  // namespace zwtest
