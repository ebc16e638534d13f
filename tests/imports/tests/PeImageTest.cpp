// The import-table reader on images made in memory, and on this test program itself.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <iterator>

#include "PeFixture.h"
#include "PeImage.h"

namespace {

// "KERNEL32.dll: GetVersion LoadLibraryA #17" for each library.
std::vector<std::string> Describe(const PeImage& image) {
    // Ordinals are written as "#n", the same notation the fixture takes, so expectations mirror
    // the fixture input.
    std::vector<std::string> lines;
    for (const ImportedLibrary& library : image.imports) {
        std::string line = library.name + ":";
        for (const ImportedFunction& function : library.functions) {
            line += function.ordinal ? " #" + std::to_string(*function.ordinal) : " " + function.name;
        }
        lines.push_back(line);
    }
    return lines;
}

// COMCTL32 mixes an ordinal with a named import, so a single thunk table exercises both kinds of
// entry.
const std::vector<FixtureLibrary> kTwoLibraries = {{"KERNEL32.dll", {"GetVersion", "LoadLibraryA"}},
                                                   {"COMCTL32.dll", {"#17", "PropertySheetA"}}};

struct LayoutCase {
    const char* name;
    FixtureLayout layout;
    std::uint16_t machine;
};

class PeImageLayouts : public testing::TestWithParam<LayoutCase> {};

// Every layout must give the same Describe output, so 8-byte thunks and the address-table fallback
// have to read the same as the plain PE32 case.
TEST_P(PeImageLayouts, ReadsNamesOrdinalsAndSubsystemVersion) {
    const PeImage image = ReadPeImage(BuildPeFixture(kTwoLibraries, GetParam().layout));
    EXPECT_EQ(image.machine, GetParam().machine);
    EXPECT_EQ(image.majorSubsystemVersion, GetParam().layout.majorSubsystemVersion);
    EXPECT_EQ(image.minorSubsystemVersion, GetParam().layout.minorSubsystemVersion);
    EXPECT_EQ(Describe(image),
              (std::vector<std::string>{"KERNEL32.dll: GetVersion LoadLibraryA", "COMCTL32.dll: #17 PropertySheetA"}));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, PeImageLayouts,
    testing::Values(LayoutCase{"Pe32", {false, true, 4, 0}, 0x14C}, LayoutCase{"Pe32Plus", {true, true, 5, 2}, 0x8664},
                    LayoutCase{"Pe32AddressTableOnly", {false, false, 4, 10}, 0x14C},
                    LayoutCase{"Pe32PlusAddressTableOnly", {true, false, 6, 0}, 0x8664}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST(PeImage, ImageWithoutImportsHasNone) {
    // With an empty list, the fixture leaves the import RVA at 0.
    EXPECT_TRUE(ReadPeImage(BuildPeFixture({})).imports.empty());
}

struct SpoiledCase {
    const char* name;
    void (*spoil)(std::vector<unsigned char>& bytes);
    const char* message;
};

class SpoiledImages : public testing::TestWithParam<SpoiledCase> {};

TEST_P(SpoiledImages, AreRefusedSayingWhy) {
    std::vector<unsigned char> bytes = BuildPeFixture(kTwoLibraries);
    GetParam().spoil(bytes);
    try {
        ReadPeImage(bytes);
        ADD_FAILURE() << "read without complaint";
    } catch (const PeFormatError& error) {
        // Matched by substring, because the full messages include hex offsets.
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Spoiled, SpoiledImages,
    testing::Values(
        SpoiledCase{"NoMzSignature", [](std::vector<unsigned char>& b) { b[0] = 'X'; }, "no MZ signature"},
        SpoiledCase{"NoPeSignature", [](std::vector<unsigned char>& b) { b[0x41] = 'X'; }, "no PE signature"},
        SpoiledCase{"CutInTheHeaders", [](std::vector<unsigned char>& b) { b.resize(0x70); }, "past the end"},
        SpoiledCase{"ImportsOutsideEverySection",
                    [](std::vector<unsigned char>& b) { b[kFixtureImportDirectoryEntry + 1] = 0x90; },
                    "lies in no section"},
        SpoiledCase{"NamesCutOff",
                    [](std::vector<unsigned char>& b) {
                        // Everything after the first library's tables is gone: its names point past the file.
                        b.resize(kFixtureSectionData + 3 * 20 + 3 * 4 * 2);
                    },
                    "past the end"},
        SpoiledCase{"UnterminatedLibraryName",
                    [](std::vector<unsigned char>& b) {
                        // The last thing in the section is the second library's name: run it to the end.
                        const size_t size = b.size();
                        while (b.back() == 0) b.pop_back();
                        // Popping the zeros removes the padding and the name's own NUL; the 'x'
                        // fill then runs the name up to the end of the section's data, which Text
                        // treats as unterminated.
                        b.resize(size, 'x');
                    },
                    "not terminated"}),
    [](const testing::TestParamInfo<SpoiledCase>& info) { return std::string(info.param.name); });

// A real linker's output: this program imports GetModuleFileNameA, which it calls here.
TEST(PeImage, ReadsThisTestProgram) {
    char path[MAX_PATH] = "";
    // ASSERT stops the test here if the path cannot be obtained, rather than reading an empty
    // file.
    ASSERT_GT(GetModuleFileNameA(nullptr, path, MAX_PATH), 0u);
    std::ifstream file(path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const PeImage image = ReadPeImage(bytes);
    // The expected machine follows the pointer width of this build.
    EXPECT_EQ(image.machine, sizeof(void*) == 8 ? 0x8664 : 0x14C);
    bool found = false;
    for (const ImportedLibrary& library : image.imports) {
        for (const ImportedFunction& function : library.functions) {
            // Compared without regard to case, because the reader keeps the image's own spelling
            // of the library name.
            const bool kernel32 = lstrcmpiA(library.name.c_str(), "kernel32.dll") == 0;
            found = found || (kernel32 && function.name == "GetModuleFileNameA");
        }
    }
    EXPECT_TRUE(found) << testing::PrintToString(Describe(image));
}

}  // namespace
