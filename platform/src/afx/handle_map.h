// A map from handles (or any non-null pointer) to small values that never
// throws: the MFC layer's handle maps are used from window procedures and
// paints, where running out of memory must fail one call, not unwind
// through the system's frames. The first kInline entries' worth of slots
// live inside the map, so the common case allocates nothing; beyond that it
// grows with nothrow new, and an insert fails (returns false, map
// unchanged) only when it is full and cannot grow.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <new>

namespace plat::afx {

template <class V, size_t kInline = 64>
class HandleMap {
  static_assert((kInline & (kInline - 1)) == 0, "the slot count is a power of two");

 public:
  HandleMap() = default;
  ~HandleMap() {
    if (m_pSlots != m_inline) delete[] m_pSlots;
  }
  HandleMap(const HandleMap &) = delete;
  HandleMap &operator=(const HandleMap &) = delete;

  size_t Size() const { return m_nCount; }
  bool IsEmpty() const { return m_nCount == 0; }

  V *Find(const void *key) {
    if (key == nullptr || m_nCount == 0) return nullptr;
    for (size_t i = Home(key, m_nMask);; i = (i + 1) & m_nMask) {
      if (m_pSlots[i].key == key) return &m_pSlots[i].value;
      if (m_pSlots[i].key == nullptr) return nullptr;
    }
  }

  // Sets the value of key, adding the entry when there is none.
  bool Insert(const void *key, const V &value) {
    if (key == nullptr) return false;
    if (V *existing = Find(key)) {
      *existing = value;
      return true;
    }
    // Grow at three quarters full; without memory, use the room left but
    // always keep one empty slot, which ends every probe.
    if ((m_nCount + 1) * 4 > (m_nMask + 1) * 3 && !Grow() && m_nCount + 1 > m_nMask) return false;
    Place(m_pSlots, m_nMask, key, value);
    ++m_nCount;
    return true;
  }

  bool Erase(const void *key) {
    if (key == nullptr || m_nCount == 0) return false;
    size_t i = Home(key, m_nMask);
    while (m_pSlots[i].key != key) {
      if (m_pSlots[i].key == nullptr) return false;
      i = (i + 1) & m_nMask;
    }
    // Backward-shift deletion: later entries of the run move up so that no
    // probe stops early at the hole.
    for (size_t j = (i + 1) & m_nMask; m_pSlots[j].key != nullptr; j = (j + 1) & m_nMask) {
      const size_t home = Home(m_pSlots[j].key, m_nMask);
      if (((j - home) & m_nMask) >= ((j - i) & m_nMask)) {
        m_pSlots[i] = m_pSlots[j];
        i = j;
      }
    }
    m_pSlots[i] = Slot();
    --m_nCount;
    return true;
  }

  // Removes some entry and gives it back; false when the map is empty.
  bool TakeAny(const void **pKey, V *pValue) {
    if (m_nCount == 0) return false;
    for (size_t i = 0; i <= m_nMask; ++i) {
      if (m_pSlots[i].key == nullptr) continue;
      *pKey = m_pSlots[i].key;
      *pValue = m_pSlots[i].value;
      Erase(*pKey);
      return true;
    }
    return false;
  }

 private:
  struct Slot {
    const void *key = nullptr;
    V value{};
  };

  static size_t Home(const void *key, size_t mask) {
    uint64_t h = reinterpret_cast<uintptr_t>(key);
    h ^= h >> 17;
    h *= 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(h >> 32) & mask;
  }

  static void Place(Slot *slots, size_t mask, const void *key, const V &value) {
    size_t i = Home(key, mask);
    while (slots[i].key != nullptr) i = (i + 1) & mask;
    slots[i].key = key;
    slots[i].value = value;
  }

  bool Grow() {
    const size_t nSlots = (m_nMask + 1) * 2;
    Slot *pNew = new (std::nothrow) Slot[nSlots];
    if (pNew == nullptr) return false;
    for (size_t i = 0; i <= m_nMask; ++i)
      if (m_pSlots[i].key != nullptr) Place(pNew, nSlots - 1, m_pSlots[i].key, m_pSlots[i].value);
    if (m_pSlots != m_inline) delete[] m_pSlots;
    m_pSlots = pNew;
    m_nMask = nSlots - 1;
    return true;
  }

  Slot m_inline[kInline];
  Slot *m_pSlots = m_inline;
  size_t m_nMask = kInline - 1;
  size_t m_nCount = 0;
};

}  // namespace plat::afx
