// Text put together in a caller's fixed buffer, for code that must not
// allocate (a signal handler, an exception filter): always NUL-terminated,
// never past the buffer's end (what does not fit is dropped).
#pragma once

#include <cstddef>
#include <cstdint>

namespace varnel {

class FixedText {
 public:
  FixedText(char *pszBuffer, size_t nSize) : m_psz(pszBuffer), m_nSize(nSize) {
    if (m_nSize > 0) m_psz[0] = '\0';
  }

  void Add(const char *psz) {
    while (*psz != '\0') AddChar(*psz++);
  }
  void AddChar(char c) {
    if (m_nLength + 1 >= m_nSize) return;
    m_psz[m_nLength++] = c;
    m_psz[m_nLength] = '\0';
  }
  // "0x" and at least nMinDigits upper-case hexadecimal digits.
  void AddHex(uintptr_t n, int nMinDigits) {
    char szDigits[2 * sizeof n];
    int nDigits = 0;
    do {
      szDigits[nDigits++] = "0123456789ABCDEF"[n & 0xF];
      n >>= 4;
    } while ((n != 0 || nDigits < nMinDigits) && nDigits < static_cast<int>(sizeof szDigits));
    Add("0x");
    while (nDigits > 0) AddChar(szDigits[--nDigits]);
  }
  void AddDecimal(long n) {
    char szDigits[24];
    int nDigits = 0;
    unsigned long u = n < 0 ? 0UL - static_cast<unsigned long>(n) : static_cast<unsigned long>(n);
    do {
      szDigits[nDigits++] = static_cast<char>('0' + u % 10);
      u /= 10;
    } while (u != 0);
    if (n < 0) AddChar('-');
    while (nDigits > 0) AddChar(szDigits[--nDigits]);
  }

  const char *Text() const { return m_psz; }
  size_t Length() const { return m_nLength; }

 private:
  char *m_psz;
  size_t m_nSize;
  size_t m_nLength = 0;
};

}  // namespace varnel
