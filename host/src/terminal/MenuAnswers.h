// The terminal's answers to the plug-in's popup menus. The platform hands
// every menu to the handler installed with PlatSetMenuHandler, which
// records it and answers with a command: the chooser's (a desktop run shows
// the menu), else a one-shot answer set beforehand, else none (dismissed).
#pragma once

#include <windows.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace varnel {

// A popup menu as the platform handed it to the terminal.
struct MenuItem {
  UINT nCommand = 0;
  std::string strText;  // GBK
};
struct MenuRequest {
  std::vector<MenuItem> items;
  UINT nFlags = 0;
  POINT ptScreen = {0, 0};
};

class MenuAnswers {
 public:
  // With bVerbose every menu and its answer is a line on log.
  MenuAnswers(std::ostream &log, bool bVerbose) : m_log(log), m_bVerbose(bVerbose) {}
  MenuAnswers(const MenuAnswers &) = delete;
  MenuAnswers &operator=(const MenuAnswers &) = delete;

  // The platform's menus come here until Uninstall.
  void Install();
  static void Uninstall();

  // The command the next popup menu answers with (0: dismissed). One-shot:
  // Pending tells whether it is still waiting for a menu. An answer naming
  // no item of the menu dismisses it and is noted (Missed) until the next
  // AnswerNext.
  void AnswerNext(UINT nCommand);
  bool Pending() const { return m_bPending; }
  bool Missed() const { return m_bMissed; }
  // Replaces the one-shot answers: the chooser shows the menu and returns
  // the command picked, or 0.
  void SetChooser(std::function<UINT(const MenuRequest &)> chooser) { m_chooser = std::move(chooser); }
  // Every menu so far.
  const std::vector<MenuRequest> &Menus() const { return m_menus; }

 private:
  static UINT Handler(HMENU hMenu, UINT nFlags, int x, int y, HWND hWndOwner, void *pContext);
  UINT Answer(const MenuRequest &request);

  std::ostream &m_log;
  bool m_bVerbose = false;
  UINT m_nNext = 0;
  bool m_bPending = false;
  bool m_bMissed = false;
  std::function<UINT(const MenuRequest &)> m_chooser;
  std::vector<MenuRequest> m_menus;
};

}  // namespace varnel
