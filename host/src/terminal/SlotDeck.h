// The slot windows of the frame, each showing one view of the plug-in
// (ZR_ShowModule) sized with ZR_ArrangeWnd. Slots are kept in the order
// they were made and laid out in a grid (SlotLayout.h) chosen from what
// the views need in the scheme's fonts.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "PluginModule.h"
#include "terminal/TerminalScheme.h"

namespace varnel {

class SlotDeck {
 public:
  explicit SlotDeck(PluginModule &plugin) : m_plugin(plugin) {}
  SlotDeck(const SlotDeck &) = delete;
  SlotDeck &operator=(const SlotDeck &) = delete;

  // The slots' window class, in the program's own instance; false with a
  // reason on failure.
  static bool RegisterSlotClass(std::string &strError);

  bool Has(uint32_t nSlot) const { return Find(nSlot) != nullptr; }
  size_t Count() const { return m_slots.size(); }
  HWND Window(uint32_t nSlot) const;
  // The slot's view window (its first child), or NULL.
  HWND ViewOf(uint32_t nSlot) const;
  // A new slot window, child of hWndFrame, at no size; false when it
  // cannot be made.
  bool Add(uint32_t nSlot, HWND hWndFrame);
  // ZR_ShowModule in the slot, which must exist; returns its result.
  int Show(uint32_t nSlot);
  // Moves the slots to the grid's rectangles, in their order, and arranges
  // each shown view to its slot.
  void MoveTo(const std::vector<RECT> &rects);
  // Every shown view again after a change of scheme: with bRemake, closed
  // and shown anew and arranged to its slot; else only repainted.
  void ShowAgain(bool bRemake);
  // ZR_ExitModule for every shown view.
  void ExitAll();

 private:
  struct Slot {
    uint32_t nId = 0;
    HWND hWnd = NULL;
    bool bShown = false;
  };

  const Slot *Find(uint32_t nSlot) const;
  Slot *Find(uint32_t nSlot);

  PluginModule &m_plugin;
  std::vector<Slot> m_slots;
};

}  // namespace varnel
