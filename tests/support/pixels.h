// Pixel helpers for GDI tests: a small canvas, probes, text pictures of a
// few pixels, and comparison with a PNG that saves the actual image beside
// the expected one when they differ.
#pragma once

#include <windows.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

namespace zrtest {

// A memory DC with a w x h 32-bit bitmap selected, filled with fill. Frees
// both when it goes.
class Canvas {
 public:
  Canvas(int w, int h, COLORREF fill = RGB(255, 255, 255));
  ~Canvas();
  Canvas(const Canvas &) = delete;
  Canvas &operator=(const Canvas &) = delete;

  HDC dc() const { return m_hdc; }
  int width() const { return m_w; }
  int height() const { return m_h; }
  void Fill(COLORREF color);

 private:
  HDC m_hdc;
  HBITMAP m_bitmap;
  HGDIOBJ m_old;
  int m_w, m_h;
};

// The pixels of r, one text row per pixel row, each pixel the character the
// legend gives its colour, '?' for any other colour. Rows end with '\n'.
std::string Picture(HDC dc, const RECT &r, const std::map<COLORREF, char> &legend);

// The smallest rectangle of r holding every pixel that is not background;
// empty (all zero) when there is none.
RECT InkBounds(HDC dc, const RECT &r, COLORREF background);

// Compares every pixel of the DC's device with a PNG file. When they differ,
// or the file is missing, the actual pixels go to <expected>.actual.png.
::testing::AssertionResult MatchesPng(HDC dc, const std::string &expectedPng);

}  // namespace zrtest
