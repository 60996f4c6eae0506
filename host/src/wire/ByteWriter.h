// Writes numbers and texts into a reply buffer at fixed offsets, byte by byte
// and little-endian, as the terminal's answer layouts are packed records that
// may place a double at any offset.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace varnel {

class ByteWriter {
 public:
  ByteWriter(unsigned char *pBuffer, size_t nSize) : m_pBuffer(pBuffer), m_nSize(nSize) {}

  // Every write is bounded by the buffer: a field that would not fit whole is
  // not written at all.
  void Zero() { std::memset(m_pBuffer, 0, m_nSize); }
  void U8(size_t nOffset, uint8_t nValue) { Raw(nOffset, &nValue, 1); }
  void I16(size_t nOffset, int16_t nValue) { LittleEndian(nOffset, static_cast<uint16_t>(nValue), 2); }
  void I32(size_t nOffset, int32_t nValue) { LittleEndian(nOffset, static_cast<uint32_t>(nValue), 4); }
  void F32(size_t nOffset, float fValue) {
    uint32_t nBits;
    std::memcpy(&nBits, &fValue, 4);
    LittleEndian(nOffset, nBits, 4);
  }
  void F64(size_t nOffset, double dValue) {
    uint64_t nBits;
    std::memcpy(&nBits, &dValue, 8);
    LittleEndian(nOffset, nBits, 8);
  }
  // A NUL-terminated text in a field of nField bytes: at most nField - 1 bytes
  // of text, then the NUL, then zeros to the end of the field.
  void Text(size_t nOffset, size_t nField, std::string_view text) {
    if (nField == 0) {
      return;
    }
    Chars(nOffset, nField, text.substr(0, nField - 1));
  }
  // The text as it stands in a field of nField bytes: at most nField bytes of
  // it, then zeros to the end of the field, so a text of nField bytes or more
  // has no NUL.
  void Chars(size_t nOffset, size_t nField, std::string_view text) {
    if (!Fits(nOffset, nField)) {
      return;
    }
    const size_t nCopy = text.size() < nField ? text.size() : nField;
    std::memset(m_pBuffer + nOffset, 0, nField);
    std::memcpy(m_pBuffer + nOffset, text.data(), nCopy);
  }

 private:
  bool Fits(size_t nOffset, size_t nCount) const { return nOffset <= m_nSize && nCount <= m_nSize - nOffset; }
  void Raw(size_t nOffset, const void *pData, size_t nCount) {
    if (Fits(nOffset, nCount)) {
      std::memcpy(m_pBuffer + nOffset, pData, nCount);
    }
  }
  void LittleEndian(size_t nOffset, uint64_t nValue, size_t nCount) {
    if (!Fits(nOffset, nCount)) {
      return;
    }
    for (size_t i = 0; i < nCount; ++i) {
      m_pBuffer[nOffset + i] = static_cast<unsigned char>(nValue >> (8 * i));
    }
  }

  unsigned char *m_pBuffer;
  size_t m_nSize;
};

}  // namespace varnel
