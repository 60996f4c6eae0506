/*
 * Finds a section by name by going from the ELF header to the section table, then to the table of
 * section names, and checks each range against the file's size before reading it.
 * ReadElfSectionBytes builds on that lookup and then opens the file again for the bytes.
 */
#include "internal/elf_section.h"

#include <link.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace plat {
namespace {

struct FileCloser {
  void operator()(FILE *f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// A short read counts as failure, so buf is complete whenever this returns true.
bool ReadAt(FILE *f, uint64_t offset, void *buf, size_t size) {
  if (std::fseek(f, static_cast<long>(offset), SEEK_SET) != 0) return false;
  return std::fread(buf, 1, size, f) == size;
}

// Gives 0 on failure, which makes the section table's range check in FindElfSection fail.
uint64_t FileSize(FILE *f) {
  if (std::fseek(f, 0, SEEK_END) != 0) return 0;
  const long n = std::ftell(f);
  return n < 0 ? 0 : static_cast<uint64_t>(n);
}

}  // namespace

bool FindElfSection(const std::string &path, const char *name, ElfSection *out) {
  File f(std::fopen(path.c_str(), "rb"));
  if (!f) return false;
  const uint64_t fileSize = FileSize(f.get());
  ElfW(Ehdr) eh;
  if (!ReadAt(f.get(), 0, &eh, sizeof eh)) return false;
  if (std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0) return false;
#if defined(__LP64__)
  if (eh.e_ident[EI_CLASS] != ELFCLASS64) return false;
#else
  if (eh.e_ident[EI_CLASS] != ELFCLASS32) return false;
#endif
  if (eh.e_shentsize != sizeof(ElfW(Shdr)) || eh.e_shnum == 0 || eh.e_shstrndx >= eh.e_shnum) return false;
  const uint64_t tableSize = static_cast<uint64_t>(eh.e_shnum) * sizeof(ElfW(Shdr));
  // Subtracting from fileSize, after the offset is known not to exceed it, avoids the overflow
  // that offset plus size could have.
  if (eh.e_shoff > fileSize || tableSize > fileSize - eh.e_shoff) return false;
  std::unique_ptr<ElfW(Shdr)[]> sh(new ElfW(Shdr)[eh.e_shnum]);
  if (!ReadAt(f.get(), eh.e_shoff, sh.get(), tableSize)) return false;
  const ElfW(Shdr) &strtab = sh[eh.e_shstrndx];
  if (strtab.sh_offset > fileSize || strtab.sh_size > fileSize - strtab.sh_offset) return false;
  std::string names(strtab.sh_size, '\0');
  if (!ReadAt(f.get(), strtab.sh_offset, &names[0], names.size())) return false;
  for (unsigned i = 0; i < eh.e_shnum; ++i) {
    // The offset must lie inside names; the string's own terminator then stops strcmp even if the
    // table lacks one.
    if (sh[i].sh_name >= names.size()) continue;
    if (std::strcmp(names.c_str() + sh[i].sh_name, name) != 0) continue;
    // Such a section, like .bss, takes no bytes in the file, so there is nothing to read.
    if (sh[i].sh_type == SHT_NOBITS) return false;
    if (sh[i].sh_offset > fileSize || sh[i].sh_size > fileSize - sh[i].sh_offset) return false;
    out->addr = sh[i].sh_addr;
    out->offset = sh[i].sh_offset;
    out->size = sh[i].sh_size;
    return true;
  }
  return false;
}

bool ReadElfSectionBytes(const std::string &path, const char *name, std::vector<uint8_t> *out) {
  ElfSection sec;
  if (!FindElfSection(path, name, &sec)) return false;
  File f(std::fopen(path.c_str(), "rb"));
  if (!f) return false;
  out->resize(static_cast<size_t>(sec.size));
  // An empty section is a success with an empty vector.
  return sec.size == 0 || ReadAt(f.get(), sec.offset, out->data(), out->size());
}

}  // namespace plat
