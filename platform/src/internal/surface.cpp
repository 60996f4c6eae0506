#include "internal/surface.h"

#include "internal/huge_pages.h"

#include <algorithm>
#include <new>

namespace plat {

void Surface::Resize(int w, int h) {
  w = std::max(w, 0);
  h = std::max(h, 0);
  if (w > 0 && static_cast<size_t>(w) * static_cast<size_t>(h) > kMaxPixels)
    h = static_cast<int>(kMaxPixels / static_cast<size_t>(w));
  if (w == width && h == height) return;
  PixelVector next;
  try {
    const size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);
    next.resize(n);
    // Before the first touch: an upright line crosses a 4 KiB page at every
    // row of a wide surface, a 2 MiB page every few hundred rows.
    AdviseHugePages(next.data(), n * sizeof(uint32_t));
    std::fill(next.begin(), next.end(), 0u);
  } catch (const std::bad_alloc &) {
    // Without the memory the window has no pixels; drawing on it is clipped
    // away, as on a window entirely off screen.
    w = h = 0;
  }
  const int cw = std::min(w, width);
  const int ch = std::min(h, height);
  for (int y = 0; y < ch; ++y)
    std::copy_n(pixels.data() + static_cast<size_t>(y) * width, cw, next.data() + static_cast<size_t>(y) * w);
  pixels.swap(next);
  width = w;
  height = h;
}

}  // namespace plat
