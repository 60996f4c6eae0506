// LineTo with a one-pixel pen: every direction and length up to 9 from one
// point, long lines in every octant cut by the bitmap's edge, lines that
// start and end outside, the same under a clip region, and wider pens.
#include "probe.h"

namespace {

const COLORREF kInk = RGB(20, 40, 200);

void Draw(probe::Canvas &c, HPEN pen, int x0, int y0, int x1, int y1) {
  HGDIOBJ old = SelectObject(c.dc(), pen);
  MoveToEx(c.dc(), x0, y0, NULL);
  LineTo(c.dc(), x1, y1);
  SelectObject(c.dc(), old);
}

}  // namespace

int main() {
  probe::Canvas c(20, 20);
  HPEN pen = CreatePen(PS_SOLID, 1, kInk);

  for (int dy = -9; dy <= 9; ++dy)
    for (int dx = -9; dx <= 9; ++dx) {
      c.Clear(RGB(255, 255, 255));
      Draw(c, pen, 10, 10, 10 + dx, 10 + dy);
      probe::Line(probe::Format("short.%d.%d", dx, dy).c_str(), "%s", c.Runs().c_str());
    }

  // Long lines from inside to far outside, one or two per octant, and lines
  // through the bitmap from far outside.
  const struct {
    const char *key;
    int x0, y0, x1, y1;
  } longs[] = {
      {"e_shallow", 3, 7, 1003, 339},
      {"e_steep", 3, 2, 401, 1000},
      {"w_shallow", 17, 12, -983, -221},
      {"w_steep", 16, 18, -290, -1000},
      {"ne", 2, 17, 1000, -650},
      {"nw", 18, 19, -1000, -477},
      {"se_45", 0, 0, 1000, 1000},
      {"sw_45", 19, 0, -981, 1000},
      {"through_h", -500, 3, 700, 15},
      {"through_v", 4, -800, 16, 900},
      {"through_diag", -1000, -990, 1000, 1010},
      {"big", -100000000, 9, 100000000, 11},
      {"big_steep", 7, 100000000, 13, -100000000},
      {"huge", -2000000000, 9, 2000000000, 11},
      {"huge_steep", 7, 2000000000, 13, -2000000000},
      {"misses", -100, -50, 50, -10},
  };
  for (const auto &l : longs) {
    c.Clear(RGB(255, 255, 255));
    Draw(c, pen, l.x0, l.y0, l.x1, l.y1);
    probe::Line((std::string("long.") + l.key).c_str(), "%s", c.Runs().c_str());
  }
  for (const auto &l : longs) {
    c.Clear(RGB(255, 255, 255));
    IntersectClipRect(c.dc(), 4, 5, 15, 13);
    Draw(c, pen, l.x0, l.y0, l.x1, l.y1);
    c.ResetClip();
    probe::Line((std::string("clip.") + l.key).c_str(), "%s", c.Runs().c_str());
  }

  // The current position ends at the end point; a null pen draws nothing.
  MoveToEx(c.dc(), 1, 2, NULL);
  LineTo(c.dc(), 7, 5);
  POINT pos = {0, 0};
  GetCurrentPositionEx(c.dc(), &pos);
  POINT prev = {0, 0};
  MoveToEx(c.dc(), 3, 3, &prev);
  probe::Line("position", "after=%d,%d prev=%d,%d", static_cast<int>(pos.x), static_cast<int>(pos.y),
              static_cast<int>(prev.x), static_cast<int>(prev.y));
  c.Clear(RGB(255, 255, 255));
  Draw(c, static_cast<HPEN>(GetStockObject(NULL_PEN)), 0, 0, 19, 19);
  probe::Line("null_pen", "%s", c.Runs().c_str());

  // Wider pens: level, upright and slanted.
  for (int width = 2; width <= 3; ++width) {
    HPEN wide = CreatePen(PS_SOLID, width, kInk);
    const struct {
      const char *key;
      int x0, y0, x1, y1;
    } shapes[] = {{"level", 3, 5, 15, 5}, {"upright", 6, 2, 6, 16}, {"slant", 2, 3, 17, 9}};
    for (const auto &s : shapes) {
      c.Clear(RGB(255, 255, 255));
      Draw(c, wide, s.x0, s.y0, s.x1, s.y1);
      probe::Line(probe::Format("wide%d.%s", width, s.key).c_str(), "%s", c.Runs().c_str());
    }
    DeleteObject(wide);
  }
  DeleteObject(pen);
  return 0;
}
