/*
 * Answers popup menus without needing a user. Handler copies the menu into a MenuRequest, stores
 * it, and asks Answer for the command, which goes back to the platform. The context pointer given
 * to Install leads the static Handler back to its object, so the object must outlive the
 * installation.
 */
#include "terminal/MenuAnswers.h"

#include <plathost.h>

#include <algorithm>

namespace varnel {

namespace {

// The menu's nItems items (GetMenuItemCount: -1 for no menu).
MenuRequest ReadMenu(HMENU hMenu, int nItems, UINT nFlags, int x, int y) {
  MenuRequest request;
  request.nFlags = nFlags;
  request.ptScreen = {x, y};
  // A count of -1 runs no pass and gives a request without items.
  for (int i = 0; i < nItems; ++i) {
    MenuItem item;
    item.nCommand = GetMenuItemID(hMenu, i);
    char szText[256] = {};
    // At most 255 bytes of the text arrive, since the last byte is for the terminating zero.
    GetMenuStringA(hMenu, static_cast<UINT>(i), szText, sizeof szText, MF_BYPOSITION);
    item.strText = szText;
    request.items.push_back(item);
  }
  return request;
}

}  // namespace

void MenuAnswers::Install() { PlatSetMenuHandler(&MenuAnswers::Handler, this); }

void MenuAnswers::Uninstall() { PlatSetMenuHandler(nullptr, nullptr); }

void MenuAnswers::AnswerNext(UINT nCommand) {
  m_nNext = nCommand;
  m_bPending = true;
  m_bMissed = false;
}

UINT MenuAnswers::Answer(const MenuRequest &request) {
  // With a chooser set, a waiting one-shot answer is neither used nor cleared.
  if (m_chooser) {
    return m_chooser(request);
  }
  if (!m_bPending) {
    return 0;
  }
  const UINT nCommand = m_nNext;
  // The answer is spent before it is checked, so one that misses does not carry over to the next
  // menu.
  m_nNext = 0;
  m_bPending = false;
  const auto names = [nCommand](const MenuItem &item) { return item.nCommand == nCommand; };
  // 0 means dismissed and is not looked up. With items 101 and 102, an answer of 105 returns 0 and
  // sets m_bMissed.
  if (nCommand != 0 && std::none_of(request.items.begin(), request.items.end(), names)) {
    m_bMissed = true;
    return 0;
  }
  return nCommand;
}

UINT MenuAnswers::Handler(HMENU hMenu, UINT nFlags, int x, int y, HWND, void *pContext) {
  MenuAnswers *pThis = static_cast<MenuAnswers *>(pContext);
  const int nItems = GetMenuItemCount(hMenu);
  const MenuRequest request = ReadMenu(hMenu, nItems, nFlags, x, y);
  // The menu is stored before Answer runs, so a chooser already finds it in Menus().
  pThis->m_menus.push_back(request);
  const UINT nCommand = pThis->Answer(request);
  if (pThis->m_bVerbose) {
    pThis->m_log << "menu at " << x << "," << y << " with " << nItems << " items -> "
                 << (nCommand ? std::to_string(nCommand) : std::string("none")) << "\n";
  }
  return nCommand;
}

}  // namespace varnel
