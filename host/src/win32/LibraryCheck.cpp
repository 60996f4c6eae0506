// Why a file cannot be loaded as a plug-in, on Windows: its attributes and
// its PE header, read before the loader's own error is put in words.
#include "util/LibraryCheck.h"

#include <windows.h>

#include <cstring>
#include <fstream>

namespace varnel {

namespace {

const char *MachineName(unsigned nMachine) {
  switch (nMachine) {
    case IMAGE_FILE_MACHINE_I386: return "32-bit x86";
    case IMAGE_FILE_MACHINE_AMD64: return "64-bit x86-64";
    case 0x01c4: return "32-bit ARM";  // IMAGE_FILE_MACHINE_ARMNT
    case 0xaa64: return "64-bit ARM";  // IMAGE_FILE_MACHINE_ARM64
    default: return "another machine";
  }
}

// Joins two bytes, low one first: 4C 01 gives 0x4C | 0x0100 = 0x014C, the I386 machine number.
unsigned Word(const unsigned char *p) { return p[0] | (p[1] << 8); }

}  // namespace

// The tests run from coarse to fine and the first that fails names the reason. An empty result
// speaks only for the attributes and headers: a library the DLL depends on may still be missing.
std::string WhyNotLoadable(const std::string &strPath) {
  const DWORD dwAttributes = GetFileAttributesA(strPath.c_str());
  if (dwAttributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD dwError = GetLastError();
    if (dwError == ERROR_ACCESS_DENIED) return "permission denied";
    return dwError == ERROR_PATH_NOT_FOUND ? "a part of the path is not a folder" : "no such file";
  }
  if ((dwAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return "it is a directory";
  std::ifstream in(strPath, std::ios::binary);
  if (!in) return "permission denied";
  unsigned char header[64] = {};
  in.read(reinterpret_cast<char *>(header), sizeof header);
  // Four bytes are enough for this test, so it comes before the one that needs all 64. The literal
  // is in two parts because "\x7FE" would be read as one hex escape.
  if (in.gcount() >= 4 && std::memcmp(header,
                                      "\x7F"
                                      "ELF",
                                      4) == 0) {
    return "a shared library for Linux, not a Windows DLL";
  }
  if (in.gcount() < static_cast<std::streamsize>(sizeof header) || header[0] != 'M' || header[1] != 'Z') {
    return "not a DLL";
  }
  // The PE signature, then the file header: machine, ..., characteristics.
  const uint32_t nPe = header[60] | (header[61] << 8) | (header[62] << 16) | (static_cast<uint32_t>(header[63]) << 24);
  unsigned char pe[24] = {};
  // An offset beyond the end of the file makes the read come back short, which the count below
  // catches.
  in.seekg(nPe);
  in.read(reinterpret_cast<char *>(pe), sizeof pe);
  if (in.gcount() < static_cast<std::streamsize>(sizeof pe) || std::memcmp(pe, "PE\0\0", 4) != 0) return "not a DLL";
  const unsigned nMachine = Word(pe + 4);
  // The signature takes 4 bytes and the characteristics lie 18 into the file header, so 4 + 18 =
  // 22.
  const unsigned nCharacteristics = Word(pe + 22);
  // Tested before the machine, so a 64-bit program is called a program, not a wrong architecture.
  if ((nCharacteristics & IMAGE_FILE_DLL) == 0) return "a program, not a DLL";
  if (nMachine != IMAGE_FILE_MACHINE_I386) {
    return std::string("wrong architecture (built for ") + MachineName(nMachine) + ", this varnel is " +
           MachineName(IMAGE_FILE_MACHINE_I386) + ")";
  }
  return "";
}

// The caller must pass the loader's error in, since the file checks made first can overwrite
// GetLastError.
std::string LoadFailureWords(const std::string &strPath, unsigned long nError) {
  const std::string strWhy = WhyNotLoadable(strPath);
  if (!strWhy.empty()) return strWhy;
  switch (nError) {
    case ERROR_MOD_NOT_FOUND: return "a library it needs is missing";
    // Reached only when the headers read as a 32-bit x86 DLL, so the fault lies deeper in the
    // file.
    case ERROR_BAD_EXE_FORMAT: return "not a loadable DLL";
    case ERROR_ACCESS_DENIED: return "permission denied";
    case ERROR_DLL_INIT_FAILED: return "its start-up failed";
    default: return "the loader refused it (error " + std::to_string(nError) + ")";
  }
}

}  // namespace varnel
