// A reviewed list of the functions that some Windows versions export: a section
// per system library ("[KERNEL32.DLL]"), then one function a line; '#' starts a
// comment. Library names compare without regard to case, function names exactly.
#pragma once

#include <map>
#include <set>
#include <stdexcept>
#include <string>

class ExportList {
public:
    bool Exports(const std::string& library, const std::string& function) const;

private:
    friend ExportList ParseExportList(const std::string& text);
    std::map<std::string, std::set<std::string>> functionsByLibrary_;  // upper-case library names
};

// A line the list cannot mean: a function outside a section, a library or a
// function listed twice. The message names the line.
class ExportListError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

ExportList ParseExportList(const std::string& text);

// ASCII letters in upper case: the form in which library names are compared.
std::string UpperCase(std::string text);
