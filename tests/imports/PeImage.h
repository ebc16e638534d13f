// What the Windows loader checks of a program before it starts it: the functions
// it imports and the subsystem version it asks for. Plain C++ over the file's
// bytes (no Win32), for PE32 and PE32+ images.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct ImportedFunction {
    std::string name;                     // empty when imported by ordinal
    std::optional<std::uint16_t> ordinal; // set when imported by ordinal
};

struct ImportedLibrary {
    std::string name;  // as the image spells it ("KERNEL32.dll")
    std::vector<ImportedFunction> functions;
};

struct PeImage {
    std::uint16_t machine = 0;  // 0x14C for 32-bit x86, 0x8664 for x64
    std::uint16_t majorSubsystemVersion = 0;
    std::uint16_t minorSubsystemVersion = 0;
    std::vector<ImportedLibrary> imports;
};

// A file that is no PE image, or whose headers or import table point outside it.
class PeFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws PeFormatError, saying what is wrong.
PeImage ReadPeImage(const std::vector<unsigned char>& bytes);
