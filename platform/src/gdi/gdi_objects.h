// GDI objects behind handles: pens, brushes, fonts, bitmaps, device contexts
// and the USER icons, in one table so that any handle value, live, stale or
// made up, is looked up safely. GDI runs on the UI thread only.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "internal/surface.h"
#include "text/text_layout.h"

namespace plat::text {
class RealFont;
}

namespace plat::gdi {

enum class Kind { Pen, Brush, Font, Bitmap, DC, Icon };

struct DC;

struct Object {
  explicit Object(Kind k) : kind(k) {}
  virtual ~Object() = default;
  Kind kind;
  bool stock = false;  // never deleted, never counted
  HANDLE handle = nullptr;
  int selections = 0;  // DCs that have this pen, brush or font selected
};

struct Pen : Object {
  Pen() : Object(Kind::Pen) {}
  int style = PS_SOLID;
  int width = 1;
  COLORREF color = 0;
  bool dcPen = false;  // DC_PEN: draws in the DC's pen colour
};

struct Brush : Object {
  Brush() : Object(Kind::Brush) {}
  bool hollow = false;
  bool dcBrush = false;  // DC_BRUSH: fills in the DC's brush colour
  COLORREF color = 0;
};

struct Font : Object {
  Font() : Object(Kind::Font) {}
  LOGFONTA lf{};
  std::shared_ptr<text::RealFont> real;  // realised on first use
};

struct Bitmap : Object {
  Bitmap() : Object(Kind::Bitmap) {}
  SurfacePtr surface;
  int bitsPixel = 32;
  DC *selectedInto = nullptr;
};

struct DC : Object {
  DC() : Object(Kind::DC) {}
  bool memory = false;
  HWND owner = nullptr;
  SurfacePtr surface;  // the device's pixels: a window surface or the selected bitmap
  RECT clip{};         // device coordinates; cut to the surface when used
  Pen *pen = nullptr;
  Brush *brush = nullptr;
  Font *font = nullptr;
  Bitmap *bitmap = nullptr;  // memory DCs only
  COLORREF textColor = RGB(0, 0, 0);
  COLORREF bkColor = RGB(255, 255, 255);
  int bkMode = OPAQUE;
  plat::text::TextLayout textLayout;  // DrawTextA's lines, its buffers reused call after call
  POINT pos{0, 0};
  COLORREF dcBrushColor = RGB(255, 255, 255);
  COLORREF dcPenColor = RGB(0, 0, 0);
};

// One table per process, as Windows keeps its GDI handles: a flat array of
// entries, each handle the index of its entry (low 16 bits) and that entry's
// generation (the bits above), so a lookup is one index and one compare and a
// handle that is stale or made up finds nothing. Handles are never 0 and
// never below 0x10000.
class HandleTable {
 public:
  static HandleTable &Get() {
    // Never destroyed: objects may still be released while the process exits.
    static HandleTable *table = new HandleTable;
    return *table;
  }

  // The object's handle, or NULL when the table is full (or its memory is
  // not there): as on Windows, a process has at most 65,535 handles, a few
  // of them kept for the stock objects, which can always be made.
  HANDLE Add(std::unique_ptr<Object> obj);
  Object *Find(HANDLE h) const {
    const uintptr_t value = reinterpret_cast<uintptr_t>(h);
    const size_t i = value & kIndexMask;
    if (i >= m_entries.size()) return nullptr;
    const Entry &e = m_entries[i];
    return e.handle == value ? e.obj.get() : nullptr;  // a free entry holds no object
  }
  template <class T>
  T *Find(HANDLE h, Kind k) const {
    Object *o = Find(h);
    return o && o->kind == k ? static_cast<T *>(o) : nullptr;
  }
  // Deletes the object; its handle is stale from then on.
  void Remove(HANDLE h);
  DWORD GdiCount() const { return m_gdiCount; }
  DWORD UserCount() const { return m_userCount; }

 private:
  static const size_t kMaxEntries = 0x10000;  // entry 0 is never used
  static const size_t kStockReserve = 32;     // more than there are stock objects
  static const uintptr_t kIndexMask = 0xFFFF;
  static const uintptr_t kGeneration = 0x10000;  // one step of the generation
  // A freed entry waits behind this many others before it is used again, so
  // that its next handle comes only after many thousand handles more, even
  // where the generation has 16 bits (32-bit processes).
  static const size_t kMinFree = 1024;
  static const uint32_t kNoEntry = 0;

  struct Entry {
    uintptr_t handle = 0;  // the live handle, or the next one a free entry gives
    std::unique_ptr<Object> obj;
    uint32_t nextFree = kNoEntry;
  };

  HandleTable() : m_entries(1) {}

  std::vector<Entry> m_entries;
  // Free entries, oldest first.
  uint32_t m_freeHead = kNoEntry;
  uint32_t m_freeTail = kNoEntry;
  size_t m_freeCount = 0;
  size_t m_stockGdi = 0;  // stock pens, brushes, fonts and bitmaps: never removed
  DWORD m_gdiCount = 0;
  DWORD m_userCount = 0;
};

inline DC *FindDC(HDC h) { return HandleTable::Get().Find<DC>(h, Kind::DC); }

// The stock object i (WHITE_BRUSH ... DC_PEN), made on first use.
Object *StockObject(int i);
// The 1 x 1 monochrome bitmap every new memory DC holds.
Bitmap *DefaultBitmap();
// The pixel every new compatible bitmap starts with (PlatSetNewBitmapColor).
void SetNewBitmapPixel(uint32_t px);

// COLORREF 0x00BBGGRR <-> surface pixel 0x00RRGGBB; the top byte is dropped.
inline uint32_t ToPixel(COLORREF c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }
inline COLORREF ToColor(uint32_t p) { return ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF); }

}  // namespace plat::gdi
