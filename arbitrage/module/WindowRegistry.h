// The views by host slot: an ordered map from the host's unsigned 32-bit
// slot id to the view shown there, or null. A non-null value owns its view.
// Entries once made stay for the life of the module; the registry releases
// only its entries, never the views (the host closes them before unloading).
#pragma once

#include <windows.h>

#include <map>
#include <vector>

class CArbMatrixWnd;

class WindowRegistry {
 public:
  // The slot's entry, inserted as null when there is none.
  CArbMatrixWnd *&LookupOrInsert(UINT nSlot) { return m_mapViews[nSlot]; }

  // Every entry in ascending slot order, null ones included.
  template <typename Visitor>
  void ForEach(Visitor visit) const {
    for (const auto &entry : m_mapViews) visit(entry.first, entry.second);
  }

  // The slot's entry, or null when the slot has none; inserts nothing.
  CArbMatrixWnd **Find(UINT nSlot) {
    auto entry = m_mapViews.find(nSlot);
    return entry != m_mapViews.end() ? &entry->second : NULL;
  }

  // The slots of the entries holding a view, in ascending order.
  std::vector<UINT> ShownSlots() const {
    std::vector<UINT> slots;
    for (const auto &entry : m_mapViews)
      if (entry.second != NULL) slots.push_back(entry.first);
    return slots;
  }

  size_t GetCount() const { return m_mapViews.size(); }

 private:
  std::map<UINT, CArbMatrixWnd *> m_mapViews;
};

WindowRegistry &GetWindowRegistry();
