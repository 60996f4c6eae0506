// The physical limit of a paint of a client area: every pixel written once
// and copied once, in plain memory that stays allocated between paints. No
// GDI call, no new bitmap: what any drawing of the whole area must at least
// cost on this machine.
#pragma once

#include <stdint.h>
#include <string.h>
#include <wchar.h>

#include <vector>

// wmemset is the C library's fill of 32-bit units, as fast as memset; a
// plain loop over the pixels is not vectorised at -O2 and costs three times
// as much.
static_assert(sizeof(wchar_t) == sizeof(uint32_t), "wmemset fills 32-bit pixels");

class PaintLimit {
 public:
  PaintLimit(int nWidth, int nHeight) : m_frame((size_t)nWidth * (size_t)nHeight), m_window(m_frame.size()) {}

  // One write of every pixel, then one copy of them all.
  void FillAndCopy(uint32_t nPixel) {
    wmemset(reinterpret_cast<wchar_t *>(m_frame.data()), static_cast<wchar_t>(nPixel), m_frame.size());
    memcpy(m_window.data(), m_frame.data(), m_frame.size() * sizeof(uint32_t));
  }
  const uint32_t *Window() const { return m_window.data(); }

 private:
  std::vector<uint32_t> m_frame;
  std::vector<uint32_t> m_window;
};
