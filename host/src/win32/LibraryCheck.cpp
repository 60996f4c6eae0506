// Why a file cannot be loaded as a plug-in, on Windows: its attributes and
// its PE header, read before the loader's own error is put in words.
#include "util/LibraryCheck.h"

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <fstream>

#include "util/FileExtent.h"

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

unsigned Word(const unsigned char *p) { return p[0] | (p[1] << 8); }
uint32_t Dword(const unsigned char *p) { return Word(p) | (static_cast<uint32_t>(Word(p + 2)) << 16); }

// The PE32 optional header's magic, and where it keeps SizeOfHeaders.
constexpr unsigned kPe32Magic = 0x10B;
constexpr size_t kSizeOfHeadersAt = 60;
constexpr size_t kSectionHeaderSize = 40;
constexpr size_t kSymbolSize = 18;

// The headers and every section's data lie within the file: the loader
// maps a DLL cut short, or refuses it without saying why.
std::string CheckExtents(FileExtent &file, uint32_t nPe, const unsigned char *pe) {
  const unsigned nSections = Word(pe + 6);
  const unsigned nOptionalSize = Word(pe + 20);
  const uint64_t nOptionalAt = uint64_t(nPe) + 24;
  std::string strWhy = file.Check("its optional header ends", nOptionalAt, 1, nOptionalSize);
  if (!strWhy.empty()) return strWhy;
  unsigned char optional[kSizeOfHeadersAt + 4] = {};
  if (nOptionalSize < sizeof optional || !file.Read(nOptionalAt, optional) || Word(optional) != kPe32Magic) {
    return "not a DLL (no 32-bit optional header)";
  }
  strWhy = file.Check("its headers end", 0, 1, Dword(optional + kSizeOfHeadersAt));
  if (!strWhy.empty()) return strWhy;
  const uint64_t nTableAt = nOptionalAt + nOptionalSize;
  strWhy = file.Check("its section table ends", nTableAt, nSections, kSectionHeaderSize);
  if (!strWhy.empty()) return strWhy;
  for (unsigned i = 0; i < nSections; ++i) {
    unsigned char section[kSectionHeaderSize] = {};
    if (!file.Read(nTableAt + uint64_t(i) * kSectionHeaderSize, section))
      return file.Damaged("unreadable section table");
    // SizeOfRawData and PointerToRawData; a section of no raw data is
    // made in memory only.
    const uint32_t nRawSize = Dword(section + 16);
    if (nRawSize == 0) continue;
    strWhy = file.Check("section " + std::to_string(i) + " ends", Dword(section + 20), 1, nRawSize);
    if (!strWhy.empty()) return strWhy;
  }
  // The symbol table of 18-byte entries, and the string table after it
  // that starts with its own size.
  const uint32_t nSymbolsAt = Dword(pe + 12);
  if (nSymbolsAt == 0) return "";
  const uint64_t nStringsAt = nSymbolsAt + uint64_t(Dword(pe + 16)) * kSymbolSize;
  strWhy = file.Check("its symbol table ends", nSymbolsAt, Dword(pe + 16), kSymbolSize);
  if (!strWhy.empty()) return strWhy;
  unsigned char strings[4] = {};
  if (!file.Read(nStringsAt, strings)) return file.Check("its string table ends", nStringsAt, 1, sizeof strings);
  return file.Check("its string table ends", nStringsAt, 1, Dword(strings));
}

}  // namespace

std::string WhyNotLoadable(const std::string &strPath) {
  WIN32_FILE_ATTRIBUTE_DATA data = {};
  if (!GetFileAttributesExA(strPath.c_str(), GetFileExInfoStandard, &data)) {
    const DWORD dwError = GetLastError();
    if (dwError == ERROR_ACCESS_DENIED) return "permission denied";
    return dwError == ERROR_PATH_NOT_FOUND ? "a part of the path is not a folder" : "no such file";
  }
  if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return "it is a directory";
  const uint64_t nFileSize = (uint64_t(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  std::ifstream in(strPath, std::ios::binary);
  if (!in) return "permission denied";
  if (nFileSize == 0) return "an empty file, not a DLL";
  FileExtent file(in, nFileSize, "DLL");
  unsigned char header[64] = {};
  in.read(reinterpret_cast<char *>(header), sizeof header);
  const std::streamsize nRead = in.gcount();
  if (nRead >= 4 && std::memcmp(header,
                                "\x7F"
                                "ELF",
                                4) == 0) {
    return "a shared library for Linux, not a Windows DLL";
  }
  if (nRead < 2 || header[0] != 'M' || header[1] != 'Z') return "not a DLL";
  if (nRead < static_cast<std::streamsize>(sizeof header))
    return file.Check("its DOS header ends", 0, 1, sizeof header);
  // The PE signature, then the file header: machine, sections, ...,
  // optional header size, characteristics.
  const uint32_t nPe = Dword(header + 60);
  unsigned char pe[24] = {};
  const std::string strHeaders = file.Check("its PE header ends", nPe, 1, sizeof pe);
  if (!strHeaders.empty()) return strHeaders;
  if (!file.Read(nPe, pe) || std::memcmp(pe, "PE\0\0", 4) != 0) return "not a DLL";
  const unsigned nMachine = Word(pe + 4);
  const unsigned nCharacteristics = Word(pe + 22);
  if ((nCharacteristics & IMAGE_FILE_DLL) == 0) return "a program, not a DLL";
  if (nMachine != IMAGE_FILE_MACHINE_I386) {
    return std::string("wrong architecture (built for ") + MachineName(nMachine) + ", this varnel is " +
           MachineName(IMAGE_FILE_MACHINE_I386) + ")";
  }
  return CheckExtents(file, nPe, pe);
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
