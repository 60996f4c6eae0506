/*
 * Says in words why a shared library cannot be loaded, with an empty string meaning that no reason
 * was found. WhyNotLoadable goes from the path to the file type, then the ELF identification, and
 * last to CheckExtents, which walks the program and section tables. The order matters: the class
 * must match this process before the header may be read as an OwnEhdr. LoadFailureWords runs these
 * checks first and turns to the loader's error number only when they find nothing.
 */
#include "util/LibraryCheck.h"

#include <elf.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>

#include "util/FileExtent.h"

namespace varnel {

namespace {

const char *MachineName(unsigned nMachine, unsigned nClass) {
  switch (nMachine) {
    case EM_386: return "32-bit x86";
    case EM_X86_64: return "64-bit x86-64";
    case EM_ARM: return "32-bit ARM";
    case EM_AARCH64: return "64-bit ARM";
    default: return nClass == ELFCLASS32 ? "another 32-bit machine" : "another 64-bit machine";
  }
}

#if defined(__x86_64__)
constexpr unsigned kOwnMachine = EM_X86_64;
#elif defined(__i386__)
constexpr unsigned kOwnMachine = EM_386;
#elif defined(__aarch64__)
constexpr unsigned kOwnMachine = EM_AARCH64;
#else
constexpr unsigned kOwnMachine = EM_NONE;
#endif
constexpr unsigned kOwnClass = sizeof(void *) == 8 ? ELFCLASS64 : ELFCLASS32;

// The header and table types of this process's own class.
typedef ElfW(Ehdr) OwnEhdr;
typedef ElfW(Phdr) OwnPhdr;
typedef ElfW(Shdr) OwnShdr;

// Every segment and every section the loader or a reader may map lies within
// the file: a library cut short would otherwise fault inside the loader when
// it touches a mapped page past the end of the file.
std::string CheckExtents(FileExtent &file, const OwnEhdr &ehdr) {
  if (ehdr.e_phnum == 0) return "not a shared library (no program headers)";
  // The loop below steps by sizeof(OwnPhdr), so a table with another entry size would be read at
  // the wrong offsets.
  if (ehdr.e_phentsize != sizeof(OwnPhdr)) return "not a shared library (bad program header size)";
  std::string strWhy = file.Check("its program headers end", ehdr.e_phoff, ehdr.e_phnum, sizeof(OwnPhdr));
  if (!strWhy.empty()) return strWhy;
  bool bLoadable = false;
  for (unsigned i = 0; i < ehdr.e_phnum; ++i) {
    OwnPhdr phdr;
    if (!file.Read(ehdr.e_phoff + uint64_t(i) * sizeof phdr, phdr)) return file.Damaged("unreadable program headers");
    // The other fields of an unused entry have no meaning, so they are not checked.
    if (phdr.p_type == PT_NULL) continue;
    if (phdr.p_type == PT_LOAD) {
      bLoadable = true;
      // The reverse is normal: the extra memory is zero-filled data that takes no room in the
      // file.
      if (phdr.p_filesz > phdr.p_memsz) return file.Damaged("a segment larger in the file than in memory");
    }
    // An offset of 4096 with 512 bytes in the file needs a file of at least 4608 bytes.
    strWhy = file.Check("segment " + std::to_string(i) + " ends", phdr.p_offset, 1, phdr.p_filesz);
    if (!strWhy.empty()) return strWhy;
  }
  if (!bLoadable) return "not a shared library (nothing to load)";
  // Section headers are optional in a loadable library, so having none is no error.
  if (ehdr.e_shoff == 0) return "";
  if (ehdr.e_shentsize != sizeof(OwnShdr)) return file.Damaged("bad section header size");
  // More sections than the header's field holds: the count is the first
  // section header's size.
  uint64_t nSections = ehdr.e_shnum;
  // The first header is checked and read by itself, because the size of the whole table is not
  // known until its sh_size has been seen.
  if (nSections == 0) {
    OwnShdr first;
    strWhy = file.Check("its section headers end", ehdr.e_shoff, 1, sizeof first);
    if (!strWhy.empty()) return strWhy;
    if (!file.Read(ehdr.e_shoff, first)) return file.Damaged("unreadable section headers");
    nSections = first.sh_size;
  }
  strWhy = file.Check("its section headers end", ehdr.e_shoff, nSections, sizeof(OwnShdr));
  if (!strWhy.empty()) return strWhy;
  for (uint64_t i = 0; i < nSections; ++i) {
    OwnShdr shdr;
    if (!file.Read(ehdr.e_shoff + i * sizeof shdr, shdr)) return file.Damaged("unreadable section headers");
    // A NOBITS section such as .bss has a size but no bytes in the file, so checking its extent
    // could refuse a good library.
    if (shdr.sh_type == SHT_NOBITS || shdr.sh_type == SHT_NULL) continue;
    strWhy = file.Check("section " + std::to_string(i) + " ends", shdr.sh_offset, 1, shdr.sh_size);
    if (!strWhy.empty()) return strWhy;
  }
  return "";
}

}  // namespace

std::string WhyNotLoadable(const std::string &strPath) {
  struct stat st = {};
  if (stat(strPath.c_str(), &st) != 0) {
    // For stat this means a folder on the way cannot be searched; an unreadable file is caught by
    // access below.
    if (errno == EACCES) return "permission denied";
    return errno == ENOTDIR ? "a part of the path is not a folder" : "no such file";
  }
  if (S_ISDIR(st.st_mode)) return "it is a directory";
  if (access(strPath.c_str(), R_OK) != 0) return "permission denied";
  if (!S_ISREG(st.st_mode)) return "not a shared library (not a regular file)";
  if (st.st_size == 0) return "an empty file, not a shared library";
  std::ifstream in(strPath, std::ios::binary);
  FileExtent file(in, static_cast<uint64_t>(st.st_size), "shared library");
  unsigned char header[sizeof(OwnEhdr)] = {};
  in.read(reinterpret_cast<char *>(header), sizeof header);
  const std::streamsize nRead = in.gcount();
  if (nRead >= 2 && header[0] == 'M' && header[1] == 'Z') return "a Windows DLL, not a shared library for this system";
  // Twenty bytes reach just past e_machine, so even a file cut off inside its header can still be
  // told apart by type and architecture.
  if (nRead < 20 || std::memcmp(header, ELFMAG, SELFMAG) != 0) return "not a shared library";
  const unsigned nClass = header[EI_CLASS];
  // e_type and e_machine follow the 16-byte identification, little-endian
  // on every machine named here.
  const unsigned nType = header[16] | (header[17] << 8);
  // Bytes 0x3E 0x00 give 62, which is EM_X86_64.
  const unsigned nMachine = header[18] | (header[19] << 8);
  // Position-independent executables are also ET_DYN and pass this test, which is why error 193
  // below still mentions an executable.
  if (nType != ET_DYN) return "not a shared library";
  // The machine alone is not enough: x32 libraries carry EM_X86_64 with the 32-bit class.
  if (nMachine != kOwnMachine || nClass != kOwnClass) {
    return std::string("wrong architecture (built for ") + MachineName(nMachine, nClass) + ", this varnel is " +
           MachineName(kOwnMachine, kOwnClass) + ")";
  }
  // Left until now so that a truncated file for another machine is reported as the wrong
  // architecture first.
  if (nRead < static_cast<std::streamsize>(sizeof header))
    return file.Check("its ELF header ends", 0, 1, sizeof header);
  if (header[EI_DATA] != ELFDATA2LSB || header[EI_VERSION] != EV_CURRENT) return "not a shared library";
  // Copied out because the byte array need not be aligned for an OwnEhdr.
  OwnEhdr ehdr;
  std::memcpy(&ehdr, header, sizeof ehdr);
  return CheckExtents(file, ehdr);
}

std::string LoadFailureWords(const std::string &strPath, unsigned long nError) {
  const std::string strWhy = WhyNotLoadable(strPath);
  if (!strWhy.empty()) return strWhy;
  switch (nError) {
    case 126: return "a library it needs is missing";                   // ERROR_MOD_NOT_FOUND
    case 193: return "not a loadable shared library (an executable?)";  // ERROR_BAD_EXE_FORMAT
    case 5: return "permission denied";                                 // ERROR_ACCESS_DENIED
    default: return "the loader refused it (error " + std::to_string(nError) + ")";
  }
}

}  // namespace varnel
