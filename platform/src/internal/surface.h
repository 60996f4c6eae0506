// The pixels of one window, shared between the window layer (which owns,
// sizes and composes surfaces) and GDI (which draws on them).
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace plat {

// 32-bit pixels 0x00RRGGBB (B, G, R, X in memory, as a 32-bit DIB), rows top
// down, width * height of them. Never smaller than 0 x 0. A window of any
// size (up to 32767 x 32767) keeps at most kMaxPixels: rows beyond are cut
// off, as pixels that can never be on a screen.
struct Surface {
  static const size_t kMaxPixels = size_t(1) << 24;

  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  // New size, within kMaxPixels; the pixels that both sizes share keep their
  // value, new ones are 0. 0 x 0 when the memory is not there.
  void Resize(int w, int h);
  uint32_t *Row(int y) { return pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width); }
};

using SurfacePtr = std::shared_ptr<Surface>;

// Implemented by GDI. A device context whose device is the surface: origin at
// the surface's (0, 0), drawing clipped to clip (surface coordinates, cut to
// the surface). owner is what WindowFromDC reports. The DC keeps the surface
// alive until DestroySurfaceDC.
HDC CreateSurfaceDC(SurfacePtr surface, const RECT &clip, HWND owner);
void DestroySurfaceDC(HDC hdc);

}  // namespace plat
