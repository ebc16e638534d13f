// The language text that picks the client manager's answer files.
#pragma once

#include <windows.h>

#include <string>

// "es" when the locale's primary language is Spanish, else "en".
std::string LanguageTextForLocale(LCID locale);

// LanguageTextForLocale of the system's default locale.
std::string SystemLanguageText();
