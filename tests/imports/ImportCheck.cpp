/*
 * Goes through every imported function of an image, skipping libraries in productLibraries. For
 * each function it records one message if the function is imported by ordinal, otherwise one
 * message for each system whose list lacks it. Messages come in image order: library, then
 * function, then systems in the order given.
 */
#include "ImportCheck.h"

std::vector<std::string> UnlistedImports(const std::string& program, const PeImage& image,
                                         const std::vector<TargetSystems>& systems,
                                         const std::set<std::string>& productLibraries) {
    std::vector<std::string> unlisted;
    for (const ImportedLibrary& library : image.imports) {
        // The set is searched with the upper-cased name, so it must hold upper-case names to
        // match.
        if (productLibraries.count(UpperCase(library.name))) continue;
        for (const ImportedFunction& function : library.functions) {
            const std::string what = program + ": " + library.name + " ";
            // An ordinal import gives a single message, however many systems are checked.
            if (function.ordinal) {
                unlisted.push_back(what + "ordinal " + std::to_string(*function.ordinal) +
                                   " is imported by number, which no list holds");
                continue;
            }
            for (const TargetSystems& system : systems) {
                if (!system.exports->Exports(library.name, function.name)) {
                    unlisted.push_back(what + function.name + " is not on the list of " + system.name);
                }
            }
        }
    }
    return unlisted;
}
