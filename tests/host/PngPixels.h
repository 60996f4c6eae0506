// The pixels of a PNG file as COLORREFs, rows top down, read back through
// the platform; empty when the file cannot be read.
#pragma once

#include <windows.h>

#include <plathost.h>

#include <string>
#include <vector>

namespace varneltest {

inline std::vector<COLORREF> PngPixels(const std::string &strPath, int &nWidth, int &nHeight) {
  std::vector<COLORREF> pixels;
  HBITMAP hBitmap = PlatLoadPngBitmap(strPath.c_str());
  if (hBitmap == NULL) return pixels;
  HDC hdc = CreateCompatibleDC(NULL);
  HGDIOBJ hOld = SelectObject(hdc, hBitmap);
  SIZE size = {0, 0};
  PlatGetDCSize(hdc, &size);
  nWidth = size.cx;
  nHeight = size.cy;
  for (int y = 0; y < nHeight; ++y)
    for (int x = 0; x < nWidth; ++x) pixels.push_back(GetPixel(hdc, x, y));
  SelectObject(hdc, hOld);
  DeleteDC(hdc);
  DeleteObject(hBitmap);
  return pixels;
}

}  // namespace varneltest
