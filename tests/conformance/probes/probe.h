// Helpers shared by the conformance probes. Win32 and the C++ standard
// library only, so that a probe builds unchanged against the platform's
// headers and against a Windows SDK.
//
// Every result is one line on stdout, "key value...". Nothing printed may
// depend on a pointer or handle value: two runs on two systems must print
// the same text when they behave the same.
#pragma once

#include <windows.h>

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace probe {

// One result line: the key, a space, then the printf-formatted values.
inline void Line(const char *key, const char *fmt, ...) {
  std::printf("%s ", key);
  va_list ap;
  va_start(ap, fmt);
  std::vprintf(fmt, ap);
  va_end(ap);
  std::printf("\n");
}

inline std::string Format(const char *fmt, ...) {
  char buf[512];
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  return buf;
}

// A memory DC holding a 32-bit bitmap of w x h pixels, cleared to `paper`.
// Pixels are read back with GetPixel, which both systems have.
class Canvas {
 public:
  Canvas(int w, int h, COLORREF paper = RGB(255, 255, 255)) : m_nWidth(w), m_nHeight(h) {
    m_hDC = CreateCompatibleDC(NULL);
    m_hBitmap = CreateBitmap(w, h, 1, 32, NULL);
    m_hOldBitmap = SelectObject(m_hDC, m_hBitmap);
    Clear(paper);
  }
  ~Canvas() {
    SelectObject(m_hDC, m_hOldBitmap);
    DeleteObject(m_hBitmap);
    DeleteDC(m_hDC);
  }
  Canvas(const Canvas &) = delete;
  Canvas &operator=(const Canvas &) = delete;

  HDC dc() const { return m_hDC; }

  // Drops the clip region, by moving the bitmap to a new DC: pixels outside
  // the clip are read back as CLR_INVALID.
  void ResetClip() {
    SelectObject(m_hDC, m_hOldBitmap);
    DeleteDC(m_hDC);
    m_hDC = CreateCompatibleDC(NULL);
    m_hOldBitmap = SelectObject(m_hDC, m_hBitmap);
  }
  int width() const { return m_nWidth; }
  int height() const { return m_nHeight; }

  void Clear(COLORREF paper) {
    HBRUSH brush = CreateSolidBrush(paper);
    RECT all = {0, 0, m_nWidth, m_nHeight};
    FillRect(m_hDC, &all, brush);
    DeleteObject(brush);
  }

  // Every pixel, rows top down.
  std::vector<COLORREF> Pixels() const {
    std::vector<COLORREF> px;
    px.reserve(static_cast<size_t>(m_nWidth) * m_nHeight);
    for (int y = 0; y < m_nHeight; ++y)
      for (int x = 0; x < m_nWidth; ++x) px.push_back(GetPixel(m_hDC, x, y));
    return px;
  }

  // FNV-1a over the pixels' COLORREF values, as 8 hex digits.
  std::string Hash() const {
    uint32_t h = 2166136261u;
    for (COLORREF c : Pixels())
      for (int i = 0; i < 4; ++i) {
        h ^= (c >> (8 * i)) & 0xFF;
        h *= 16777619u;
      }
    return Format("%08x", static_cast<unsigned>(h));
  }

  // The picture as runs in reading order: each colour is named by a letter in
  // order of first appearance ('a' = the first colour met), each run is the
  // letter followed by its length ("a12b3a5"). `legend` gets "a=rrggbb,...".
  std::string Runs(std::string *legend = NULL) const {
    std::vector<COLORREF> colours;
    std::string out;
    char last = 0;
    int count = 0;
    auto flush = [&]() {
      if (count) out += Format("%c%d", last, count);
    };
    for (COLORREF c : Pixels()) {
      size_t i = 0;
      while (i < colours.size() && colours[i] != c) ++i;
      if (i == colours.size()) colours.push_back(c);
      char letter = static_cast<char>(i < 26 ? 'a' + i : '?');
      if (letter == last) {
        ++count;
      } else {
        flush();
        last = letter;
        count = 1;
      }
    }
    flush();
    if (legend) {
      legend->clear();
      for (size_t i = 0; i < colours.size(); ++i)
        *legend += Format("%s%c=%06x", i ? "," : "", static_cast<char>(i < 26 ? 'a' + i : '?'),
                          static_cast<unsigned>(colours[i]));
    }
    return out;
  }

 private:
  int m_nWidth;
  int m_nHeight;
  HDC m_hDC;
  HBITMAP m_hBitmap;
  HGDIOBJ m_hOldBitmap;
};

// A pixel as six hex digits of its COLORREF (0x00bbggrr), or "invalid".
inline std::string Colour(COLORREF c) {
  if (c == CLR_INVALID) return "invalid";
  return Format("%06x", static_cast<unsigned>(c));
}

}  // namespace probe
