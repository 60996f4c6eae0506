// The views by host slot: an ordered map from the host's unsigned 32-bit
// slot id to the view shown there, or null. A non-null value owns its view.
// Entries once made stay for the life of the module.
//
// A view closed while the module's own code may be running in it (the host
// closed it from inside a callback the module made) is retired instead of
// deleted: it leaves its slot at once, hidden and with its timer stopped,
// and goes when no module code runs any more (CloseRetired).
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

  // Takes the view out of its slot (the caller has cleared the entry) and
  // closes it: its window and the view go now, or, when bDefer, once
  // CloseRetired runs.
  void Close(CArbMatrixWnd *pView, BOOL bDefer);
  // Destroys and deletes the retired views. Only with no view code running.
  void CloseRetired();
  // Closes every view, shown or retired, and clears every entry: the
  // module is going, and no window may outlive the code that serves it.
  void CloseAll();

  size_t GetRetiredCount() const { return m_arrRetired.size(); }

 private:
  std::map<UINT, CArbMatrixWnd *> m_mapViews;
  std::vector<CArbMatrixWnd *> m_arrRetired;
};

WindowRegistry &GetWindowRegistry();

// TRUE while the module's own code is on the calling thread's stack below
// the current call: one of its exports, or one of its windows' handlers,
// made the host callback that the host answers with this call. Both run
// with the module's state current, which no host code sets.
BOOL IsCalledFromModule();
