// Reads of a library file at offsets the file itself gives, each extent
// checked against the file's size first, and the words for one that does
// not fit: what the checks of LibraryCheck.h say of a file cut short.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

namespace varnel {

class FileExtent {
 public:
  // pszKind names the file in the words: "shared library", "DLL".
  FileExtent(std::ifstream &in, uint64_t nFileSize, const char *pszKind)
      : m_in(in), m_nFileSize(nFileSize), m_pszKind(pszKind) {}

  uint64_t FileSize() const { return m_nFileSize; }

  // Empty when nCount entries of nEntrySize bytes at nOffset lie within the
  // file; else why not, e.g. "a damaged DLL (section 3 ends at byte 9000,
  // past the end of its 8192 bytes)" for pszWhatEnds "section 3 ends".
  std::string Check(const std::string &strWhatEnds, uint64_t nOffset, uint64_t nCount, uint64_t nEntrySize) const {
    // The sizes come from the file: the product may not fit 64 bits.
    const bool bOverflow = nEntrySize != 0 && nCount > UINT64_MAX / nEntrySize;
    const uint64_t nBytes = bOverflow ? UINT64_MAX : nCount * nEntrySize;
    if (!bOverflow && nOffset <= m_nFileSize && nBytes <= m_nFileSize - nOffset) return "";
    const std::string strEnd =
        bOverflow || nOffset > UINT64_MAX - nBytes ? "beyond any file" : "at byte " + std::to_string(nOffset + nBytes);
    return Damaged(strWhatEnds + " " + strEnd + ", past the end of its " + std::to_string(m_nFileSize) + " bytes");
  }

  std::string Damaged(const std::string &strWhy) const {
    return std::string("a damaged ") + m_pszKind + " (" + strWhy + ")";
  }

  // Reads sizeof value bytes at nOffset; false when the file ends first.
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
  const char *m_pszKind;
};

}  // namespace varnel
