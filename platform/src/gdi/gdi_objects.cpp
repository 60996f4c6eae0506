/*
 * Keeps objects in the handle table and implements the calls that create, describe and delete
 * pens, brushes, fonts and bitmaps. A create call checks its arguments, builds the object and
 * passes it to HandleTable::Add, which takes ownership and issues the handle. Stock objects go
 * through the same table but are made once, on first request, stay out of the resource counts and
 * outlive DeleteObject. DeleteObject depends on the selection marks that the device-context code
 * maintains.
 */
#include "gdi/gdi_objects.h"

#include "gdi/device_context.h"
#include "internal/approximation.h"
#include "internal/fault_injection.h"

#include <plathost.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace plat::gdi {

// What GetGuiResources counts as a GDI object: every kind but icons, which
// are USER objects (GR_USEROBJECTS).
static bool CountsAsGdiObject(Kind k) { return k != Kind::Icon; }

// Owns obj whatever the outcome: when the table is full or memory runs out, the object is
// destroyed and the caller gets NULL. On success the handle is also stored in the object, so that
// code holding only an Object, such as SelectObject, can hand it out.
HANDLE HandleTable::Add(std::unique_ptr<Object> obj) {
  // Stock objects have entries of their own beside the limit of the rest.
  const bool stockGdi = obj->stock && CountsAsGdiObject(obj->kind);
  // Entries that hold an object; one entry is never counted. A table of 11 entries with 3 free has
  // 7 in use.
  const size_t used = m_entries.size() - 1 - m_freeCount;
  // Ordinary objects are counted without the GDI stock ones and must stop kStockReserve entries
  // early, so a program that uses up its handles still leaves room for stock objects made later.
  if (stockGdi ? used >= kMaxEntries - 1 : used - m_stockGdi >= kMaxEntries - 1 - kStockReserve) return nullptr;
  size_t i;
  // Free entries are reused only while more than kMinFree of them wait, or when the table may not
  // grow. Otherwise a new entry is appended, which keeps the index of a recently deleted handle
  // out of use for longer.
  if (m_freeCount > kMinFree || (m_freeCount > 0 && m_entries.size() == kMaxEntries)) {
    i = m_freeHead;
    m_freeHead = m_entries[i].nextFree;
    // Remove looks at the tail to tell whether the list is empty, so the tail must be cleared
    // along with the head.
    if (m_freeHead == kNoEntry) m_freeTail = kNoEntry;
    --m_freeCount;
  } else {
    i = m_entries.size();
    try {
      m_entries.emplace_back();
    } catch (const std::bad_alloc &) {
      return nullptr;
    }
    // The low bits hold the entry's index for good; Remove changes only the generation above them.
    m_entries[i].handle = kGeneration | i;
  }
  if (stockGdi) ++m_stockGdi;
  Entry &e = m_entries[i];
  e.nextFree = kNoEntry;
  Object *o = obj.get();
  o->handle = reinterpret_cast<HANDLE>(e.handle);
  if (!o->stock) (CountsAsGdiObject(o->kind) ? m_gdiCount : m_userCount)++;
  e.obj = std::move(obj);
  return o->handle;
}

// A stale or unknown handle changes nothing, so a second Remove of the same handle has no effect
// even if its entry has been filled again.
void HandleTable::Remove(HANDLE h) {
  if (!Find(h)) return;
  const uint32_t i = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(h) & kIndexMask);
  Entry &e = m_entries[i];
  std::unique_ptr<Object> gone = std::move(e.obj);
  if (!gone->stock) (CountsAsGdiObject(gone->kind) ? m_gdiCount : m_userCount)--;
  // The next generation; past the top it starts again at 1, never 0, so
  // that no handle is ever below 0x10000.
  e.handle += kGeneration;
  if (e.handle < kGeneration) e.handle = kGeneration | i;
  // Freed entries join at the tail while Add takes from the head, so the one that has been free
  // longest is reused first.
  if (m_freeTail == kNoEntry)
    m_freeHead = i;
  else
    m_entries[m_freeTail].nextFree = i;
  m_freeTail = i;
  ++m_freeCount;
  // The object goes last, with the table already whole.
}

namespace {

// The stock flag has to be set before Add, which reads it to choose the limit and to leave the
// object out of the counts.
template <class T>
T *AddStock(std::unique_ptr<T> obj) {
  obj->stock = true;
  T *raw = obj.get();
  HandleTable::Get().Add(std::move(obj));
  return raw;
}

// Builds a new object on each call; StockObject makes sure that happens once per index. Indexes
// with no object here, such as DEFAULT_PALETTE, give null.
Object *MakeStock(int i) {
  switch (i) {
    case WHITE_BRUSH:
    case LTGRAY_BRUSH:
    case GRAY_BRUSH:
    case DKGRAY_BRUSH:
    case BLACK_BRUSH:
    case NULL_BRUSH:
    case DC_BRUSH: {
      // Indexed by the stock number itself, WHITE_BRUSH being 0 and BLACK_BRUSH 4: GRAY_BRUSH is 2
      // and gets RGB(128, 128, 128). The order must not change.
      static const COLORREF shades[] = {RGB(255, 255, 255), RGB(192, 192, 192), RGB(128, 128, 128), RGB(64, 64, 64),
                                        RGB(0, 0, 0)};
      auto b = std::make_unique<Brush>();
      if (i == NULL_BRUSH)
        b->hollow = true;
      else if (i == DC_BRUSH)
        b->dcBrush = true;
      else
        b->color = shades[i];
      return AddStock(std::move(b));
    }
    case WHITE_PEN:
    case BLACK_PEN:
    case NULL_PEN:
    case DC_PEN: {
      auto p = std::make_unique<Pen>();
      if (i == WHITE_PEN) p->color = RGB(255, 255, 255);
      if (i == NULL_PEN) p->style = PS_NULL;
      if (i == DC_PEN) p->dcPen = true;
      return AddStock(std::move(p));
    }
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
    case ANSI_VAR_FONT:
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT:
    case SYSTEM_FIXED_FONT:
    case DEFAULT_GUI_FONT: {
      // Face "" and height 0: the default CJK face at the default size; the
      // fixed fonts ask for a fixed pitch.
      auto f = std::make_unique<Font>();
      f->lf.lfWeight = FW_NORMAL;
      f->lf.lfCharSet = GB2312_CHARSET;
      if (i == OEM_FIXED_FONT || i == ANSI_FIXED_FONT || i == SYSTEM_FIXED_FONT)
        f->lf.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
      return AddStock(std::move(f));
    }
    default: return nullptr;
  }
}

}  // namespace

Object *StockObject(int i) {
  // A separate flag is needed because null is also a valid outcome: an index without an object is
  // tried once and then answered from the array.
  static Object *stock[DC_PEN + 1] = {};
  static bool made[DC_PEN + 1] = {};
  if (i < 0 || i > DC_PEN) return nullptr;
  if (!made[i]) {
    made[i] = true;
    stock[i] = MakeStock(i);
  }
  return stock[i];
}

// Being stock, it never gets a selectedInto link, so any number of memory DCs can hold it at the
// same time.
Bitmap *DefaultBitmap() {
  static Bitmap *bitmap = [] {
    auto b = std::make_unique<Bitmap>();
    b->bitsPixel = 1;
    b->surface = std::make_shared<Surface>();
    b->surface->Resize(1, 1);
    b->surface->pixels[0] = 0;
    return AddStock(std::move(b));
  }();
  return bitmap;
}

// Bitmaps larger than this many pixels are refused (a quarter of a gigapixel
// would already take a gigabyte).
static const uint64_t kMaxBitmapPixels = uint64_t(1) << 26;

// What PlatSetNewBitmapColor set, as a pixel.
static uint32_t g_newBitmapPixel = 0;

void SetNewBitmapPixel(uint32_t px) { g_newBitmapPixel = px; }

// Windows gives a 1 x 1 monochrome bitmap for a width or height of 0,
// whatever the depth asked for.
static HBITMAP NewBitmap(int cx, int cy, int bitsPixel, bool compatible = false) {
  if (cx < 0 || cy < 0) return nullptr;
  if (cx == 0 || cy == 0) {
    cx = cy = 1;
    bitsPixel = 1;
  }
  if (plat::FaultNow(PLATFAULT_BITMAP)) return nullptr;
  // The product is taken in 64 bits, where two ints cannot overflow it. 8192 x 8192 is exactly
  // 2^26 and still passes; one more column is refused.
  if (uint64_t(cx) * uint64_t(cy) > kMaxBitmapPixels) {
    plat::ReportApproximation("a bitmap of %d x %d pixels is above this platform's limit of 2^26 pixels: none is made",
                              cx, cy);
    return nullptr;
  }
  // Running out of memory for the pixels is an ordinary failure to the caller: NULL, not an
  // exception.
  try {
    auto b = std::make_unique<Bitmap>();
    b->bitsPixel = bitsPixel;
    b->surface = std::make_shared<Surface>();
    b->surface->Resize(cx, cy);
    // Only CreateCompatibleBitmap asks for this fill; CreateBitmap's pixels do not depend on the
    // colour set.
    if (compatible && g_newBitmapPixel != 0)
      std::fill(b->surface->pixels.begin(), b->surface->pixels.end(), g_newBitmapPixel);
    return static_cast<HBITMAP>(HandleTable::Get().Add(std::move(b)));
  } catch (const std::bad_alloc &) {
    return nullptr;
  }
}

}  // namespace plat::gdi

using namespace plat::gdi;

WINGDIAPI HGDIOBJ WINAPI GetStockObject(int i) {
  Object *o = StockObject(i);
  return o ? o->handle : nullptr;
}

WINGDIAPI HPEN WINAPI CreatePen(int iStyle, int cWidth, COLORREF color) {
  if (iStyle < PS_SOLID || iStyle > PS_INSIDEFRAME) return nullptr;
  // Dashes are reported for thin pens only; a wider pen gets the report below whatever its style,
  // unless it is PS_NULL.
  if (cWidth <= 1 && iStyle >= PS_DASH && iStyle <= PS_DASHDOTDOT)
    plat::ReportApproximation("CreatePen: style %d (dashes or dots) is drawn solid", iStyle);
  if (cWidth > 1 && iStyle != PS_NULL)
    plat::ReportApproximation(
        "CreatePen: a pen %d pixels wide draws squares along the thin line (no round ends), "
        "and Rectangle frames one pixel wide with it",
        cWidth);
  if (plat::FaultNow(PLATFAULT_PEN)) return nullptr;
  auto p = std::make_unique<Pen>();
  p->style = iStyle;
  // Widths of 0 and below become 1, so LineTo can count on a square of at least one pixel.
  p->width = cWidth < 1 ? 1 : cWidth;
  p->color = color & 0xFFFFFF;
  return static_cast<HPEN>(HandleTable::Get().Add(std::move(p)));
}

WINGDIAPI HBRUSH WINAPI CreateSolidBrush(COLORREF color) {
  if (plat::FaultNow(PLATFAULT_BRUSH)) return nullptr;
  auto b = std::make_unique<Brush>();
  b->color = color & 0xFFFFFF;
  return static_cast<HBRUSH>(HandleTable::Get().Add(std::move(b)));
}

// Only the description is stored; the real font is left unset here. Escapement, orientation and
// width are reported as ignored but kept, so GetObjectA returns them as given.
WINGDIAPI HFONT WINAPI CreateFontIndirectA(const LOGFONTA *lplf) {
  if (!lplf) return nullptr;
  if (lplf->lfEscapement != 0 || lplf->lfOrientation != 0)
    plat::ReportApproximation("CreateFont: escapement %d and orientation %d are ignored: text is drawn level",
                              static_cast<int>(lplf->lfEscapement), static_cast<int>(lplf->lfOrientation));
  if (lplf->lfWidth != 0)
    plat::ReportApproximation("CreateFont: width %d is ignored: characters keep the face's own width",
                              static_cast<int>(lplf->lfWidth));
  if (plat::FaultNow(PLATFAULT_FONT)) return nullptr;
  auto f = std::make_unique<Font>();
  f->lf = *lplf;
  // The caller's name may fill the whole array without a terminator; ending it here lets later
  // readers treat it as a string.
  f->lf.lfFaceName[LF_FACESIZE - 1] = '\0';
  return static_cast<HFONT>(HandleTable::Get().Add(std::move(f)));
}

WINGDIAPI HFONT WINAPI CreateFontA(int cHeight, int cWidth, int cEscapement, int cOrientation, int cWeight,
                                   DWORD bItalic, DWORD bUnderline, DWORD bStrikeOut, DWORD iCharSet,
                                   DWORD iOutPrecision, DWORD iClipPrecision, DWORD iQuality, DWORD iPitchAndFamily,
                                   LPCSTR pszFaceName) {
  // Starting from zeros ends the copied name even when it is cut short, and leaves the face empty
  // when no name is given.
  LOGFONTA lf{};
  lf.lfHeight = cHeight;
  lf.lfWidth = cWidth;
  lf.lfEscapement = cEscapement;
  lf.lfOrientation = cOrientation;
  lf.lfWeight = cWeight;
  // Compared with 0 before narrowing: a flag of 256 cast straight to BYTE would turn into 0.
  lf.lfItalic = static_cast<BYTE>(bItalic != 0);
  lf.lfUnderline = static_cast<BYTE>(bUnderline != 0);
  lf.lfStrikeOut = static_cast<BYTE>(bStrikeOut != 0);
  lf.lfCharSet = static_cast<BYTE>(iCharSet);
  lf.lfOutPrecision = static_cast<BYTE>(iOutPrecision);
  lf.lfClipPrecision = static_cast<BYTE>(iClipPrecision);
  lf.lfQuality = static_cast<BYTE>(iQuality);
  lf.lfPitchAndFamily = static_cast<BYTE>(iPitchAndFamily);
  if (pszFaceName) {
    // Windows keeps at most LF_FACESIZE - 1 bytes of the name.
    size_t n = strnlen(pszFaceName, LF_FACESIZE - 1);
    memcpy(lf.lfFaceName, pszFaceName, n);
  }
  return CreateFontIndirectA(&lf);
}

// The depth is 32 even when hdc is a memory DC holding the 1-bit default bitmap; only a zero width
// or height changes that, in NewBitmap.
WINGDIAPI HBITMAP WINAPI CreateCompatibleBitmap(HDC hdc, int cx, int cy) {
  if (!FindDC(hdc)) return nullptr;
  return NewBitmap(cx, cy, 32, true);
}

WINGDIAPI HBITMAP WINAPI CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitCount, const void *lpBits) {
  if (nPlanes != 1 || (nBitCount != 1 && nBitCount != 32)) {
    plat::ReportApproximation(
        "CreateBitmap: %u planes of %u bits per pixel are not supported (only 1 of 1 or 32): "
        "no bitmap",
        nPlanes, nBitCount);
    return nullptr;
  }
  HBITMAP h = NewBitmap(nWidth, nHeight, static_cast<int>(nBitCount));
  Bitmap *b = HandleTable::Get().Find<Bitmap>(h, Kind::Bitmap);
  // Covers both a failed creation, where h is NULL, and a call without initial bits.
  if (!b || !lpBits) return h;
  const BYTE *bits = static_cast<const BYTE *>(lpBits);
  plat::Surface &s = *b->surface;
  if (nBitCount == 32) {
    // Source rows are packed with no padding, width * 4 bytes each, top row first.
    for (int y = 0; y < s.height; ++y) memcpy(s.Row(y), bits + size_t(y) * s.width * 4, size_t(s.width) * 4);
  } else {
    // Width 17 gives (32 / 16) * 2 = 4 bytes a row. The leftmost pixel is the highest bit, so x =
    // 10 is read from byte 1 with mask 0x20. Each bit is widened to a whole white or black surface
    // pixel.
    const size_t stride = ((size_t(s.width) + 15) / 16) * 2;  // rows WORD aligned
    for (int y = 0; y < s.height; ++y)
      for (int x = 0; x < s.width; ++x) s.Row(y)[x] = (bits[y * stride + x / 8] & (0x80 >> (x % 8))) ? 0xFFFFFF : 0;
  }
  return h;
}

// Counts the deletes refused because the object was still selected; other failures of DeleteObject
// do not add to it.
static LONG g_refusedSelectedDeletes = 0;

LONG PlatGetRefusedSelectedDeletes(void) { return g_refusedSelectedDeletes; }

WINGDIAPI BOOL WINAPI DeleteObject(HGDIOBJ h) {
  HandleTable &t = HandleTable::Get();
  Object *o = t.Find(h);
  if (!o || o->kind == Kind::DC || o->kind == Kind::Icon) return FALSE;
  // Reports success but keeps the object, because StockObject and DefaultBitmap hold on to its
  // pointer for the life of the process.
  if (o->stock) return TRUE;
  // Windows refuses to delete an object that is selected into a DC.
  if (o->selections > 0 || (o->kind == Kind::Bitmap && static_cast<Bitmap *>(o)->selectedInto)) {
    ++g_refusedSelectedDeletes;
    return FALSE;
  }
  t.Remove(h);
  return TRUE;
}

WINGDIAPI DWORD WINAPI GetObjectType(HGDIOBJ h) {
  Object *o = HandleTable::Get().Find(h);
  if (!o) return 0;
  switch (o->kind) {
    case Kind::Pen: return OBJ_PEN;
    case Kind::Brush: return OBJ_BRUSH;
    case Kind::Font: return OBJ_FONT;
    case Kind::Bitmap: return OBJ_BITMAP;
    case Kind::DC: return static_cast<DC *>(o)->memory ? OBJ_MEMDC : OBJ_DC;
    case Kind::Icon: return 0;
  }
  return 0;
}

WINGDIAPI int WINAPI GetObjectA(HANDLE h, int c, LPVOID pv) {
  Object *o = HandleTable::Get().Find(h);
  if (!o) return 0;
  // With no buffer the answer is the size needed. A buffer that is too small gets nothing at all,
  // not a part of the structure.
  auto give = [&](const void *data, int size) {
    if (!pv) return size;
    if (c < size) return 0;
    memcpy(pv, data, static_cast<size_t>(size));
    return size;
  };
  switch (o->kind) {
    case Kind::Pen: {
      auto *p = static_cast<Pen *>(o);
      LOGPEN lp{static_cast<UINT>(p->style), {p->width, 0}, p->color};
      return give(&lp, sizeof lp);
    }
    case Kind::Brush: {
      auto *b = static_cast<Brush *>(o);
      LOGBRUSH lb{static_cast<UINT>(b->hollow ? BS_NULL : BS_SOLID), b->color, 0};
      return give(&lb, sizeof lb);
    }
    case Kind::Font: return give(&static_cast<Font *>(o)->lf, sizeof(LOGFONTA));
    case Kind::Bitmap: {
      auto *b = static_cast<Bitmap *>(o);
      BITMAP bm{};
      bm.bmWidth = b->surface->width;
      bm.bmHeight = b->surface->height;
      bm.bmPlanes = 1;
      bm.bmBitsPixel = static_cast<WORD>(b->bitsPixel);
      // Describes rows as CreateBitmap takes them, not the surface, which holds 32-bit pixels for
      // either depth: a 1-bit bitmap 17 pixels wide reports 4 bytes.
      bm.bmWidthBytes = b->bitsPixel == 32 ? bm.bmWidth * 4 : ((bm.bmWidth + 15) / 16) * 2;
      return give(&bm, sizeof bm);
    }
    default: return 0;
  }
}

// The process handle is ignored: the counts are those of this process's own table, without stock
// objects.
WINUSERAPI DWORD WINAPI GetGuiResources(HANDLE, DWORD uiFlags) {
  const HandleTable &t = HandleTable::Get();
  if (uiFlags == GR_GDIOBJECTS) return t.GdiCount();
  if (uiFlags == GR_USEROBJECTS) return t.UserCount();
  plat::ReportApproximation("GetGuiResources: flags %u are not answered: 0", static_cast<unsigned>(uiFlags));
  return 0;
}
