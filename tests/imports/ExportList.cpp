/*
 * Parses export-list text into a map from upper-cased library names to sets of function names, and
 * answers lookups against that map. ParseExportList reads line by line and keeps a pointer to the
 * set of the last section header it saw, so each function line lands in that library. Any line it
 * cannot make sense of throws ExportListError, prefixed with its line number.
 */
#include "ExportList.h"

#include <sstream>

namespace {

// Drops everything from the first '#', then the spaces, tabs and CRs around what is left. For
// example, "  LoadLibraryA\r" gives "LoadLibraryA", and a line holding only a comment gives "".
std::string Trimmed(const std::string& line) {
    const size_t comment = line.find('#');
    const std::string text = line.substr(0, comment);
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

// Only a to z change; other bytes pass through unchanged.
std::string UpperCase(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

bool ExportList::Exports(const std::string& library, const std::string& function) const {
    const auto found = functionsByLibrary_.find(UpperCase(library));
    return found != functionsByLibrary_.end() && found->second.count(function) != 0;
}

ExportList ParseExportList(const std::string& text) {
    ExportList list;
    std::set<std::string>* section = nullptr;
    std::istringstream lines(text);
    std::string line;
    // Blank and comment lines are counted too, so the numbers in messages match the file.
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::string entry = Trimmed(line);
        if (entry.empty()) continue;
        const std::string where = "line " + std::to_string(number) + ": ";
        if (entry.front() == '[') {
            // A size of at least 3 refuses "[]", which would name no library.
            if (entry.back() != ']' || entry.size() < 3) throw ExportListError(where + "bad section " + entry);
            const std::string library = UpperCase(entry.substr(1, entry.size() - 2));
            // The check runs on the upper-cased name, so "[k.dll]" after "[K.DLL]" counts as a
            // repeat.
            if (list.functionsByLibrary_.count(library)) throw ExportListError(where + library + " listed twice");
            // Pointers into a std::map's values stay valid as more libraries are inserted.
            section = &list.functionsByLibrary_[library];
        } else if (!section) {
            throw ExportListError(where + entry + " before the first [LIBRARY]");
        } else if (entry.find_first_of(" \t[]") != std::string::npos) {
            throw ExportListError(where + "one function a line, not " + entry);
        } else if (!section->insert(entry).second) {
            throw ExportListError(where + entry + " listed twice");
        }
    }
    return list;
}
