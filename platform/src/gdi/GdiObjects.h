// GDI objects behind handles: pens, brushes, fonts, bitmaps, device contexts
// and the USER icons, in one table so that any handle value, live, stale or
// made up, is looked up safely. GDI runs on the UI thread only.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "internal/surface.h"
#include "text/TextLayout.h"

class CObject;

namespace plat::text {
class RealFont;
}

namespace plat::gdi {

enum class Kind { Pen, Brush, Font, Bitmap, DC, Icon };

struct DC;

struct Object {
  explicit Object(Kind k) : kind(k) {}
  virtual ~Object() = default;
  // Pens, brushes and fonts come and go by the hundred in one paint: their
  // memory goes back to a free list of its size, not to the heap.
  static void *operator new(size_t n);
  static void operator delete(void *p, size_t n);
  Kind kind;
  bool stock = false;   // never deleted, never counted
  HANDLE handle = nullptr;
  int selections = 0;   // DCs that have this pen, brush or font selected
  // The MFC layer's wrappers of this handle, kept here so that FromHandle,
  // Attach and Detach cost one table lookup: the one attached (a CGdiObject
  // for a pen, brush, font or bitmap, a CDC for a DC; not owned), and the
  // temporary one FromHandle made (owned by the MFC layer).
  CObject *afxAttached = nullptr;
  CObject *afxTemporary = nullptr;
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

// One table per process. Handles are never 0 and are not reused while live.
class HandleTable {
 public:
  static HandleTable &Get() {
    // Never destroyed: objects may still be released while the process exits.
    static HandleTable *table = new HandleTable;
    return *table;
  }

  HANDLE Add(std::unique_ptr<Object> obj);
  // Most handles sit in their home slot: that probe is inline.
  Object *Find(HANDLE h) const {
    const uintptr_t key = reinterpret_cast<uintptr_t>(h);
    const Slot &home = m_slots[Home(key)];
    if (home.key == key) return home.obj.get();  // key 0 finds a free slot's null
    return FindAway(key);
  }
  template <class T>
  T *Find(HANDLE h, Kind k) const {
    Object *o = Find(h);
    return o && o->kind == k ? static_cast<T *>(o) : nullptr;
  }
  void Remove(HANDLE h);
  DWORD GdiCount() const { return m_gdiCount; }
  DWORD UserCount() const { return m_userCount; }

 private:
  // Open addressing with linear probing; handles are multiples of 4 handed
  // out in sequence, skipping those whose home slot is taken, so key / 4
  // spreads them over the slots and most sit in their home. Key 0 is free.
  struct Slot {
    uintptr_t key = 0;
    std::unique_ptr<Object> obj;
  };
  size_t Home(uintptr_t key) const { return (key >> 2) & (m_slots.size() - 1); }
  HandleTable() { Grow(); }
  size_t SlotOf(uintptr_t key) const;  // the slot holding key, or m_slots.size()
  Object *FindAway(uintptr_t key) const;
  void Grow();

  std::vector<Slot> m_slots;  // a power of two in size (never 0), never more than half full
  size_t m_live = 0;
  uintptr_t m_next = 0x10000;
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
