// A 32-bit top-down DIB section selected into a memory DC: what the screen
// and the desktop window are read back into.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace varnel {

class PixelBitmap {
 public:
  PixelBitmap(int nWidth, int nHeight);
  ~PixelBitmap();
  PixelBitmap(const PixelBitmap &) = delete;
  PixelBitmap &operator=(const PixelBitmap &) = delete;

  // False when the bitmap could not be made.
  bool IsValid() const { return m_hdc != NULL; }
  // The memory DC to draw or copy into; the bitmap starts black.
  HDC Dc() const { return m_hdc; }
  // Copies the pixels as 0x00RRGGBB, rows top down, nStride pixels apart,
  // into a buffer of at least nStride * height pixels.
  void CopyTo(uint32_t *pPixels, int nStride) const;

 private:
  int m_nWidth;
  int m_nHeight;
  HBITMAP m_hBitmap = NULL;
  HGDIOBJ m_hOld = NULL;
  HDC m_hdc = NULL;
  void *m_pBits = nullptr;
};

}  // namespace varnel
