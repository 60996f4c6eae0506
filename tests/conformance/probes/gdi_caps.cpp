// GetDeviceCaps of memory DCs, fresh and with a colour bitmap selected, and
// of the screen's DC: sizes are compared with the screen's metrics, which
// differ from one system to the next.
#include "probe.h"

namespace {

void Caps(const char *key, HDC dc) {
  probe::Line(key, "horzres_is_screen=%d vertres_is_screen=%d bitspixel=%d logpixels=%d,%d",
              GetDeviceCaps(dc, HORZRES) == GetSystemMetrics(SM_CXSCREEN),
              GetDeviceCaps(dc, VERTRES) == GetSystemMetrics(SM_CYSCREEN), GetDeviceCaps(dc, BITSPIXEL),
              GetDeviceCaps(dc, LOGPIXELSX), GetDeviceCaps(dc, LOGPIXELSY));
}

}  // namespace

int main() {
  HDC screen = GetDC(NULL);
  Caps("caps.screen", screen);
  HDC fresh = CreateCompatibleDC(NULL);
  Caps("caps.fresh_memory_dc", fresh);
  probe::Canvas c(7, 5);
  Caps("caps.memory_dc_with_bitmap", c.dc());
  HBITMAP compatible = CreateCompatibleBitmap(screen, 6, 4);
  BITMAP bm = {};
  GetObjectA(compatible, sizeof bm, &bm);
  probe::Line("CreateCompatibleBitmap.screen", "w=%d h=%d bits=%d", static_cast<int>(bm.bmWidth),
              static_cast<int>(bm.bmHeight), static_cast<int>(bm.bmBitsPixel));
  DeleteObject(compatible);
  HBITMAP empty = CreateCompatibleBitmap(screen, 0, 3);
  GetObjectA(empty, sizeof bm, &bm);
  probe::Line("CreateCompatibleBitmap.zero_width", "w=%d h=%d bits=%d", static_cast<int>(bm.bmWidth),
              static_cast<int>(bm.bmHeight), static_cast<int>(bm.bmBitsPixel));
  DeleteObject(empty);
  probe::Line("caps.null_dc", "%d", GetDeviceCaps(NULL, BITSPIXEL));
  DeleteDC(fresh);
  ReleaseDC(NULL, screen);
  return 0;
}
