/*
 * Reads each visible text from the language file by its section and key. LocalText falls back to
 * the built-in form, while ReplaceControlText leaves the control's resource text in place.
 */
#include "UiTexts.h"

#include "Framework.h"
#include "LanguageFile.h"

std::string LanguageValue(const UiText& text) {
    return ReadLanguageValue(text.section, text.key);
}

std::string LocalText(const UiText& text) {
    std::string value = LanguageValue(text);
    return value.empty() ? text.builtIn : value;
}

bool ReplaceControlText(CWnd& page, int controlId, const UiText& text) {
    const std::string value = LanguageValue(text);
    if (value.empty()) return false;
    page.SetDlgItemText(controlId, value);
    return true;
}
