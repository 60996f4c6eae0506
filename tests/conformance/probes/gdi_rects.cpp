// FillRect, FrameRect and Rectangle of normal, empty, inverted and clipped
// rectangles: return values and the pixels of a small bitmap.
#include "probe.h"

namespace {

// Runs three rectangle calls over one table of rectangles and prints the return value and
// resulting pixels. The canvas is wiped before each table entry's call, so a line shows that call
// alone; Report reads the pixels after the call has returned. FillRect and FrameRect take their
// brush as an argument, while Rectangle uses the pen and brush selected in the DC, so main selects
// them first and restores the old ones before deleting its own.
struct Case {
  const char *key;
  RECT r;
};

// Given as left, top, right, bottom; right and bottom are exclusive, so normal covers x 2 to 6 and
// y 3 to 5. main picks entries 0 and 14 by position, so new cases belong at the end.
const Case kCases[] = {
    {"normal", {2, 3, 7, 6}},
    {"one_pixel", {4, 4, 5, 5}},
    {"one_wide", {3, 1, 4, 8}},
    {"one_high", {1, 5, 9, 6}},
    {"two_by_two", {2, 2, 4, 4}},
    {"empty_width", {4, 2, 4, 7}},
    {"empty_height", {2, 4, 8, 4}},
    {"empty_both", {5, 5, 5, 5}},
    {"inverted_x", {7, 2, 3, 6}},
    {"inverted_y", {2, 7, 6, 3}},
    {"inverted_both", {7, 7, 3, 3}},
    {"inverted_x_by_one", {5, 2, 4, 6}},
    {"clipped_left_top", {-3, -2, 4, 3}},
    {"clipped_right_bottom", {6, 7, 14, 15}},
    {"covering", {-5, -5, 20, 20}},
    {"outside", {12, 1, 15, 4}},
};

const COLORREF kInk = RGB(200, 30, 40);

void Report(const char *call, const Case &c, int ret, const probe::Canvas &canvas) {
  probe::Line(probe::Format("%s.%s", call, c.key).c_str(), "ret=%d px=%s", ret, canvas.Runs().c_str());
}

}  // namespace

int main() {
  probe::Canvas canvas(10, 9);
  HBRUSH ink = CreateSolidBrush(kInk);
  HBRUSH hollow = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));

  for (const Case &c : kCases) {
    canvas.Clear(RGB(255, 255, 255));
    Report("FillRect", c, FillRect(canvas.dc(), &c.r, ink), canvas);
    canvas.Clear(RGB(255, 255, 255));
    Report("FrameRect", c, FrameRect(canvas.dc(), &c.r, ink), canvas);
  }

  // Rectangle: outline in the pen, inside in the brush; the corners may come in any order.
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 255));
  HGDIOBJ oldPen = SelectObject(canvas.dc(), pen);
  HGDIOBJ oldBrush = SelectObject(canvas.dc(), ink);
  for (const Case &c : kCases) {
    canvas.Clear(RGB(255, 255, 255));
    Report("Rectangle", c, Rectangle(canvas.dc(), c.r.left, c.r.top, c.r.right, c.r.bottom), canvas);
  }
  SelectObject(canvas.dc(), GetStockObject(NULL_PEN));
  for (const Case &c : kCases) {
    canvas.Clear(RGB(255, 255, 255));
    Report("Rectangle.null_pen", c, Rectangle(canvas.dc(), c.r.left, c.r.top, c.r.right, c.r.bottom), canvas);
  }
  SelectObject(canvas.dc(), pen);
  SelectObject(canvas.dc(), hollow);
  canvas.Clear(RGB(255, 255, 255));
  // Only the outline is drawn: 12 of the 15 pixels, leaving (3, 4) to (5, 4) as paper.
  Report("Rectangle.hollow", kCases[0], Rectangle(canvas.dc(), 2, 3, 7, 6), canvas);
  SelectObject(canvas.dc(), oldBrush);
  SelectObject(canvas.dc(), oldPen);
  DeleteObject(pen);

  // Hollow brushes and bad arguments.
  canvas.Clear(RGB(255, 255, 255));
  Report("FillRect.hollow", kCases[0], FillRect(canvas.dc(), &kCases[0].r, hollow), canvas);
  Report("FrameRect.hollow", kCases[0], FrameRect(canvas.dc(), &kCases[0].r, hollow), canvas);
  probe::Line("FillRect.null_dc", "ret=%d", FillRect(NULL, &kCases[0].r, ink));
  probe::Line("FrameRect.null_dc", "ret=%d", FrameRect(NULL, &kCases[0].r, ink));

  // A clip region set on the DC cuts fills and frames.
  const RECT frames[] = {{1, 1, 8, 8}, {3, 3, 9, 9}};
  for (int i = 0; i < 3; ++i) {
    canvas.Clear(RGB(255, 255, 255));
    IntersectClipRect(canvas.dc(), 2, 2, 6, 6);
    // The clip leaves x and y from 2 to 5: the first frame's edges at 1 and 7 all miss it, while
    // the second keeps 5 pixels at its top left corner.
    int ret = i == 0 ? FillRect(canvas.dc(), &kCases[14].r, ink) : FrameRect(canvas.dc(), &frames[i - 1], ink);
    // The clip must go before the pixels are read, or those outside it come back as CLR_INVALID.
    canvas.ResetClip();
    probe::Line(probe::Format("%s.clip%d", i == 0 ? "FillRect" : "FrameRect", i).c_str(), "ret=%d px=%s", ret,
                canvas.Runs().c_str());
  }

  DeleteObject(ink);
  return 0;
}
