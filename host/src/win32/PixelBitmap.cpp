/*
 * Gives GDI a surface whose pixels can be read straight from memory. The constructor stops at the
 * first step that fails and leaves the later handles NULL; IsValid looks at the DC, the last one
 * made, and the destructor frees whatever exists.
 */
#include "PixelBitmap.h"

namespace varnel {

PixelBitmap::PixelBitmap(int nWidth, int nHeight) : m_nWidth(nWidth), m_nHeight(nHeight) {
  if (nWidth < 1 || nHeight < 1) return;
  BITMAPINFO bmi = {};
  bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bmi.bmiHeader.biWidth = nWidth;
  bmi.bmiHeader.biHeight = -nHeight;  // top down
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 32;
  bmi.bmiHeader.biCompression = BI_RGB;
  m_hBitmap = CreateDIBSection(NULL, &bmi, DIB_RGB_COLORS, &m_pBits, NULL, 0);
  if (m_hBitmap == NULL) return;
  m_hdc = CreateCompatibleDC(NULL);
  if (m_hdc == NULL) return;
  m_hOld = SelectObject(m_hdc, m_hBitmap);
  PatBlt(m_hdc, 0, 0, nWidth, nHeight, BLACKNESS);
}

PixelBitmap::~PixelBitmap() {
  if (m_hdc != NULL) {
    // A bitmap still selected into a DC cannot be deleted, so the old one goes back first.
    SelectObject(m_hdc, m_hOld);
    DeleteDC(m_hdc);
  }
  if (m_hBitmap != NULL) DeleteObject(m_hBitmap);
}

void PixelBitmap::CopyTo(uint32_t *pPixels, int nStride) const {
  if (!IsValid()) return;
  // GDI may hold drawing calls in a batch; they must reach the bitmap before its memory is read.
  GdiFlush();
  const uint32_t *pSource = static_cast<const uint32_t *>(m_pBits);
  for (int y = 0; y < m_nHeight; ++y) {
    for (int x = 0; x < m_nWidth; ++x) {
      pPixels[static_cast<size_t>(y) * nStride + x] = pSource[static_cast<size_t>(y) * m_nWidth + x] & 0xFFFFFF;
    }
  }
}

}  // namespace varnel
