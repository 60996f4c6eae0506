/*
 * Creates and destroys device contexts and keeps their state: selected objects, colours,
 * background mode and clip. Each call on an existing DC looks its handle up first and returns that
 * call's failure value when there is none. Memory DCs draw into whichever bitmap is selected, the
 * others into the surface they were created with. The selection marks kept here are what
 * DeleteObject consults before it frees an object.
 */
#include "gdi/device_context.h"

#include <algorithm>
#include <climits>

#include "internal/approximation.h"
#include "internal/fault_injection.h"

namespace plat::gdi {

// Rectangles that do not meet come back as all zeros, not inverted: columns 0 to 10 against 20 to
// 30 would give left 20 and right 10, which IsEmpty catches.
RECT Intersect(const RECT &a, const RECT &b) {
  RECT r{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top, a.right < b.right ? a.right : b.right,
         a.bottom < b.bottom ? a.bottom : b.bottom};
  if (IsEmpty(r)) r = RECT{0, 0, 0, 0};
  return r;
}

// Worked out afresh on each call, because SelectObject can swap a memory DC's surface while
// dc.clip stays as it was.
RECT DeviceClip(const DC &dc) {
  if (!dc.surface) return RECT{0, 0, 0, 0};
  return Intersect(dc.clip, RECT{0, 0, dc.surface->width, dc.surface->height});
}

}  // namespace plat::gdi

using namespace plat::gdi;

namespace {

// A clip that never cuts anything but the device itself.
const RECT kNoClip{INT_MIN / 4, INT_MIN / 4, INT_MAX / 4, INT_MAX / 4};

// From here on pen, brush and font are never null, which SelectObject, GetCurrentObject and
// ReleaseSelections rely on. Stock objects are counted too, so that the later decrements balance.
void SelectDefaults(DC &dc) {
  dc.pen = static_cast<Pen *>(StockObject(BLACK_PEN));
  dc.brush = static_cast<Brush *>(StockObject(WHITE_BRUSH));
  dc.font = static_cast<Font *>(StockObject(SYSTEM_FONT));
  dc.pen->selections++;
  dc.brush->selections++;
  dc.font->selections++;
}

// Undoes the marks of the current selections. Without this a pen still selected when its DC goes
// could never be deleted, and a bitmap would keep pointing at a dead DC.
void ReleaseSelections(DC &dc) {
  dc.pen->selections--;
  dc.brush->selections--;
  dc.font->selections--;
  if (dc.bitmap && dc.bitmap->selectedInto == &dc) dc.bitmap->selectedInto = nullptr;
}

// The new DC's handle, with the stock pen, brush and font selected; NULL
// when the handle table is full. Every DC is made here: memory DCs and the
// DCs of GetDC and BeginPaint.
HDC AddDC(std::unique_ptr<DC> dc) {
  if (plat::FaultNow(PLATFAULT_DC)) return nullptr;
  // Taken before the move, and valid afterwards only if Add succeeded: on failure the DC is
  // already destroyed.
  DC &added = *dc;
  HDC h = static_cast<HDC>(HandleTable::Get().Add(std::move(dc)));
  if (h) SelectDefaults(added);
  return h;
}

// The selections must be released first, since Remove destroys dc.
void Destroy(HDC hdc, DC &dc) {
  ReleaseSelections(dc);
  HandleTable::Get().Remove(hdc);
}

}  // namespace

namespace plat {

// A null surface is accepted: the DC gets an empty clip, so nothing can be drawn on it. Its bitmap
// stays null, which marks it off from a memory DC.
HDC CreateSurfaceDC(SurfacePtr surface, const RECT &clip, HWND owner) {
  auto dc = std::make_unique<DC>();
  dc->owner = owner;
  dc->surface = std::move(surface);
  dc->clip = dc->surface ? gdi::Intersect(clip, RECT{0, 0, dc->surface->width, dc->surface->height}) : RECT{};
  return AddDC(std::move(dc));
}

// The counterpart of CreateSurfaceDC; it leaves memory DCs alone, just as DeleteDC refuses the DCs
// made there.
void DestroySurfaceDC(HDC hdc) {
  DC *dc = FindDC(hdc);
  if (dc && !dc->memory) Destroy(hdc, *dc);
}

}  // namespace plat

WINGDIAPI HDC WINAPI CreateCompatibleDC(HDC hdc) {
  // NULL asks for a DC compatible with the screen; any other handle must be a DC.
  if (hdc && !FindDC(hdc)) return nullptr;
  auto dc = std::make_unique<DC>();
  dc->memory = true;
  // Left wide open rather than cut to the 1 x 1 default bitmap, so that a larger bitmap selected
  // later can be drawn on in full.
  dc->clip = kNoClip;
  dc->bitmap = DefaultBitmap();
  dc->surface = dc->bitmap->surface;
  return AddDC(std::move(dc));
}

WINGDIAPI BOOL WINAPI DeleteDC(HDC hdc) {
  DC *dc = FindDC(hdc);
  if (!dc || !dc->memory) return FALSE;
  Destroy(hdc, *dc);
  return TRUE;
}

WINGDIAPI HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ h) {
  DC *dc = FindDC(hdc);
  Object *o = HandleTable::Get().Find(h);
  if (!dc || !o) return nullptr;
  // Exchanges the object in one of the DC's slots and moves the count along with it. Selecting the
  // object already there lowers and raises the same count, leaving it unchanged.
  auto swap = [](auto *&slot, Object *next) -> HGDIOBJ {
    HGDIOBJ prev = slot->handle;
    slot->selections--;
    slot = static_cast<std::remove_reference_t<decltype(slot)>>(next);
    slot->selections++;
    return prev;
  };
  switch (o->kind) {
    case Kind::Pen: return swap(dc->pen, o);
    case Kind::Brush: return swap(dc->brush, o);
    case Kind::Font: return swap(dc->font, o);
    case Kind::Bitmap: {
      auto *b = static_cast<Bitmap *>(o);
      // Only memory DCs take bitmaps, and a bitmap sits in one DC at a time.
      if (!dc->memory) return nullptr;
      // Selecting a bitmap again into the DC that already holds it is allowed.
      if (!b->stock && b->selectedInto && b->selectedInto != dc) return nullptr;
      HGDIOBJ prev = dc->bitmap->handle;
      // The old link is cleared before the new one is set: in the other order, reselecting the
      // same bitmap would leave it marked as free.
      if (dc->bitmap->selectedInto == dc) dc->bitmap->selectedInto = nullptr;
      dc->bitmap = b;
      if (!b->stock) b->selectedInto = dc;
      dc->surface = b->surface;
      return prev;
    }
    default: return nullptr;
  }
}

WINGDIAPI HGDIOBJ WINAPI GetCurrentObject(HDC hdc, UINT type) {
  DC *dc = FindDC(hdc);
  if (!dc) return nullptr;
  switch (type) {
    case OBJ_PEN: return dc->pen->handle;
    case OBJ_BRUSH: return dc->brush->handle;
    case OBJ_FONT: return dc->font->handle;
    case OBJ_BITMAP: return dc->bitmap ? dc->bitmap->handle : nullptr;
    default: return nullptr;
  }
}

// Dropping the top byte (0x02112233 is kept as 0x112233) means a stored colour never equals
// CLR_INVALID, so that result can only mean a bad handle. The other colour setters do the same.
WINGDIAPI COLORREF WINAPI SetTextColor(HDC hdc, COLORREF color) {
  DC *dc = FindDC(hdc);
  if (!dc) return CLR_INVALID;
  COLORREF prev = dc->textColor;
  dc->textColor = color & 0xFFFFFF;
  return prev;
}

WINGDIAPI COLORREF WINAPI GetTextColor(HDC hdc) {
  DC *dc = FindDC(hdc);
  return dc ? dc->textColor : CLR_INVALID;
}

WINGDIAPI COLORREF WINAPI SetBkColor(HDC hdc, COLORREF color) {
  DC *dc = FindDC(hdc);
  if (!dc) return CLR_INVALID;
  COLORREF prev = dc->bkColor;
  dc->bkColor = color & 0xFFFFFF;
  return prev;
}

WINGDIAPI COLORREF WINAPI GetBkColor(HDC hdc) {
  DC *dc = FindDC(hdc);
  return dc ? dc->bkColor : CLR_INVALID;
}

// 0 can stand for failure because neither mode has that value.
WINGDIAPI int WINAPI SetBkMode(HDC hdc, int mode) {
  DC *dc = FindDC(hdc);
  if (!dc || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  int prev = dc->bkMode;
  dc->bkMode = mode;
  return prev;
}

WINGDIAPI int WINAPI GetBkMode(HDC hdc) {
  DC *dc = FindDC(hdc);
  return dc ? dc->bkMode : 0;
}

// Takes effect at once for a selected DC_BRUSH, since BrushColor reads this field at drawing time;
// other brushes ignore it.
WINGDIAPI COLORREF WINAPI SetDCBrushColor(HDC hdc, COLORREF color) {
  DC *dc = FindDC(hdc);
  if (!dc) return CLR_INVALID;
  COLORREF prev = dc->dcBrushColor;
  dc->dcBrushColor = color & 0xFFFFFF;
  return prev;
}

WINGDIAPI COLORREF WINAPI SetDCPenColor(HDC hdc, COLORREF color) {
  DC *dc = FindDC(hdc);
  if (!dc) return CLR_INVALID;
  COLORREF prev = dc->dcPenColor;
  dc->dcPenColor = color & 0xFFFFFF;
  return prev;
}

WINGDIAPI int WINAPI GetClipBox(HDC hdc, LPRECT lprect) {
  DC *dc = FindDC(hdc);
  if (!dc || !lprect) return ERROR;
  *lprect = DeviceClip(*dc);
  return IsEmpty(*lprect) ? NULLREGION : SIMPLEREGION;
}

// The rectangle's corners may come in any order, as on Windows.
WINGDIAPI int WINAPI IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
  DC *dc = FindDC(hdc);
  if (!dc) return ERROR;
  // The clip can only shrink here. With columns 0 to 100, a call with left 80 and right 20 leaves
  // 20 to 80.
  dc->clip = Intersect(
      dc->clip, RECT{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)});
  // The answer describes what is left on the present device, not the stored clip: {10, 10, 20, 20}
  // on the 1 x 1 default bitmap gives NULLREGION, yet shows again once a larger bitmap is
  // selected.
  return IsEmpty(DeviceClip(*dc)) ? NULLREGION : SIMPLEREGION;
}

WINGDIAPI int WINAPI GetDeviceCaps(HDC hdc, int index) {
  DC *dc = FindDC(hdc);
  if (!dc) return 0;
  switch (index) {
    // Every DC here is on the display, and Windows reports the display's
    // size and depth for each, memory DCs included, whatever their bitmap.
    case HORZRES: return GetSystemMetrics(SM_CXSCREEN);
    case VERTRES: return GetSystemMetrics(SM_CYSCREEN);
    case BITSPIXEL: return 32;
    case LOGPIXELSX:
    case LOGPIXELSY: return 96;
    default: plat::ReportApproximation("GetDeviceCaps: index %d is not answered: 0", index); return 0;
  }
}

// Memory DCs have no owner, so they give NULL like an unknown handle.
WINUSERAPI HWND WINAPI WindowFromDC(HDC hDC) {
  DC *dc = FindDC(hDC);
  return dc ? dc->owner : nullptr;
}
