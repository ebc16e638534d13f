// The language file: per-language replacements of the built-in texts, chosen by the
// system's default language and looked up in the start folder.
#pragma once

#include <windows.h>

#include <string>

// "ZarvoGR.txt", "ZarvoSP.txt", "ZarvoFR.txt", "ZarvoIT.txt", "ZarvoPT.txt" for the
// exact language ids they serve, "ZarvoEN.txt" for every other id.
std::string LanguageFileName(LANGID language);

// The folder's file for the language when it exists, else the folder's ZarvoEN.txt
// (whether or not that exists).
std::string ChooseLanguageFile(const std::string& startFolder, LANGID language);

// [section] key of the chosen language file (at most 99 characters); empty when missing.
std::string ReadLanguageValue(const std::string& section, const std::string& key);
