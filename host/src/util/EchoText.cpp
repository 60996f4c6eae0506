/*
 * Makes outside text fit for a one-line message: EchoText picks the head and tail to keep, and
 * Escaped rewrites control bytes in each.
 */
#include "util/EchoText.h"

#include <cstdio>

namespace varnel {

namespace {

std::string Escaped(std::string_view text) {
  std::string strOut;
  for (const char c : text) {
    // Where char is signed, bytes from 0x80 up would be negative and pass for control characters.
    const unsigned char by = static_cast<unsigned char>(c);
    if (by < 0x20 || by == 0x7F) {
      char szHex[5];
      std::snprintf(szHex, sizeof szHex, "\\x%02X", by);
      strOut += szHex;
    } else {
      strOut += c;
    }
  }
  return strOut;
}

}  // namespace

std::string EchoText(std::string_view text, size_t nMax) {
  if (nMax < 8) nMax = 8;
  if (text.size() <= nMax) return Escaped(text);
  // With nMax 160 this keeps 78 + 3 + 79 bytes, before escaping lengthens them.
  const size_t nHead = (nMax - 3) / 2, nTail = nMax - 3 - nHead;
  // Cut at whole UTF-8 characters: never inside a sequence.
  size_t nHeadEnd = nHead, nTailStart = text.size() - nTail;
  while (nHeadEnd > 0 && (static_cast<unsigned char>(text[nHeadEnd]) & 0xC0) == 0x80) --nHeadEnd;
  while (nTailStart < text.size() && (static_cast<unsigned char>(text[nTailStart]) & 0xC0) == 0x80) ++nTailStart;
  return Escaped(text.substr(0, nHeadEnd)) + "..." + Escaped(text.substr(nTailStart));
}

}  // namespace varnel
