/*
 * Puts into words why a library failed to load. LoadFailureWords first has WhyNotLoadable examine
 * the path and the file's ELF header, and turns to the loader's error number only when that finds
 * nothing.
 */
#include "util/LibraryCheck.h"

#include <elf.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

}  // namespace

// Returns the first obstacle found, or an empty string when these checks find none; that does not
// promise the load will succeed, as dependencies are not examined.
std::string WhyNotLoadable(const std::string &strPath) {
  struct stat st = {};
  if (stat(strPath.c_str(), &st) != 0) {
    if (errno == EACCES) return "permission denied";
    return errno == ENOTDIR ? "a part of the path is not a folder" : "no such file";
  }
  if (S_ISDIR(st.st_mode)) return "it is a directory";
  if (access(strPath.c_str(), R_OK) != 0) return "permission denied";
  unsigned char header[64] = {};
  std::ifstream in(strPath, std::ios::binary);
  in.read(reinterpret_cast<char *>(header), sizeof header);
  const std::streamsize nRead = in.gcount();
  // Tested before the ELF length check, so even a two-byte file starting with MZ gets this answer.
  if (nRead >= 2 && header[0] == 'M' && header[1] == 'Z') return "a Windows DLL, not a shared library for this system";
  // Twenty bytes are needed because e_machine, the last field read, ends at byte 19.
  if (nRead < 20 || std::memcmp(header, ELFMAG, SELFMAG) != 0) return "not a shared library";
  const unsigned nClass = header[EI_CLASS];
  // e_type and e_machine follow the 16-byte identification, little-endian
  // on every machine named here.
  const unsigned nType = header[16] | (header[17] << 8);
  const unsigned nMachine = header[18] | (header[19] << 8);
  // Position-independent executables are ET_DYN too, so they get past this test.
  if (nType != ET_DYN) return "not a shared library";
  if (nMachine != kOwnMachine || nClass != kOwnClass) {
    return std::string("wrong architecture (built for ") + MachineName(nMachine, nClass) + ", this varnel is " +
           MachineName(kOwnMachine, kOwnClass) + ")";
  }
  return "";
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
