// Small PE images made in memory for the reader's tests: one section holding the
// import table, laid out the way linkers do it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct FixtureLibrary {
    std::string name;
    std::vector<std::string> functions;  // "#17" imports ordinal 17
};

struct FixtureLayout {
    bool pe32Plus = false;
    bool lookupTable = true;  // false: only the address table, as some linkers leave it
    std::uint16_t majorSubsystemVersion = 4;
    std::uint16_t minorSubsystemVersion = 0;
};

std::vector<unsigned char> BuildPeFixture(const std::vector<FixtureLibrary>& libraries,
                                          const FixtureLayout& layout = {});

// Where the fixture keeps things, for tests that spoil them.
constexpr size_t kFixtureImportDirectoryEntry = 0x58 + 96 + 8;  // a PE32 fixture's import RVA
constexpr size_t kFixtureSectionData = 0x400;
