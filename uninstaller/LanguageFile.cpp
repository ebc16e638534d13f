/*
 * Picks a language file by the language id's primary and sub-language, falling back to
 * ZarvoEN.txt, and reads short text values from the file whose path UninstallApp() holds.
 */
#include "LanguageFile.h"

#include <cstdio>

#include "UninstallApp.h"

namespace {

struct LanguageFileChoice {
    WORD primary;
    WORD lastSublanguage;  // sublanguages 1 up to this one select the file
    const char* fileName;
};

constexpr LanguageFileChoice kChoices[] = {
    {LANG_GERMAN, 5, "ZarvoGR.txt"},
    {LANG_SPANISH, 20, "ZarvoSP.txt"},
    {LANG_FRENCH, 6, "ZarvoFR.txt"},
    {LANG_ITALIAN, 2, "ZarvoIT.txt"},
    {LANG_PORTUGUESE, 2, "ZarvoPT.txt"},
};

bool FileExists(const std::string& path) {
    // Existence is tested by opening for reading, so an unreadable file counts as absent.
    FILE* file = std::fopen(path.c_str(), "r");
    if (!file) return false;
    std::fclose(file);
    return true;
}

}  // namespace

std::string LanguageFileName(LANGID language) {
    const WORD primary = PRIMARYLANGID(language);
    const WORD sublanguage = SUBLANGID(language);
    for (const LanguageFileChoice& choice : kChoices) {
        // E.g. German with sub-language 3 gives ZarvoGR.txt; German with sub-language 6, or any
        // language with sub-language 0, falls through to ZarvoEN.txt.
        if (primary == choice.primary && sublanguage >= 1 && sublanguage <= choice.lastSublanguage)
            return choice.fileName;
    }
    return "ZarvoEN.txt";
}

std::string ChooseLanguageFile(const std::string& startFolder, LANGID language) {
    const std::string candidate = startFolder + "\\" + LanguageFileName(language);
    if (FileExists(candidate)) return candidate;
    return startFolder + "\\ZarvoEN.txt";
}

std::string ReadLanguageValue(const std::string& section, const std::string& key) {
    char buffer[100] = "";
    GetPrivateProfileStringA(section.c_str(), key.c_str(), "", buffer, sizeof buffer,
                             UninstallApp().m_languageFile.c_str());
    return buffer;
}
