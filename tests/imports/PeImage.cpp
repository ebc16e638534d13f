/*
 * Reads a PE file from memory. It checks the MZ and PE signatures, reads the COFF and optional
 * headers, builds the section table, finds the import directory, then walks its descriptors and
 * each library's thunk table. ImageBytes bounds-checks every fixed-width read against the file.
 * Locate turns an RVA into a file offset plus the end of its section's stored data, and that end
 * limits each string read. Every error is a PeFormatError that names what was being read.
 */
#include "PeImage.h"

#include <algorithm>
#include <cstdio>

namespace {

// Optional-header magic values for PE32 and for PE32+.
constexpr std::uint16_t kPe32Magic = 0x10B;
constexpr std::uint16_t kPe32PlusMagic = 0x20B;
// Index of the import table among the data directories, each 8 bytes.
constexpr std::uint32_t kImportDirectory = 1;
constexpr size_t kSectionHeaderSize = 40;
constexpr size_t kImportDescriptorSize = 20;

std::string Hex(std::uint64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%llX", static_cast<unsigned long long>(value));
    return text;
}

// Filled from section-header offsets 12, 8, 16 and 20, in that order, by ReadPeImage.
struct Section {
    std::uint32_t virtualAddress;
    std::uint32_t virtualSize;
    std::uint32_t rawSize;
    std::uint32_t rawOffset;
};

// Little-endian reads that refuse to go past the end of the file.
class ImageBytes {
public:
    explicit ImageBytes(const std::vector<unsigned char>& bytes) : bytes_(bytes) {}

    std::uint64_t Read(size_t offset, size_t width, const char* what) const {
        // The offset is checked first, so bytes_.size() - offset cannot underflow.
        if (offset > bytes_.size() || bytes_.size() - offset < width) {
            throw PeFormatError(std::string(what) + " at " + Hex(offset) + " lies past the end of the file");
        }
        std::uint64_t value = 0;
        // Builds the value from the highest byte down, so it reads as little-endian; bytes 4D 5A
        // give 0x5A4D.
        for (size_t i = width; i-- > 0;) value = value << 8 | bytes_[offset + i];
        return value;
    }
    std::uint16_t U16(size_t offset, const char* what) const {
        return static_cast<std::uint16_t>(Read(offset, 2, what));
    }
    std::uint32_t U32(size_t offset, const char* what) const {
        return static_cast<std::uint32_t>(Read(offset, 4, what));
    }

    // Stops at limit or at the end of the file, whichever comes first; running out before a NUL
    // throws.
    std::string Text(size_t offset, size_t limit, const char* what) const {
        std::string text;
        for (size_t i = offset; i < limit && i < bytes_.size(); ++i) {
            if (bytes_[i] == 0) return text;
            text += static_cast<char>(bytes_[i]);
        }
        throw PeFormatError(std::string(what) + " at " + Hex(offset) + " is not terminated");
    }

private:
    // Held by reference, so an ImageBytes must not outlive the vector it reads.
    const std::vector<unsigned char>& bytes_;
};

// Where a relative virtual address lies in the file, and where its section's data ends.
struct FilePlace {
    size_t offset;
    size_t end;
};

// Returns the first section that holds rva. For example, with virtualAddress 0x1000, virtualSize
// 0x80, rawSize 0x200 and rawOffset 0x400, rva 0x1010 gives offset 0x410 and end 0x480.
FilePlace Locate(const std::vector<Section>& sections, std::uint32_t rva, const char* what) {
    for (const Section& section : sections) {
        if (rva < section.virtualAddress) continue;
        // Old linkers leave the virtual size 0; only the part stored in the file can be read.
        const std::uint32_t size = std::min(section.virtualSize ? section.virtualSize : section.rawSize,
                                            section.rawSize);
        const std::uint32_t into = rva - section.virtualAddress;
        if (into < size) return {size_t{section.rawOffset} + into, size_t{section.rawOffset} + size};
    }
    throw PeFormatError(std::string(what) + " at RVA " + Hex(rva) + " lies in no section's file data");
}

// Reads entries 4 or 8 bytes wide until a zero entry. When the top bit is set, the low 16 bits are
// an ordinal. Otherwise the entry is the RVA of a hint/name entry, whose name is read up to the
// end of its section's data.
std::vector<ImportedFunction> ReadThunks(const ImageBytes& image, const std::vector<Section>& sections,
                                         std::uint32_t thunkRva, bool wide) {
    const size_t width = wide ? 8 : 4;
    const std::uint64_t byOrdinal = wide ? 0x8000000000000000ull : 0x80000000ull;
    std::vector<ImportedFunction> functions;
    const FilePlace table = Locate(sections, thunkRva, "an import lookup table");
    for (size_t offset = table.offset;; offset += width) {
        const std::uint64_t thunk = image.Read(offset, width, "an import lookup entry");
        if (thunk == 0) break;
        if (thunk & byOrdinal) {
            functions.push_back({"", static_cast<std::uint16_t>(thunk & 0xFFFF)});
            continue;
        }
        // A two-byte hint, then the name.
        const FilePlace hintName = Locate(sections, static_cast<std::uint32_t>(thunk), "an imported name");
        functions.push_back({image.Text(hintName.offset + 2, hintName.end, "an imported name"), std::nullopt});
    }
    return functions;
}

}  // namespace

PeImage ReadPeImage(const std::vector<unsigned char>& bytes) {
    const ImageBytes image(bytes);
    if (image.U16(0, "the MZ signature") != 0x5A4D) throw PeFormatError("no MZ signature: not a program");
    // Offset 0x3C of the DOS header holds the file offset of the PE signature.
    const size_t pe = image.U32(0x3C, "the PE header's offset");
    if (image.U32(pe, "the PE signature") != 0x00004550) throw PeFormatError("no PE signature at " + Hex(pe));

    PeImage result;
    // The COFF header follows the 4-byte signature: machine at 0, section count at 2,
    // optional-header size at 16.
    const size_t coff = pe + 4;
    result.machine = image.U16(coff, "the machine");
    const std::uint16_t sectionCount = image.U16(coff + 2, "the section count");
    const std::uint16_t optionalSize = image.U16(coff + 16, "the optional header's size");

    // The optional header follows the 20-byte COFF header. The subsystem version sits at 48 and 50
    // in both formats.
    const size_t optional = coff + 20;
    const std::uint16_t magic = image.U16(optional, "the optional header's magic");
    if (magic != kPe32Magic && magic != kPe32PlusMagic) throw PeFormatError("unknown optional header " + Hex(magic));
    const bool wide = magic == kPe32PlusMagic;
    result.majorSubsystemVersion = image.U16(optional + 48, "the subsystem version");
    result.minorSubsystemVersion = image.U16(optional + 50, "the subsystem version");
    // PE32+ has wider fields before the directory count, which puts it 16 bytes later: 108 instead
    // of 92.
    const std::uint32_t directoryCount = image.U32(optional + (wide ? 108 : 92), "the data directory count");
    const size_t directories = optional + (wide ? 112 : 96);

    std::vector<Section> sections;
    // The section table starts where the optional header's declared size ends, not at a fixed
    // offset.
    const size_t sectionTable = optional + optionalSize;
    for (size_t i = 0; i < sectionCount; ++i) {
        const size_t header = sectionTable + i * kSectionHeaderSize;
        const Section section{image.U32(header + 12, "a section header"), image.U32(header + 8, "a section header"),
                              image.U32(header + 16, "a section header"), image.U32(header + 20, "a section header")};
        // Because every section is checked here, each FilePlace end that Locate returns lies
        // within the file.
        if (size_t{section.rawOffset} + section.rawSize > bytes.size()) {
            throw PeFormatError("section " + std::to_string(i + 1) + "'s data lies past the end of the file");
        }
        sections.push_back(section);
    }

    // With 1 or fewer directories, there is no import entry.
    if (directoryCount <= kImportDirectory) return result;
    const std::uint32_t importRva = image.U32(directories + kImportDirectory * 8, "the import directory");
    if (importRva == 0) return result;

    const FilePlace descriptors = Locate(sections, importRva, "the import directory");
    for (size_t offset = descriptors.offset;; offset += kImportDescriptorSize) {
        // Descriptor fields: lookup table RVA at 0, name RVA at 12, address table RVA at 16; an
        // all-zero descriptor ends the list.
        const std::uint32_t lookupRva = image.U32(offset, "an import descriptor");
        const std::uint32_t nameRva = image.U32(offset + 12, "an import descriptor");
        const std::uint32_t addressRva = image.U32(offset + 16, "an import descriptor");
        if (lookupRva == 0 && nameRva == 0 && addressRva == 0) break;
        const FilePlace name = Locate(sections, nameRva, "an imported library's name");
        // Some linkers leave the lookup table out; the address table holds the same until bound.
        result.imports.push_back({image.Text(name.offset, name.end, "an imported library's name"),
                                  ReadThunks(image, sections, lookupRva ? lookupRva : addressRva, wide)});
    }
    return result;
}
