// SetPixel and GetPixel: return values inside and outside the bitmap, and
// what a fresh memory DC (its 1 x 1 monochrome bitmap) answers.
#include "probe.h"

int main() {
  probe::Canvas c(4, 3, RGB(1, 2, 3));
  struct {
    const char *key;
    int x, y;
  } points[] = {
      {"inside", 1, 1},
      {"origin", 0, 0},
      {"last", 3, 2},
      {"off_bitmap_right", 4, 0},
      {"off_bitmap_below", 0, 3},
      {"off_bitmap_left", -1, 0},
      {"off_bitmap_above", 0, -1},
  };
  for (const auto &p : points) {
    COLORREF set = SetPixel(c.dc(), p.x, p.y, RGB(200, 100, 50));
    COLORREF got = GetPixel(c.dc(), p.x, p.y);
    probe::Line((std::string("SetPixel.") + p.key).c_str(), "ret=%s get=%s", probe::Colour(set).c_str(),
                probe::Colour(got).c_str());
  }
  probe::Line("SetPixel.picture", "%s", c.Runs().c_str());

  // Inside the bitmap but outside the DC's clip region.
  IntersectClipRect(c.dc(), 1, 1, 3, 2);
  probe::Line("SetPixel.off_clip", "ret=%s", probe::Colour(SetPixel(c.dc(), 0, 0, RGB(9, 9, 9))).c_str());
  probe::Line("GetPixel.off_clip", "get=%s", probe::Colour(GetPixel(c.dc(), 3, 2)).c_str());
  probe::Line("SetPixel.inside_clip", "ret=%s", probe::Colour(SetPixel(c.dc(), 2, 1, RGB(9, 9, 9))).c_str());
  c.ResetClip();
  probe::Line("SetPixel.clip_picture", "%s", c.Runs().c_str());

  HDC fresh = CreateCompatibleDC(NULL);
  probe::Line("GetPixel.fresh_dc", "p00=%s p10=%s", probe::Colour(GetPixel(fresh, 0, 0)).c_str(),
              probe::Colour(GetPixel(fresh, 1, 0)).c_str());
  DeleteDC(fresh);
  return 0;
}
