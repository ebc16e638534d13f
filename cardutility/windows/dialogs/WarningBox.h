// The warning box of the card utility's dialogs: a refusal of what was typed.
#pragma once

#include <Framework.h>

// The message of the string id with the caption of string 210 in the current
// language, the exclamation icon and an OK button, owned by the dialog.
void ShowWarning(CWnd& owner, UINT messageId);
