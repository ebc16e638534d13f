/*
 * Builds a minimal PE image in memory. A DOS header points to a PE header at 0x40, followed by a
 * PE32 or PE32+ COFF and optional header, and one .idata section whose data starts at file offset
 * kFixtureSectionData and is loaded at RVA kSectionRva. ImportSection lays out the descriptors,
 * then for each library its lookup and address tables, its hint/name entries and its name, with
 * each RVA taken from the section start. BuildPeFixture writes the headers around that data and
 * pads it to a multiple of 0x200.
 */
#include "PeFixture.h"

namespace {

// An offset within the section data plus this value gives the RVA the reader will locate.
constexpr std::uint32_t kSectionRva = 0x1000;
constexpr size_t kPeHeader = 0x40;
// 0x40 + 4 + 20 = 0x58, which is the same base that kFixtureImportDirectoryEntry uses.
constexpr size_t kOptionalHeader = kPeHeader + 4 + 20;

// Writes little-endian, growing the vector with zeros as needed.
void Put(std::vector<unsigned char>& bytes, size_t offset, std::uint64_t value, size_t width) {
    if (bytes.size() < offset + width) bytes.resize(offset + width);
    for (size_t i = 0; i < width; ++i) bytes[offset + i] = static_cast<unsigned char>(value >> (8 * i));
}

void PutText(std::vector<unsigned char>& bytes, size_t offset, const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) Put(bytes, offset + i, static_cast<unsigned char>(text[i]), 1);
    Put(bytes, offset + text.size(), 0, 1);
}

// The import table as the section holds it, addressed from the section's start.
std::vector<unsigned char> ImportSection(const std::vector<FixtureLibrary>& libraries, const FixtureLayout& layout) {
    const size_t width = layout.pe32Plus ? 8 : 4;
    const std::uint64_t byOrdinal = layout.pe32Plus ? 0x8000000000000000ull : 0x80000000ull;
    // One 20-byte descriptor per library, plus an all-zero one that ends the list.
    std::vector<unsigned char> data((libraries.size() + 1) * 20, 0);
    for (size_t i = 0; i < libraries.size(); ++i) {
        const FixtureLibrary& library = libraries[i];
        // One entry per function plus a zero terminator; two functions in PE32 take 12 bytes per
        // table.
        const size_t tables = (library.functions.size() + 1) * width;
        const size_t lookup = data.size();
        const size_t address = lookup + tables;
        data.resize(address + tables, 0);
        for (size_t f = 0; f < library.functions.size(); ++f) {
            const std::string& function = library.functions[f];
            std::uint64_t thunk = 0;
            if (function.front() == '#') {
                // "#17" becomes byOrdinal | 17.
                thunk = byOrdinal | std::stoul(function.substr(1));
            } else {
                // The hint/name entry is appended right here, so its RVA is the current end of the
                // data.
                thunk = kSectionRva + data.size();
                Put(data, data.size(), 0, 2);  // hint
                PutText(data, data.size(), function);
            }
            // Without a lookup table, that area stays zero and the descriptor's lookup RVA is 0,
            // so the reader falls back to the address table.
            if (layout.lookupTable) Put(data, lookup + f * width, thunk, width);
            Put(data, address + f * width, thunk, width);
        }
        const size_t name = data.size();
        PutText(data, name, library.name);
        Put(data, i * 20, layout.lookupTable ? kSectionRva + lookup : 0, 4);
        Put(data, i * 20 + 12, kSectionRva + name, 4);
        Put(data, i * 20 + 16, kSectionRva + address, 4);
    }
    return data;
}

}  // namespace

std::vector<unsigned char> BuildPeFixture(const std::vector<FixtureLibrary>& libraries, const FixtureLayout& layout) {
    // Every header fits in the first 0x400 bytes, which are zero unless written.
    std::vector<unsigned char> bytes(kFixtureSectionData, 0);
    Put(bytes, 0, 0x5A4D, 2);
    Put(bytes, 0x3C, kPeHeader, 4);
    Put(bytes, kPeHeader, 0x00004550, 4);

    // The PE32+ optional header is 16 bytes longer than the PE32 one.
    const size_t optionalSize = layout.pe32Plus ? 240 : 224;
    Put(bytes, kPeHeader + 4, layout.pe32Plus ? 0x8664 : 0x14C, 2);
    Put(bytes, kPeHeader + 6, 1, 2);  // one section
    Put(bytes, kPeHeader + 20, optionalSize, 2);

    Put(bytes, kOptionalHeader, layout.pe32Plus ? 0x20B : 0x10B, 2);
    Put(bytes, kOptionalHeader + 48, layout.majorSubsystemVersion, 2);
    Put(bytes, kOptionalHeader + 50, layout.minorSubsystemVersion, 2);
    const size_t directories = kOptionalHeader + (layout.pe32Plus ? 112 : 96);
    // The data directory count, 16, sits in the 4 bytes just before the directories.
    Put(bytes, directories - 4, 16, 4);

    const std::vector<unsigned char> data = ImportSection(libraries, layout);
    // With no libraries, the import RVA stays 0 and the reader returns no imports, even though the
    // section still holds a zero descriptor.
    if (!libraries.empty()) {
        Put(bytes, directories + 8, kSectionRva, 4);
        Put(bytes, directories + 12, (libraries.size() + 1) * 20, 4);
    }
    const size_t section = kOptionalHeader + optionalSize;
    PutText(bytes, section, ".idata");
    // The virtual size is the exact data size; the raw size is rounded up, so 0x9C bytes give
    // 0x200.
    Put(bytes, section + 8, data.size(), 4);
    Put(bytes, section + 12, kSectionRva, 4);
    const size_t rawSize = (data.size() + 0x1FF) & ~size_t{0x1FF};
    Put(bytes, section + 16, rawSize, 4);
    Put(bytes, section + 20, kFixtureSectionData, 4);

    bytes.insert(bytes.end(), data.begin(), data.end());
    // Zero-fills up to the raw size, so the section's stored data ends exactly at the end of the
    // file.
    bytes.resize(kFixtureSectionData + rawSize, 0);
    return bytes;
}
