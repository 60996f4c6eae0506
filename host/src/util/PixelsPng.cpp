#include "util/PixelsPng.h"

#include <windows.h>
#include <plathost.h>

bool SavePixelsPng(const std::vector<uint32_t> &pixels, int nWidth, int nHeight, const std::string &strPath)
{
  HBITMAP hBitmap = CreateBitmap(nWidth, nHeight, 1, 32, pixels.data());
  HDC hdc = CreateCompatibleDC(NULL);
  HGDIOBJ hOld = SelectObject(hdc, hBitmap);
  const BOOL bSaved = PlatSaveDCPng(hdc, strPath.c_str());
  SelectObject(hdc, hOld);
  DeleteDC(hdc);
  DeleteObject(hBitmap);
  return bSaved != FALSE;
}
