// Object selection and deletion: what SelectObject returns, a new memory
// DC's defaults, stock objects, deleting selected objects and stale handles.
// Handles are compared, never printed.
#include "probe.h"

namespace {

// Walks one memory DC through the life of its objects and prints the answers as type numbers,
// sizes and same-or-not flags. Same does the handle comparisons, so no handle value reaches the
// output. main creates two pens, a brush, a font and a bitmap, selects them, deletes some while
// they are still selected, then puts others in their place to see what remains. The later sections
// rely on which object the DC holds at that point, so moving one can change the results.
int Same(HGDIOBJ a, HGDIOBJ b) { return a == b; }

}  // namespace

int main() {
  HDC dc = CreateCompatibleDC(NULL);
  probe::Line("defaults", "pen=%d brush=%d font=%d bitmap_type=%u",
              Same(GetCurrentObject(dc, OBJ_PEN), GetStockObject(BLACK_PEN)),
              Same(GetCurrentObject(dc, OBJ_BRUSH), GetStockObject(WHITE_BRUSH)),
              Same(GetCurrentObject(dc, OBJ_FONT), GetStockObject(SYSTEM_FONT)),
              static_cast<unsigned>(GetObjectType(GetCurrentObject(dc, OBJ_BITMAP))));
  BITMAP bm = {};
  // GetObject returns the number of bytes it wrote, so a full sizeof means the struct was filled.
  int got = GetObjectA(GetCurrentObject(dc, OBJ_BITMAP), sizeof bm, &bm);
  probe::Line("default_bitmap", "size_ok=%d w=%d h=%d bits=%d", got == static_cast<int>(sizeof bm),
              static_cast<int>(bm.bmWidth), static_cast<int>(bm.bmHeight), static_cast<int>(bm.bmBitsPixel));

  // Types of every kind, stock objects included.
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
  HPEN pen2 = CreatePen(PS_DASH, 1, RGB(4, 5, 6));
  HBRUSH brush = CreateSolidBrush(RGB(7, 8, 9));
  HFONT font = CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
  // No initial bits are given, so the pixels are undefined; only size, type and selection are
  // looked at.
  HBITMAP bitmap = CreateBitmap(3, 2, 1, 32, NULL);
  probe::Line("types", "pen=%u brush=%u font=%u bitmap=%u memdc=%u null=%u", static_cast<unsigned>(GetObjectType(pen)),
              static_cast<unsigned>(GetObjectType(brush)), static_cast<unsigned>(GetObjectType(font)),
              static_cast<unsigned>(GetObjectType(bitmap)), static_cast<unsigned>(GetObjectType(dc)),
              static_cast<unsigned>(GetObjectType(NULL)));
  const int stock[] = {WHITE_BRUSH, LTGRAY_BRUSH, GRAY_BRUSH,  DKGRAY_BRUSH,     BLACK_BRUSH, NULL_BRUSH, WHITE_PEN,
                       BLACK_PEN,   NULL_PEN,     SYSTEM_FONT, DEFAULT_GUI_FONT, DC_BRUSH,    DC_PEN};
  for (int i : stock)
    probe::Line(probe::Format("stock.%d", i).c_str(), "type=%u again_same=%d",
                static_cast<unsigned>(GetObjectType(GetStockObject(i))), Same(GetStockObject(i), GetStockObject(i)));
  // Index 9 lies in a gap between the stock object numbers.
  probe::Line("stock.invalid", "null=%d", GetStockObject(9) == NULL);

  LOGPEN lp = {};
  LOGBRUSH lb = {};
  probe::Line("GetObject.pen", "size_ok=%d style=%u colour=%06x",
              GetObjectA(pen2, sizeof lp, &lp) == static_cast<int>(sizeof lp), lp.lopnStyle,
              static_cast<unsigned>(lp.lopnColor));
  probe::Line("GetObject.brush", "size_ok=%d style=%u colour=%06x",
              GetObjectA(brush, sizeof lb, &lb) == static_cast<int>(sizeof lb), lb.lbStyle,
              static_cast<unsigned>(lb.lbColor));
  got = GetObjectA(bitmap, sizeof bm, &bm);
  probe::Line("GetObject.bitmap", "size_ok=%d w=%d h=%d bits=%d", got == static_cast<int>(sizeof bm),
              static_cast<int>(bm.bmWidth), static_cast<int>(bm.bmHeight), static_cast<int>(bm.bmBitsPixel));

  // SelectObject returns what was selected before.
  HGDIOBJ first = SelectObject(dc, pen);
  HGDIOBJ second = SelectObject(dc, pen2);
  // The DC already holds pen2, so the previous object is pen2 itself and not pen.
  HGDIOBJ third = SelectObject(dc, pen2);
  probe::Line("select.pen", "first_was_black=%d second_was_pen=%d reselect_same=%d current=%d",
              Same(first, GetStockObject(BLACK_PEN)), Same(second, pen), Same(third, pen2),
              Same(GetCurrentObject(dc, OBJ_PEN), pen2));
  HGDIOBJ oldBrush = SelectObject(dc, brush);
  HGDIOBJ oldFont = SelectObject(dc, font);
  // The old font and bitmap are kept because they go back into the DC further down, before the
  // final deletes of the new ones.
  HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  probe::Line("select.kinds", "brush_was_white=%d font_was_system=%d bitmap_was_type=%u",
              Same(oldBrush, GetStockObject(WHITE_BRUSH)), Same(oldFont, GetStockObject(SYSTEM_FONT)),
              static_cast<unsigned>(GetObjectType(oldBitmap)));
  // Each of the three calls is expected to fail, which leaves the DC's selections as they were for
  // the sections below.
  probe::Line("select.bad", "null_obj=%d null_dc=%d dc_as_obj=%d", SelectObject(dc, NULL) == NULL,
              SelectObject(NULL, pen) == NULL, SelectObject(dc, dc) == NULL);

  // A bitmap sits in one DC at a time.
  HDC other = CreateCompatibleDC(NULL);
  // bitmap is still selected in dc, so other is expected to keep its default bitmap and has
  // nothing to put back before DeleteDC.
  HGDIOBJ taken = SelectObject(other, bitmap);
  probe::Line("select.bitmap_twice", "null=%d", taken == NULL);
  DeleteDC(other);

  // Deleting objects that are selected, then deselecting them.
  BOOL delPen = DeleteObject(pen2);
  // pen2 is still selected, so the type and the current handle show whether it outlives its
  // deletion.
  probe::Line("delete.selected_pen", "ret=%d type_after=%u still_current=%d", delPen,
              static_cast<unsigned>(GetObjectType(pen2)), Same(GetCurrentObject(dc, OBJ_PEN), pen2));
  // Takes pen2 out of the DC; the type is then asked again to show whether the handle goes away
  // only now.
  SelectObject(dc, GetStockObject(BLACK_PEN));
  probe::Line("delete.selected_pen_deselected", "type=%u", static_cast<unsigned>(GetObjectType(pen2)));
  BOOL delBrush = DeleteObject(brush);
  probe::Line("delete.selected_brush", "ret=%d type_after=%u", delBrush, static_cast<unsigned>(GetObjectType(brush)));
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  probe::Line("delete.selected_brush_deselected", "type=%u", static_cast<unsigned>(GetObjectType(brush)));
  BOOL delBitmap = DeleteObject(bitmap);
  probe::Line("delete.selected_bitmap", "ret=%d type_after=%u", delBitmap,
              static_cast<unsigned>(GetObjectType(bitmap)));
  SelectObject(dc, oldBitmap);
  SelectObject(dc, oldFont);
  // With the bitmap out of the DC, this second delete tells by its return value whether the first
  // had already destroyed it.
  probe::Line("delete.bitmap_deselected", "ret=%d", DeleteObject(bitmap));

  // Stock objects survive DeleteObject.
  probe::Line("delete.stock", "ret=%d type_after=%u", DeleteObject(GetStockObject(BLACK_BRUSH)),
              static_cast<unsigned>(GetObjectType(GetStockObject(BLACK_BRUSH))));

  // Stale handles fail everywhere.
  BOOL delPenOnce = DeleteObject(pen);
  // pen left the DC when pen2 was selected, so its first delete was an ordinary one and every call
  // here gets a stale handle.
  probe::Line("stale.pen", "first=%d second=%d type=%u select_null=%d getobject=%d", delPenOnce, DeleteObject(pen),
              static_cast<unsigned>(GetObjectType(pen)), SelectObject(dc, pen) == NULL,
              GetObjectA(pen, sizeof lp, &lp));
  DeleteObject(font);
  probe::Line("stale.font", "type=%u", static_cast<unsigned>(GetObjectType(font)));
  probe::Line("delete.null", "ret=%d", DeleteObject(NULL));

  BOOL delDc = DeleteDC(dc);
  // dc is already gone, so the second delete, the type query and the selection all get a stale
  // handle.
  probe::Line("stale.dc", "delete=%d again=%d type=%u select_null=%d", delDc, DeleteDC(dc),
              static_cast<unsigned>(GetObjectType(dc)), SelectObject(dc, GetStockObject(BLACK_PEN)) == NULL);
  return 0;
}
