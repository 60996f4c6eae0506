// Reading one named section of an ELF file of this machine's class.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plat {

struct ElfSection {
  uint64_t addr = 0;    // virtual address (0 for a section that is not loaded)
  uint64_t offset = 0;  // file offset
  uint64_t size = 0;
};

// False when the file cannot be read, is not an ELF file of this class or
// has no such section (or one that does not fit in the file).
bool FindElfSection(const std::string &path, const char *name, ElfSection *out);
bool ReadElfSectionBytes(const std::string &path, const char *name, std::vector<uint8_t> *out);

}  // namespace plat
