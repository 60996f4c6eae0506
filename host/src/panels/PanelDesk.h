// The terminal's own windows on its screen: the panels that its links open
// and the popup menu that the plug-in asks for, all answered through the
// platform's mouse routing.
//
// While a popup menu is open the desk runs a loop of its own, as
// TrackPopupMenu does on Windows: each turn calls the owner's step (the
// desktop presents a frame and hands on the mouse; a test plays its next
// input) until an item is clicked, a click lands outside, or the step says
// there is nothing more to come (the menu is then dismissed).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "panels/PanelWindow.h"
#include "panels/PopupMenuWindow.h"
#include "terminal/Terminal.h"

namespace varnel {

class PanelDesk {
 public:
  // False from the step ends an open menu without a choice.
  using MenuStep = std::function<bool()>;

  // Takes over the terminal's menu answers and its panel links.
  PanelDesk(Terminal &terminal, MenuStep step);
  ~PanelDesk();
  PanelDesk(const PanelDesk &) = delete;
  PanelDesk &operator=(const PanelDesk &) = delete;

  // Opens the panels that links asked for since the last call, drops the
  // closed ones and redraws the pair charts after new quotes.
  void Idle();

  // Escape: ends the open popup menu without a choice, else closes the
  // frontmost panel.
  void Dismiss();

  // In the order they were opened or last brought to the front.
  const std::vector<std::unique_ptr<PanelWindow>> &Panels() const { return m_panels; }
  // The popup menu while its loop runs, else null.
  const PopupMenuWindow *OpenMenu() const { return m_pMenu; }

 private:
  UINT ChooseFromMenu(const MenuRequest &request);
  void OpenPendingPanels();

  Terminal &m_terminal;
  MenuStep m_step;
  std::vector<HostLink> m_pending;
  std::vector<std::unique_ptr<PanelWindow>> m_panels;
  uint64_t m_nHistorySeen = 0;
  PopupMenuWindow *m_pMenu = nullptr;
};

}  // namespace varnel
