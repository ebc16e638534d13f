/*
 * Maps a locale, or the system's default one, to the language text "es" or "en".
 */
#include "LanguageText.h"

std::string LanguageTextForLocale(LCID locale) {
    return PRIMARYLANGID(LANGIDFROMLCID(locale)) == LANG_SPANISH ? "es" : "en";
}

std::string SystemLanguageText() {
    return LanguageTextForLocale(GetSystemDefaultLCID());
}
