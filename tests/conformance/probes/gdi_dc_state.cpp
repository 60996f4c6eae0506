// The state of a DC: what the colour and mode setters return, their
// defaults, the DC brush and pen, and the current position.
#include "probe.h"

// Prints what the attributes of one canvas DC read as before, between and after their setters run.
// The defaults come first, since the later setters overwrite them. The last part fills, frames and
// draws a line with stock objects that take their colour from the DC, then prints the whole
// picture as runs.
int main() {
  probe::Canvas c(6, 4);
  HDC dc = c.dc();
  probe::Line("defaults", "text=%s bk=%s mode=%d dcbrush=%s dcpen=%s", probe::Colour(GetTextColor(dc)).c_str(),
              probe::Colour(GetBkColor(dc)).c_str(), GetBkMode(dc),
              probe::Colour(SetDCBrushColor(dc, RGB(1, 1, 1))).c_str(),
              probe::Colour(SetDCPenColor(dc, RGB(2, 2, 2))).c_str());
  // The start value (-1, -1) can't be mistaken for a real (0, 0) if the call leaves it untouched.
  POINT pos = {-1, -1};
  GetCurrentPositionEx(dc, &pos);
  probe::Line("position.default", "%d,%d", static_cast<int>(pos.x), static_cast<int>(pos.y));

  COLORREF t1 = SetTextColor(dc, RGB(10, 20, 30));
  COLORREF t2 = SetTextColor(dc, RGB(40, 50, 60));
  probe::Line("SetTextColor", "first=%s second=%s now=%s", probe::Colour(t1).c_str(), probe::Colour(t2).c_str(),
              probe::Colour(GetTextColor(dc)).c_str());
  COLORREF b1 = SetBkColor(dc, RGB(70, 80, 90));
  probe::Line("SetBkColor", "prev=%s now=%s", probe::Colour(b1).c_str(), probe::Colour(GetBkColor(dc)).c_str());
  int m1 = SetBkMode(dc, TRANSPARENT);
  // Mode 7 is neither TRANSPARENT nor OPAQUE; the read after it shows whether it displaced the
  // mode set before.
  int m2 = SetBkMode(dc, 7);
  probe::Line("SetBkMode", "prev=%d bad=%d now=%d", m1, m2, GetBkMode(dc));
  probe::Line("null_dc", "text=%s bk=%s mode=%d settext=%s", probe::Colour(GetTextColor(NULL)).c_str(),
              probe::Colour(GetBkColor(NULL)).c_str(), SetBkMode(NULL, OPAQUE),
              probe::Colour(SetTextColor(NULL, 0)).c_str());

  // The DC brush and pen draw in the DC's colours, read at drawing time.
  SetDCBrushColor(dc, RGB(200, 0, 0));
  RECT r = {1, 1, 4, 3};
  FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
  SetDCBrushColor(dc, RGB(0, 200, 0));
  RECT r2 = {3, 0, 6, 2};
  // r2 is only two pixels high, so a one-pixel frame covers it whole, and it overwrites the first
  // fill at (3, 1).
  FrameRect(dc, &r2, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(DC_PEN));
  SetDCPenColor(dc, RGB(0, 0, 200));
  MoveToEx(dc, 0, 3, NULL);
  LineTo(dc, 6, 3);
  SelectObject(dc, oldPen);
  std::string legend;
  std::string runs = c.Runs(&legend);
  probe::Line("dc_brush_and_pen", "px=%s colours=%s", runs.c_str(), legend.c_str());
  return 0;
}
