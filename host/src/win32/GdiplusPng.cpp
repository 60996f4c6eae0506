/*
 * Writes 32-bit pixels to a PNG file through GDI+'s flat functions. StartGdiplus must have
 * returned true before SavePixelsWithGdiplus is called, which wraps the pixels in a bitmap and
 * saves it under the name WideText converts.
 */
#include "GdiplusPng.h"

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

namespace varnel {

namespace {

// GDI+ is started once and shut down when the process ends.
class GdiplusSession {
 public:
  GdiplusSession() {
    GdiplusStartupInput input;
    m_bStarted = GdiplusStartup(&m_nToken, &input, nullptr) == Ok;
  }
  ~GdiplusSession() {
    if (m_bStarted) GdiplusShutdown(m_nToken);
  }
  GdiplusSession(const GdiplusSession &) = delete;
  GdiplusSession &operator=(const GdiplusSession &) = delete;
  bool Started() const { return m_bStarted; }

 private:
  ULONG_PTR m_nToken = 0;
  bool m_bStarted = false;
};

// GDI+'s PNG encoder.
const CLSID kPngEncoder = {0x557cf406, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};

}  // namespace

bool StartGdiplus() {
  // Built on the first call; later calls return that same result, so a failed start is not
  // retried.
  static GdiplusSession session;
  return session.Started();
}

std::wstring WideText(const std::string &str) {
  const int n = MultiByteToWideChar(CP_ACP, 0, str.c_str(), -1, nullptr, 0);
  // n counts the terminating zero, so "a.png" gives 6; a failed conversion yields an empty name.
  std::wstring wide(n > 0 ? static_cast<size_t>(n) : 1, L'\0');
  if (n > 0) MultiByteToWideChar(CP_ACP, 0, str.c_str(), -1, &wide[0], n);
  return wide;
}

// 0x00RRGGBB in memory order is GDI+'s 32bppRGB (B, G, R, unused).
Status SavePixelsWithGdiplus(const uint32_t *pPixels, int nWidth, int nHeight, const std::string &strPath) {
  GpBitmap *pImage = nullptr;
  // The bitmap uses the caller's pixels in place, so they must outlive it; rows are nWidth * 4
  // bytes apart.
  Status status = GdipCreateBitmapFromScan0(nWidth, nHeight, nWidth * 4, PixelFormat32bppRGB,
                                            reinterpret_cast<BYTE *>(const_cast<uint32_t *>(pPixels)), &pImage);
  if (status == Ok) {
    status = GdipSaveImageToFile(pImage, WideText(strPath).c_str(), &kPngEncoder, nullptr);
    GdipDisposeImage(pImage);
  }
  return status;
}

}  // namespace varnel
