#include "text/gbk_decoder.h"

#include <iconv.h>

namespace plat::text {

static uint32_t DecodeOne(const unsigned char *p, size_t avail, size_t &used) {
  static iconv_t cd = iconv_open("UTF-32LE", "GBK");
  used = 1;
  if (cd == reinterpret_cast<iconv_t>(-1)) return 0xFFFD;
  const size_t len = avail >= 2 ? 2 : 1;
  unsigned char out[4] = {};
  char *in = reinterpret_cast<char *>(const_cast<unsigned char *>(p));
  size_t inLeft = len, outLeft = sizeof out;
  char *o = reinterpret_cast<char *>(out);
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  size_t r = iconv(cd, &in, &inLeft, &o, &outLeft);
  if (outLeft != 0 || (r == static_cast<size_t>(-1) && outLeft == sizeof out)) return 0xFFFD;
  used = len - inLeft;
  return uint32_t(out[0]) | uint32_t(out[1]) << 8 | uint32_t(out[2]) << 16 | uint32_t(out[3]) << 24;
}

// The decoding of a byte at p is fixed by it and the byte after it (or its
// being last): each answer is asked of iconv once and kept.
static uint32_t DecodeHigh(const unsigned char *p, size_t avail, size_t &used) {
  struct Entry {
    uint32_t cp;
    uint8_t used;  // bytes taken, plus one; 0 while not yet known
  };
  static Entry pairs[0x80][0x100];
  static Entry last[0x80];
  Entry &e = avail >= 2 ? pairs[p[0] - 0x80][p[1]] : last[p[0] - 0x80];
  if (e.used == 0) {
    size_t n = 1;
    e.cp = DecodeOne(p, avail, n);
    e.used = static_cast<uint8_t>(n + 1);
  }
  used = e.used - 1u;
  return e.cp;
}

void DecodeGbk(const char *bytes, size_t n, std::vector<uint32_t> &out, std::vector<size_t> *starts) {
  out.clear();
  out.reserve(n);
  if (starts) {
    starts->clear();
    starts->reserve(n);
  }
  const unsigned char *p = reinterpret_cast<const unsigned char *>(bytes);
  size_t i = 0;
  while (i < n) {
    if (starts) starts->push_back(i);
    if (p[i] < 0x80) {
      out.push_back(p[i]);
      ++i;
      continue;
    }
    size_t used = 1;
    out.push_back(DecodeHigh(p + i, n - i, used));
    i += used ? used : 1;
  }
}

}  // namespace plat::text
