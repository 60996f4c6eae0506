// PNG files for the Windows tests, through GDI+ (gdiplus.dll), which reads
// and writes them on every Windows since XP.
#include <plathost.h>

#include "win32/GdiplusPng.h"

#include <string>
#include <vector>

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

namespace {

// 32-bit pixels, rows top down.
BITMAPINFO TopDownInfo(int w, int h) {
  BITMAPINFO bmi = {};
  bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bmi.bmiHeader.biWidth = w;
  // A negative height puts the top row first in memory; a positive one would turn the picture
  // upside down.
  bmi.bmiHeader.biHeight = -h;
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 32;
  bmi.bmiHeader.biCompression = BI_RGB;
  return bmi;
}

// The pixels at *ppBits belong to the bitmap and last until it is deleted.
HBITMAP NewTopDownBitmap(int w, int h, void **ppBits) {
  const BITMAPINFO bmi = TopDownInfo(w, h);
  return CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, ppBits, nullptr, 0);
}

}  // namespace

HBITMAP PlatLoadPngBitmap(LPCSTR pszPath) {
  if (pszPath == nullptr || !varnel::StartGdiplus()) return nullptr;
  GpBitmap *image = nullptr;
  if (GdipCreateBitmapFromFile(varnel::WideText(pszPath).c_str(), &image) != Ok) return nullptr;
  UINT w = 0, h = 0;
  GdipGetImageWidth(image, &w);
  GdipGetImageHeight(image, &h);
  HBITMAP hbm = nullptr;
  void *bits = nullptr;
  if (w > 0 && h > 0) hbm = NewTopDownBitmap(static_cast<int>(w), static_cast<int>(h), &bits);
  if (hbm != nullptr) {
    GpRect rect(0, 0, static_cast<INT>(w), static_cast<INT>(h));
    BitmapData data = {};
    if (GdipBitmapLockBits(image, &rect, ImageLockModeRead, PixelFormat32bppRGB, &data) == Ok) {
      for (UINT y = 0; y < h; ++y)
        memcpy(static_cast<BYTE *>(bits) + static_cast<size_t>(y) * w * 4,
               static_cast<const BYTE *>(data.Scan0) + static_cast<ptrdiff_t>(y) * data.Stride, w * 4);
      GdipBitmapUnlockBits(image, &data);
    } else {
      DeleteObject(hbm);
      hbm = nullptr;
    }
  }
  GdipDisposeImage(image);
  return hbm;
}

BOOL PlatSaveDCPng(HDC hdc, LPCSTR pszPath) {
  SIZE size;
  if (pszPath == nullptr || !PlatGetDCSize(hdc, &size) || !varnel::StartGdiplus()) return FALSE;
  BITMAPINFO bmi = TopDownInfo(size.cx, size.cy);
  std::vector<BYTE> pixels(static_cast<size_t>(size.cx) * size.cy * 4);
  HGDIOBJ hbm = GetCurrentObject(hdc, OBJ_BITMAP);
  if (GetDIBits(hdc, static_cast<HBITMAP>(hbm), 0, size.cy, pixels.data(), &bmi, DIB_RGB_COLORS) != size.cy)
    return FALSE;
  return varnel::SavePixelsWithGdiplus(reinterpret_cast<const uint32_t *>(pixels.data()), size.cx, size.cy, pszPath) ==
         Ok;
}
