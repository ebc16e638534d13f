// The 32-bit programs, the deliverable, as the loader of each Windows they are for
// sees them: every imported function must be on the reviewed list of what those
// systems export, and the subsystem version must stay 4.0 (Windows 9x and NT 4.0
// refuse a program that asks for a later one). Reads the 32-bit build's files.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>

#include "ExportList.h"
#include "ImportCheck.h"
#include "PeImage.h"

namespace {

// Set by CMake, as paths that Windows programs understand.
const std::string kProgramFolder = ZW_I686_BIN_DIR;
const std::string kListFolder = ZW_EXPORT_LISTS_DIR;

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

ExportList LoadList(const std::string& name) {
    const std::optional<std::string> text = ReadWholeFile(kListFolder + "/" + name);
    if (!text) throw ExportListError("cannot read " + kListFolder + "/" + name);
    return ParseExportList(*text);
}

const TargetSystems& Windows98AndMe() {
    static const ExportList list = LoadList("win98-me.txt");
    static const TargetSystems systems{"Windows 98 and Me", &list};
    return systems;
}

const TargetSystems& WindowsNt40() {
    static const ExportList list = LoadList("nt40.txt");
    static const TargetSystems systems{"NT 4.0", &list};
    return systems;
}

// The vendor's wireless library comes with the adapter's driver, not with Windows.
const std::set<std::string> kProductLibraries = {"TARNUAPI.DLL"};

struct Program {
    const char* file;
    bool runsOnNt40;  // besides Windows 98, Me, 2000 and XP
};

void PrintTo(const Program& program, std::ostream* out) { *out << program.file; }

class ProgramImage : public testing::TestWithParam<Program> {
protected:
    // Null, after a failure that says so, when the 32-bit build has no such file.
    std::optional<PeImage> Read() const {
        const std::string path = kProgramFolder + "/" + GetParam().file;
        const std::optional<std::string> bytes = ReadWholeFile(path);
        if (!bytes) {
            ADD_FAILURE() << "cannot read " << path
                          << ": the 32-bit build is missing. Build it first (`make test` builds both trees).";
            return std::nullopt;
        }
        return ReadPeImage(std::vector<unsigned char>(bytes->begin(), bytes->end()));
    }
};

TEST_P(ProgramImage, ImportsOnlyWhatItsSystemsExport) {
    const std::optional<PeImage> image = Read();
    if (!image) return;
    std::vector<TargetSystems> systems = {Windows98AndMe()};
    if (GetParam().runsOnNt40) systems.push_back(WindowsNt40());
    for (const std::string& unlisted : UnlistedImports(GetParam().file, *image, systems, kProductLibraries)) {
        ADD_FAILURE() << unlisted;
    }
}

TEST_P(ProgramImage, Is32BitWithSubsystemVersion40) {
    const std::optional<PeImage> image = Read();
    if (!image) return;
    EXPECT_EQ(image->machine, 0x14C) << "not a 32-bit x86 program";
    EXPECT_EQ(image->majorSubsystemVersion, 4) << "subsystem version " << image->majorSubsystemVersion << "."
                                                << image->minorSubsystemVersion;
    EXPECT_EQ(image->minorSubsystemVersion, 0) << "subsystem version " << image->majorSubsystemVersion << "."
                                                << image->minorSubsystemVersion;
}

INSTANTIATE_TEST_SUITE_P(Deliverable, ProgramImage,
                         testing::Values(Program{"TARNUCFG.exe", false}, Program{"TARNUEUI.dll", false},
                                         Program{"Lintora.exe", false}, Program{"PELK.exe", false},
                                         Program{"Brisvane.exe", false}, Program{"ZarvoUninstall.exe", true}),
                         [](const testing::TestParamInfo<Program>& info) {
                             std::string name = info.param.file;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
