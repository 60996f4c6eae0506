// A memory DC with a 32-bit bitmap of its own selected, for benchmarks that
// draw off-screen; everything it made is selected out and freed with it.
#pragma once

#include <windows.h>

class BenchCanvas {
 public:
  BenchCanvas(int nWidth, int nHeight)
      : m_hdc(CreateCompatibleDC(NULL)),
        m_hBitmap(CreateCompatibleBitmap(m_hdc, nWidth, nHeight)),
        m_hOldBitmap(SelectObject(m_hdc, m_hBitmap)) {
    SetBkMode(m_hdc, TRANSPARENT);
  }
  ~BenchCanvas() {
    if (m_hFont != NULL) {
      SelectObject(m_hdc, m_hOldFont);
      DeleteObject(m_hFont);
    }
    SelectObject(m_hdc, m_hOldBitmap);
    DeleteObject(m_hBitmap);
    DeleteDC(m_hdc);
  }
  BenchCanvas(const BenchCanvas &) = delete;
  BenchCanvas &operator=(const BenchCanvas &) = delete;

  // Selects a font of the scheme's kind (weight 400, FF_SWISS) for the
  // canvas's life.
  void SelectFont(int nHeight, LPCSTR pszFace) {
    m_hFont = CreateFontA(nHeight, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0x20, pszFace);
    m_hOldFont = SelectObject(m_hdc, m_hFont);
  }

  HDC Dc() const { return m_hdc; }

 private:
  HDC m_hdc;
  HBITMAP m_hBitmap;
  HGDIOBJ m_hOldBitmap;
  HFONT m_hFont = NULL;
  HGDIOBJ m_hOldFont = NULL;
};
