/*
 * Hands out wrappers built in a fixed pool of 64 slots, and on the heap once the pool is full.
 * Freeing tells the two apart by address alone, so a wrapper carries no mark of where it came
 * from.
 */
#include "afx/temporary_wrappers.h"

#include <stddef.h>

#include <new>

namespace plat::afx {
namespace {

constexpr size_t Largest(size_t a, size_t b) { return a > b ? a : b; }
// The largest of the five classes sets the size, so any slot can take any wrapper.
constexpr size_t kSlotSize =
    Largest(Largest(Largest(sizeof(CPen), sizeof(CBrush)), Largest(sizeof(CFont), sizeof(CBitmap))), sizeof(CDC));
constexpr size_t kSlotAlign =
    Largest(Largest(Largest(alignof(CPen), alignof(CBrush)), Largest(alignof(CFont), alignof(CBitmap))), alignof(CDC));
constexpr int kSlots = 64;

struct alignas(kSlotAlign) Slot {
  unsigned char bytes[kSlotSize];
};

Slot g_slots[kSlots];
bool g_bUsed[kSlots];

void *TakeSlot() {
  for (int i = 0; i < kSlots; ++i)
    if (!g_bUsed[i]) {
      g_bUsed[i] = true;
      return g_slots[i].bytes;
    }
  return nullptr;
}

int SlotOf(const void *p) {
  const unsigned char *b = static_cast<const unsigned char *>(p);
  const unsigned char *first = g_slots[0].bytes;
  if (b < first || b >= first + sizeof g_slots) return -1;
  // Dividing rounds down, so a pointer anywhere inside a slot gives that slot's index.
  return static_cast<int>((b - first) / sizeof(Slot));
}

template <class T>
T *Make() {
  if (void *p = TakeSlot()) return new (p) T;
  return new (std::nothrow) T;
}

}  // namespace

CGdiObject *NewTemporaryGdi(WrapperKind kind) noexcept {
  switch (kind) {
    case WrapperKind::Pen: return Make<CPen>();
    case WrapperKind::Brush: return Make<CBrush>();
    case WrapperKind::Font: return Make<CFont>();
    case WrapperKind::Bitmap: return Make<CBitmap>();
  }
  return nullptr;
}

CDC *NewTemporaryDc() noexcept { return Make<CDC>(); }

void FreeTemporary(CObject *pWrapper) noexcept {
  if (pWrapper == nullptr) return;
  const int nSlot = SlotOf(pWrapper);
  if (nSlot < 0) {
    delete pWrapper;
    return;
  }
  // The memory is not from new, so only the destructor runs. The slot is marked free afterwards,
  // once nothing in it is in use.
  pWrapper->~CObject();
  g_bUsed[nSlot] = false;
}

}  // namespace plat::afx
