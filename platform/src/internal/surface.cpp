#include "internal/surface.h"

#include <algorithm>
#include <new>

#include "internal/approximation.h"

namespace plat {

void Surface::Resize(int w, int h) {
  w = std::max(w, 0);
  h = std::max(h, 0);
  if (w > 0 && static_cast<size_t>(w) * static_cast<size_t>(h) > kMaxPixels) {
    const int kept = static_cast<int>(kMaxPixels / static_cast<size_t>(w));
    ReportApproximation("a window of %d x %d pixels keeps pixels for its first %d rows only", w, h, kept);
    h = kept;
  }
  if (w == width && h == height) return;
  std::vector<uint32_t> next;
  try {
    next.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
  } catch (const std::bad_alloc &) {
    // Without the memory the window has no pixels; drawing on it is clipped
    // away, as on a window entirely off screen.
    ReportApproximation("no memory for a window of %d x %d pixels: it has none", w, h);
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
