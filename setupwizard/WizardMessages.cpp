/*
 * Shows the flow's message boxes, ownerless, under the wizard's caption, returning MessageBoxA's
 * answer.
 */
#include "WizardMessages.h"

int ShowFlowMessage(const char* text, UINT type) {
    return MessageBoxA(nullptr, text, kWizardCaption, type);
}
