// Which of a program's imports some Windows it runs on would not give it: the
// loader refuses to start a program that imports a function the system lacks.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "ExportList.h"
#include "PeImage.h"

struct TargetSystems {
    std::string name;  // "Windows 98 and Me"
    const ExportList* exports;
};

// One line per import that one of the systems does not list, naming the program,
// the library and the function. Imports by ordinal are never listed: a system
// library's numbers change between versions. Libraries that come with the
// product rather than with Windows (upper-case names) are not checked.
std::vector<std::string> UnlistedImports(const std::string& program, const PeImage& image,
                                         const std::vector<TargetSystems>& systems,
                                         const std::set<std::string>& productLibraries);
