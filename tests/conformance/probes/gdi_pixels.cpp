// SetPixel and GetPixel: return values inside and outside the bitmap, and
// what a fresh memory DC (its 1 x 1 monochrome bitmap) answers.
#include "probe.h"

int main() {
  probe::Canvas c(4, 3, RGB(1, 2, 3));
  struct {
    const char *key;
    int x, y;
  } points[] = {
      {"inside", 1, 1}, {"origin", 0, 0}, {"last", 3, 2}, {"outside_right", 4, 0},
      {"outside_below", 0, 3}, {"outside_left", -1, 0}, {"outside_above", 0, -1},
  };
  for (const auto &p : points) {
    COLORREF set = SetPixel(c.dc(), p.x, p.y, RGB(200, 100, 50));
    COLORREF got = GetPixel(c.dc(), p.x, p.y);
    probe::Line((std::string("SetPixel.") + p.key).c_str(), "ret=%s get=%s", probe::Colour(set).c_str(),
                probe::Colour(got).c_str());
  }
  probe::Line("SetPixel.picture", "%s", c.Runs().c_str());

  HDC fresh = CreateCompatibleDC(NULL);
  probe::Line("GetPixel.fresh_dc", "p00=%s p10=%s", probe::Colour(GetPixel(fresh, 0, 0)).c_str(),
              probe::Colour(GetPixel(fresh, 1, 0)).c_str());
  DeleteDC(fresh);
  return 0;
}
