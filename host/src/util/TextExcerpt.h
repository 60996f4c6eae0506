// A short, printable excerpt of a text from outside, for log lines and
// refusal reasons: bytes outside printable ASCII become '?', and texts longer
// than nMax bytes end in "...".
#pragma once

#include <string>
#include <string_view>

namespace varnel {

inline std::string TextExcerpt(std::string_view text, size_t nMax = 80) {
  std::string out;
  for (size_t i = 0; i < text.size() && i < nMax; ++i) {
    const unsigned char ch = static_cast<unsigned char>(text[i]);
    out += (ch >= 0x20 && ch < 0x7F) ? static_cast<char>(ch) : '?';
  }
  if (text.size() > nMax) {
    out += "...";
  }
  return out;
}

}  // namespace varnel
