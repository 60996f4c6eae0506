/*
 * Converts GBK text to UTF-8 with iconv, up to 256 output bytes at a time; without a converter the
 * input comes back unchanged.
 */
#include "util/GbkText.h"

#include <iconv.h>

#include <cerrno>

std::string GbkToUtf8(const std::string &gbk) {
  iconv_t cd = iconv_open("UTF-8", "GBK");
  if (cd == reinterpret_cast<iconv_t>(-1)) return gbk;
  std::string out;
  char buf[256];
  char *src = const_cast<char *>(gbk.data());
  size_t srcLeft = gbk.size();
  while (srcLeft > 0) {
    char *dst = buf;
    size_t dstLeft = sizeof buf;
    const size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buf, static_cast<size_t>(dst - buf));
    // E2BIG only means buf is full, so the next turn continues from src.
    if (r == static_cast<size_t>(-1) && errno != E2BIG) {
      out += "\xEF\xBF\xBD";  // U+FFFD for a byte that starts no GBK character
      ++src;
      --srcLeft;
    }
  }
  iconv_close(cd);
  return out;
}
