// The host extensions of the pixels section of plathost.h.
#include <plathost.h>

#include "gdi/device_context.h"
#include "gdi/png_file.h"

using namespace plat::gdi;

extern "C" {

// Writes the whole surface, whatever the DC's clip is.
PLATAPI BOOL PlatSaveDCPng(HDC hdc, LPCSTR pszPath) {
  DC *dc = FindDC(hdc);
  if (!dc || !dc->surface || !pszPath) return FALSE;
  const plat::Surface &s = *dc->surface;
  return WritePng(pszPath, s.pixels.data(), s.width, s.height) ? TRUE : FALSE;
}

// The caller owns the bitmap and frees it with DeleteObject. NULL also comes back when
// CreateBitmap refuses the size.
PLATAPI HBITMAP PlatLoadPngBitmap(LPCSTR pszPath) {
  std::vector<uint32_t> pixels;
  int w = 0, h = 0;
  if (!ReadPng(pszPath, pixels, w, h)) return NULL;
  HBITMAP bmp = CreateBitmap(w, h, 1, 32, pixels.data());
  return bmp;
}

// On FALSE, pSize is left untouched.
PLATAPI BOOL PlatGetDCSize(HDC hdc, LPSIZE pSize) {
  DC *dc = FindDC(hdc);
  if (!dc || !dc->surface || !pSize) return FALSE;
  pSize->cx = dc->surface->width;
  pSize->cy = dc->surface->height;
  return TRUE;
}

// Converted once here: RGB(255, 0, 0), which is 0x0000FF, is kept as pixel 0xFF0000.
PLATAPI void PlatSetNewBitmapColor(COLORREF color) { SetNewBitmapPixel(ToPixel(color)); }

}  // extern "C"
