// The views by host slot: an ordered map from the host's unsigned 32-bit
// slot id to the view shown there, or null. A non-null value owns its view.
// Entries once made stay for the life of the module; the registry releases
// only its entries, never the views (the host closes them before unloading).
#pragma once

#include <windows.h>

#include <map>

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

  size_t GetCount() const { return m_mapViews.size(); }

 private:
  std::map<UINT, CArbMatrixWnd *> m_mapViews;
};

WindowRegistry &GetWindowRegistry();
