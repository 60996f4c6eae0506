/*
 * Copies the composed screen out of the platform into the caller's memory or a PNG file.
 * SaveScreenPng goes through ReadScreen and hands the pixels on to SavePixelsPng.
 */
#include "terminal/ScreenReadBack.h"

#include <plathost.h>

#include "util/PixelsPng.h"

namespace varnel {

bool ReadScreen(std::vector<uint32_t> &pixels, int &nWidth, int &nHeight) {
  // The first call passes no buffer and only asks for the size, which the vector must have before
  // the second call fills it.
  if (!PlatReadScreenPixels(nullptr, 0, &nWidth, &nHeight) || nWidth <= 0 || nHeight <= 0) {
    return false;
  }
  pixels.resize(static_cast<size_t>(nWidth) * nHeight);  // every pixel is written
  // The stride is the width in pixels, so rows follow each other without padding.
  return PlatReadScreenPixels(pixels.data(), nWidth, &nWidth, &nHeight) != FALSE;
}

std::vector<RECT> TakeScreenDamage() {
  RECT rects[16];
  const int n = PlatTakeScreenDamage(rects, 16);
  return std::vector<RECT>(rects, rects + n);
}

bool ReadScreenRect(const RECT &rc, uint32_t *pPixels, int nStride) {
  return PlatReadScreenRect(&rc, pPixels, nStride) != FALSE;
}

bool SaveScreenPng(const std::string &strPath, std::string &strError) {
  std::vector<uint32_t> pixels;
  int nWidth = 0, nHeight = 0;
  if (!ReadScreen(pixels, nWidth, nHeight)) {
    strError = "cannot read the screen";
    return false;
  }
  return SavePixelsPng(pixels, nWidth, nHeight, strPath, strError);
}

}  // namespace varnel
