// PNG files for the Windows tests, through GDI+ (gdiplus.dll), which reads
// and writes them on every Windows since XP.
#include <plathost.h>

#include <gdiplus.h>

#include <string>
#include <vector>

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

namespace {

// The static is set by the first call and kept, so GDI+ starts at most once and a failed start is
// not tried again. The token is not kept, so GDI+ stays up until the process ends.
bool StartGdiplus() {
  static const bool started = [] {
    GdiplusStartupInput input;
    ULONG_PTR token = 0;
    return GdiplusStartup(&token, &input, nullptr) == Ok;
  }();
  return started;
}

std::wstring Wide(LPCSTR psz) {
  // A length of -1 makes the count include the terminating null: "a.png" gives 6. On failure n is
  // 0 and the result is an empty path.
  const int n = MultiByteToWideChar(CP_ACP, 0, psz, -1, nullptr, 0);
  std::wstring w(n > 0 ? n : 1, L'\0');
  if (n > 0) MultiByteToWideChar(CP_ACP, 0, psz, -1, &w[0], n);
  return w;
}

// GDI+'s PNG encoder.
const CLSID kPngEncoder = {0x557cf406, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};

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
  if (pszPath == nullptr || !StartGdiplus()) return nullptr;
  GpBitmap *image = nullptr;
  if (GdipCreateBitmapFromFile(Wide(pszPath).c_str(), &image) != Ok) return nullptr;
  UINT w = 0, h = 0;
  GdipGetImageWidth(image, &w);
  GdipGetImageHeight(image, &h);
  HBITMAP hbm = nullptr;
  void *bits = nullptr;
  if (w > 0 && h > 0) hbm = NewTopDownBitmap(static_cast<int>(w), static_cast<int>(h), &bits);
  if (hbm != nullptr) {
    GpRect rect(0, 0, static_cast<INT>(w), static_cast<INT>(h));
    BitmapData data = {};
    // Locking in this format has GDI+ convert whatever the file holds to four bytes a pixel.
    if (GdipBitmapLockBits(image, &rect, ImageLockModeRead, PixelFormat32bppRGB, &data) == Ok) {
      // Copied row by row because Stride may differ from w * 4 and may be negative, hence the
      // signed offset. The target's rows have no padding.
      for (UINT y = 0; y < h; ++y)
        memcpy(static_cast<BYTE *>(bits) + static_cast<size_t>(y) * w * 4,
               static_cast<const BYTE *>(data.Scan0) + static_cast<ptrdiff_t>(y) * data.Stride, w * 4);
      GdipBitmapUnlockBits(image, &data);
    } else {
      // Without pixels the new bitmap would be blank, so the caller gets NULL instead.
      DeleteObject(hbm);
      hbm = nullptr;
    }
  }
  GdipDisposeImage(image);
  return hbm;
}

BOOL PlatSaveDCPng(HDC hdc, LPCSTR pszPath) {
  SIZE size;
  if (pszPath == nullptr || !PlatGetDCSize(hdc, &size) || !StartGdiplus()) return FALSE;
  BITMAPINFO bmi = TopDownInfo(size.cx, size.cy);
  std::vector<BYTE> pixels(static_cast<size_t>(size.cx) * size.cy * 4);
  HGDIOBJ hbm = GetCurrentObject(hdc, OBJ_BITMAP);
  // GetDIBits returns the number of rows copied; fewer than the full height counts as failure.
  if (GetDIBits(hdc, static_cast<HBITMAP>(hbm), 0, size.cy, pixels.data(), &bmi, DIB_RGB_COLORS) != size.cy)
    return FALSE;
  GpBitmap *image = nullptr;
  // The image uses the vector's memory without copying it, so pixels must outlive the image, which
  // is disposed of before the return.
  if (GdipCreateBitmapFromScan0(size.cx, size.cy, size.cx * 4, PixelFormat32bppRGB, pixels.data(), &image) != Ok)
    return FALSE;
  const BOOL ok = GdipSaveImageToFile(image, Wide(pszPath).c_str(), &kPngEncoder, nullptr) == Ok;
  GdipDisposeImage(image);
  return ok;
}
