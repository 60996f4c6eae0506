#include "util/LibraryCheck.h"

#include <elf.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>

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

// A file of nFileSize bytes read at offsets; every extent is checked
// against the size before anything is read from it.
class ElfFile {
 public:
  ElfFile(std::ifstream &in, uint64_t nFileSize) : m_in(in), m_nFileSize(nFileSize) {}

  // Empty when the nCount entries of nEntrySize bytes at nOffset lie within
  // the file, else why not (pszWhatEnds: "its program headers end").
  std::string Extent(const char *pszWhatEnds, uint64_t nOffset, uint64_t nCount, uint64_t nEntrySize) const {
    // Sizes come from the file: the product may not fit 64 bits.
    const bool bOverflow = nEntrySize != 0 && nCount > UINT64_MAX / nEntrySize;
    const uint64_t nBytes = bOverflow ? UINT64_MAX : nCount * nEntrySize;
    if (!bOverflow && nOffset <= m_nFileSize && nBytes <= m_nFileSize - nOffset) return "";
    const std::string strEnd =
        bOverflow || nOffset > UINT64_MAX - nBytes ? "beyond any file" : "at byte " + std::to_string(nOffset + nBytes);
    return Damaged(std::string(pszWhatEnds) + " " + strEnd);
  }

  std::string Damaged(const std::string &strWhy) const {
    return "a damaged shared library (" + strWhy + ", past the end of its " + std::to_string(m_nFileSize) + " bytes)";
  }

  template <typename T>
  bool Read(uint64_t nOffset, T &value) {
    m_in.clear();
    m_in.seekg(static_cast<std::streamoff>(nOffset));
    m_in.read(reinterpret_cast<char *>(&value), sizeof value);
    return m_in.gcount() == static_cast<std::streamsize>(sizeof value);
  }

 private:
  std::ifstream &m_in;
  uint64_t m_nFileSize;
};

// Every segment and every section the loader or a reader may map lies within
// the file: a library cut short would otherwise fault inside the loader when
// it touches a mapped page past the end of the file.
std::string CheckExtents(ElfFile &file, const OwnEhdr &ehdr) {
  if (ehdr.e_phnum == 0) return "not a shared library (no program headers)";
  if (ehdr.e_phentsize != sizeof(OwnPhdr)) return "not a shared library (bad program header size)";
  std::string strWhy = file.Extent("its program headers end", ehdr.e_phoff, ehdr.e_phnum, sizeof(OwnPhdr));
  if (!strWhy.empty()) return strWhy;
  bool bLoadable = false;
  for (unsigned i = 0; i < ehdr.e_phnum; ++i) {
    OwnPhdr phdr;
    if (!file.Read(ehdr.e_phoff + uint64_t(i) * sizeof phdr, phdr)) return file.Damaged("unreadable program headers");
    if (phdr.p_type == PT_NULL) continue;
    if (phdr.p_type == PT_LOAD) {
      bLoadable = true;
      if (phdr.p_filesz > phdr.p_memsz) return "a damaged shared library (a segment larger in the file than in memory)";
    }
    strWhy = file.Extent(("segment " + std::to_string(i) + " ends").c_str(), phdr.p_offset, 1, phdr.p_filesz);
    if (!strWhy.empty()) return strWhy;
  }
  if (!bLoadable) return "not a shared library (nothing to load)";
  if (ehdr.e_shoff == 0) return "";
  if (ehdr.e_shentsize != sizeof(OwnShdr)) return "a damaged shared library (bad section header size)";
  // More sections than the header's field holds: the count is the first
  // section header's size.
  uint64_t nSections = ehdr.e_shnum;
  if (nSections == 0) {
    OwnShdr first;
    strWhy = file.Extent("its section headers end", ehdr.e_shoff, 1, sizeof first);
    if (!strWhy.empty()) return strWhy;
    if (!file.Read(ehdr.e_shoff, first)) return file.Damaged("unreadable section headers");
    nSections = first.sh_size;
  }
  strWhy = file.Extent("its section headers end", ehdr.e_shoff, nSections, sizeof(OwnShdr));
  if (!strWhy.empty()) return strWhy;
  for (uint64_t i = 0; i < nSections; ++i) {
    OwnShdr shdr;
    if (!file.Read(ehdr.e_shoff + i * sizeof shdr, shdr)) return file.Damaged("unreadable section headers");
    if (shdr.sh_type == SHT_NOBITS || shdr.sh_type == SHT_NULL) continue;
    strWhy = file.Extent(("section " + std::to_string(i) + " ends").c_str(), shdr.sh_offset, 1, shdr.sh_size);
    if (!strWhy.empty()) return strWhy;
  }
  return "";
}

}  // namespace

std::string WhyNotLoadable(const std::string &strPath) {
  struct stat st = {};
  if (stat(strPath.c_str(), &st) != 0) {
    if (errno == EACCES) return "permission denied";
    return errno == ENOTDIR ? "a part of the path is not a folder" : "no such file";
  }
  if (S_ISDIR(st.st_mode)) return "it is a directory";
  if (access(strPath.c_str(), R_OK) != 0) return "permission denied";
  if (!S_ISREG(st.st_mode)) return "not a shared library (not a regular file)";
  if (st.st_size == 0) return "an empty file, not a shared library";
  std::ifstream in(strPath, std::ios::binary);
  ElfFile file(in, static_cast<uint64_t>(st.st_size));
  unsigned char header[sizeof(OwnEhdr)] = {};
  in.read(reinterpret_cast<char *>(header), sizeof header);
  const std::streamsize nRead = in.gcount();
  if (nRead >= 2 && header[0] == 'M' && header[1] == 'Z') return "a Windows DLL, not a shared library for this system";
  if (nRead < 20 || std::memcmp(header, ELFMAG, SELFMAG) != 0) return "not a shared library";
  const unsigned nClass = header[EI_CLASS];
  // e_type and e_machine follow the 16-byte identification, little-endian
  // on every machine named here.
  const unsigned nType = header[16] | (header[17] << 8);
  const unsigned nMachine = header[18] | (header[19] << 8);
  if (nType != ET_DYN) return "not a shared library";
  if (nMachine != kOwnMachine || nClass != kOwnClass) {
    return std::string("wrong architecture (built for ") + MachineName(nMachine, nClass) + ", this varnel is " +
           MachineName(kOwnMachine, kOwnClass) + ")";
  }
  if (nRead < static_cast<std::streamsize>(sizeof header))
    return file.Extent("its ELF header ends", 0, 1, sizeof header);
  if (header[EI_DATA] != ELFDATA2LSB || header[EI_VERSION] != EV_CURRENT) return "not a shared library";
  OwnEhdr ehdr;
  std::memcpy(&ehdr, header, sizeof ehdr);
  return CheckExtents(file, ehdr);
}

// The file check goes first because its reasons are more specific than a loader code: a library
// for another machine is named as such, whatever nError says.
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
