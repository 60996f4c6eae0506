/*
 * Answers the terminal's two callbacks: a menu request is served at once in a nested loop, while a
 * panel link is only queued. Idle, which the owner has to call regularly, opens the queued panels,
 * removes closed ones, refreshes pair charts when the history count has changed and then pumps the
 * terminal. m_panels is kept from back to front, which Dismiss relies on to find the frontmost
 * panel.
 */
#include "panels/PanelDesk.h"

#include <algorithm>

#include "panels/PairAnalysisPanel.h"
#include "panels/SettingsPanel.h"

namespace varnel {

PanelDesk::PanelDesk(Terminal &terminal, MenuStep step) : m_terminal(terminal), m_step(std::move(step)) {
  // Starts from the present count, so quotes recorded before the desk existed do not cause a
  // refresh.
  m_nHistorySeen = m_terminal.History().Recorded();
  m_terminal.SetMenuChooser([this](const MenuRequest &request) { return ChooseFromMenu(request); });
  m_terminal.SetPanelOpener([this](const HostLink &link) { m_pending.push_back(link); });
}

PanelDesk::~PanelDesk() {
  // Both callbacks capture this and would dangle if the terminal called them after the desk is
  // gone.
  m_terminal.SetMenuChooser(nullptr);
  m_terminal.SetPanelOpener(nullptr);
}

UINT PanelDesk::ChooseFromMenu(const MenuRequest &request) {
  if (m_pMenu != nullptr) {
    return 0;  // one menu at a time, as TrackPopupMenu
  }
  PopupMenuWindow menu(request);
  if (!menu.Open(m_terminal.Width(), m_terminal.Height())) {
    return 0;
  }
  // Points at a local object, so it must be null again before this function returns. Until then it
  // lets Dismiss reach the menu and makes a nested request return 0.
  m_pMenu = &menu;
  m_terminal.Pump();
  // An empty step function ends the loop at once, like a step that returns false.
  while (!menu.Done() && m_step && m_step()) {
  }
  m_pMenu = nullptr;
  // The menu window is about to be destroyed and must not keep the mouse capture.
  if (GetCapture() == menu.Handle()) {
    ReleaseCapture();
  }
  return menu.Done() ? menu.Chosen() : 0;
}

void PanelDesk::Idle() {
  OpenPendingPanels();
  const uint64_t nHistory = m_terminal.History().Recorded();
  for (auto it = m_panels.begin(); it != m_panels.end();) {
    // A panel can close itself from its own mouse handler, as the pair panel does, so the object
    // is deleted here and not while that handler is still running.
    if ((*it)->IsClosed()) {
      it = m_panels.erase(it);
      continue;
    }
    if (nHistory != m_nHistorySeen) {
      if (auto *pPair = dynamic_cast<PairAnalysisPanel *>(it->get())) pPair->Refresh();
    }
    ++it;
  }
  // Updated only after the loop, so each open pair panel sees the same change.
  m_nHistorySeen = nHistory;
  m_terminal.Pump();
}

void PanelDesk::Dismiss() {
  if (m_pMenu != nullptr) {
    m_pMenu->Dismiss();
    return;
  }
  for (auto it = m_panels.rbegin(); it != m_panels.rend(); ++it) {
    if (!(*it)->IsClosed()) {
      (*it)->Close();
      return;
    }
  }
}

void PanelDesk::OpenPendingPanels() {
  while (!m_pending.empty()) {
    // Copied, because the erase on the next line would invalidate a reference.
    const HostLink link = m_pending.front();
    m_pending.erase(m_pending.begin());
    // One settings panel: asking again brings it to the front.
    if (link.kind == HostLinkKind::Settings) {
      auto it = std::find_if(m_panels.begin(), m_panels.end(), [](const std::unique_ptr<PanelWindow> &pPanel) {
        return !pPanel->IsClosed() && dynamic_cast<SettingsPanel *>(pPanel.get()) != nullptr;
      });
      if (it != m_panels.end()) {
        (*it)->BringToFront();
        // Moves the panel to the back of the vector, the frontmost place, and keeps the others in
        // order: A, S, B, C becomes A, B, C, S.
        std::rotate(it, it + 1, m_panels.end());
        continue;
      }
    }
    // Cascades new panels from 40 to 208 pixels in steps of 24, starting over after eight.
    // Settings panels use the same offset from the right edge.
    const int nOffset = 40 + 24 * static_cast<int>(m_panels.size() % 8);
    if (link.kind == HostLinkKind::PairAnalysis) {
      auto pPanel = std::make_unique<PairAnalysisPanel>(m_terminal, link);
      // A panel that fails to open is not stored and is destroyed at the end of this block.
      if (pPanel->Open(nOffset, nOffset)) m_panels.push_back(std::move(pPanel));
    } else if (link.kind == HostLinkKind::Settings) {
      auto pPanel = std::make_unique<SettingsPanel>(m_terminal);
      if (pPanel->Open(m_terminal.Width() - SettingsPanel::kWidth - nOffset, nOffset))
        m_panels.push_back(std::move(pPanel));
    }
  }
}

}  // namespace varnel
