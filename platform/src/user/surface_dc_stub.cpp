// Stands in for GDI's surface DCs until GDI is built: a DC is a token
// that keeps its surface alive.
#include <map>

#include "internal/surface.h"

namespace plat {
namespace {
std::map<HDC, SurfacePtr> &Dcs() {
  static std::map<HDC, SurfacePtr> dcs;
  return dcs;
}
uintptr_t g_next = 0x30000;
}  // namespace

HDC CreateSurfaceDC(SurfacePtr surface, const RECT &, HWND) {
  HDC hdc = reinterpret_cast<HDC>(g_next += 4);
  Dcs()[hdc] = std::move(surface);
  return hdc;
}

void DestroySurfaceDC(HDC hdc) { Dcs().erase(hdc); }

}  // namespace plat
