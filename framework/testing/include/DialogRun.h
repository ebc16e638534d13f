// In-process test support: one run of a dialog of the code under test as a person fills
// it in and confirms it, with every message box it answers with.
#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "ModalDriver.h"

class CDialog;

namespace zwtest {

struct ShownBox {
    std::string caption;
    std::string text;
};

struct DialogRun {
    INT_PTR result = 0;
    std::vector<ShownBox> boxes;  // the message boxes shown, in order
    bool typedKept = true;        // after each box the dialog still showed what was entered
};

// Control ids with the text each edit gets.
using EditTexts = std::vector<std::pair<int, std::string>>;
// How the texts get into their edits: set directly, pasted or typed.
using EnterText = void (ModalWindow::*)(int, const std::string&) const;

// Runs `before` (a click the dialog handles first), enters the texts, runs `act`
// (clicks), presses `button`; every message box is answered with OK, and a dialog still
// open after one is checked and cancelled. A window no step expected fails the test.
DialogRun RunDialog(CDialog& dialog, const EditTexts& texts, int button, const ModalDriver::Step& act = {},
                    EnterText enter = &ModalWindow::SetText, const ModalDriver::Step& before = {});

// The boxes' texts, in order.
std::vector<std::string> BoxTexts(const DialogRun& run);

// The boxes shown were the expected ones, after each the entered text was in place, and
// the dialog ended as they say; true when it ended with IDOK.
bool Accepted(const DialogRun& run, const std::vector<std::string>& messages);

}  // namespace zwtest
