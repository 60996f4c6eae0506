#include "util/GbkText.h"

#include <windows.h>

// Through UTF-16 with the system's code page 936; MultiByteToWideChar turns
// a byte that starts no character into U+FFFD itself.
std::string GbkToUtf8(const std::string &gbk) {
  if (gbk.empty()) return gbk;
  const int nGbk = static_cast<int>(gbk.size());
  const int nWide = MultiByteToWideChar(936, 0, gbk.data(), nGbk, nullptr, 0);
  if (nWide <= 0) return gbk;
  std::wstring wide(static_cast<size_t>(nWide), L'\0');
  MultiByteToWideChar(936, 0, gbk.data(), nGbk, &wide[0], nWide);
  const int nUtf8 = WideCharToMultiByte(CP_UTF8, 0, wide.data(), nWide, nullptr, 0, nullptr, nullptr);
  if (nUtf8 <= 0) return gbk;
  std::string out(static_cast<size_t>(nUtf8), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), nWide, &out[0], nUtf8, nullptr, nullptr);
  return out;
}
