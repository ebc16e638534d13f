#pragma once

#include <windows.h>

#include <string>

// "es" for a Spanish system default locale, else "en": picks the client manager's answer file.
std::string LanguageTextForLocale(LCID locale);
std::string SystemLanguageText();
