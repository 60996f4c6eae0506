// Menus and the modal TrackPopupMenu, answered by the host's menu handler.
#include <string.h>

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <plathost.h>

#include "user/internals.h"
#include "user/window_record.h"

namespace {

struct MenuItem {
  UINT flags;
  UINT_PTR id;  // the submenu's handle for MF_POPUP
  std::string text;
};

struct Menu {
  bool popup = false;
  std::vector<MenuItem> items;
};

std::unordered_map<uintptr_t, std::unique_ptr<Menu>> &Menus() {
  static std::unordered_map<uintptr_t, std::unique_ptr<Menu>> menus;
  return menus;
}

uintptr_t g_nextMenu = 0x50004;  // never reused
PLATMENUHANDLER g_handler = nullptr;
void *g_handlerContext = nullptr;
bool g_tracking = false;
bool g_ended = false;  // EndMenu during the current tracking

Menu *Find(HMENU h) {
  auto it = Menus().find(reinterpret_cast<uintptr_t>(h));
  return it == Menus().end() ? nullptr : it->second.get();
}

HMENU Make(bool popup) {
  const uintptr_t v = g_nextMenu;
  g_nextMenu += 4;
  auto m = std::make_unique<Menu>();
  m->popup = popup;
  Menus()[v] = std::move(m);
  return reinterpret_cast<HMENU>(v);
}

// Whether `inner` is `outer` or lies somewhere below it.
bool Contains(HMENU outer, HMENU inner, int depth = 0) {
  if (outer == inner) return true;
  Menu *m = Find(outer);
  if (m == nullptr || depth > 64) return false;
  for (const MenuItem &it : m->items)
    if ((it.flags & MF_POPUP) && Contains(reinterpret_cast<HMENU>(it.id), inner, depth + 1)) return true;
  return false;
}

// The item of a command, searched in submenus as well.
const MenuItem *FindCommand(HMENU h, UINT id, int depth = 0) {
  Menu *m = Find(h);
  if (m == nullptr || depth > 64) return nullptr;
  for (const MenuItem &it : m->items) {
    if (it.flags & MF_POPUP) {
      if (const MenuItem *sub = FindCommand(reinterpret_cast<HMENU>(it.id), id, depth + 1)) return sub;
    } else if (!(it.flags & MF_SEPARATOR) && it.id == id) {
      return &it;
    }
  }
  return nullptr;
}

const MenuItem *FindItem(HMENU h, UINT uId, UINT flags) {
  if (flags & MF_BYPOSITION) {
    Menu *m = Find(h);
    if (m == nullptr || uId >= m->items.size()) return nullptr;
    return &m->items[uId];
  }
  return FindCommand(h, uId);
}

}  // namespace

namespace plat {
bool IsMenuTracking() { return g_tracking; }
}  // namespace plat

HMENU WINAPI CreateMenu(void) { return Make(false); }
HMENU WINAPI CreatePopupMenu(void) { return Make(true); }

BOOL WINAPI IsMenu(HMENU hMenu) { return Find(hMenu) != nullptr; }

// Destroys the submenus with the menu.
BOOL WINAPI DestroyMenu(HMENU hMenu) {
  auto it = Menus().find(reinterpret_cast<uintptr_t>(hMenu));
  if (it == Menus().end()) return FALSE;
  std::unique_ptr<Menu> m = std::move(it->second);
  Menus().erase(it);
  for (const MenuItem &item : m->items)
    if (item.flags & MF_POPUP) DestroyMenu(reinterpret_cast<HMENU>(item.id));
  return TRUE;
}

// MF_POPUP takes the submenu's handle as the id; a menu cannot hold itself.
BOOL WINAPI AppendMenuA(HMENU hMenu, UINT uFlags, UINT_PTR uIDNewItem, LPCSTR lpNewItem) {
  Menu *m = Find(hMenu);
  if (m == nullptr) return FALSE;
  MenuItem item{uFlags & ~static_cast<UINT>(MF_BYPOSITION), uIDNewItem, std::string()};
  if (uFlags & MF_POPUP) {
    const HMENU sub = reinterpret_cast<HMENU>(uIDNewItem);
    if (Find(sub) == nullptr || Contains(sub, hMenu)) return FALSE;
  }
  if (!(uFlags & (MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW)) && lpNewItem) item.text = lpNewItem;
  m->items.push_back(std::move(item));
  return TRUE;
}

int WINAPI GetMenuItemCount(HMENU hMenu) {
  Menu *m = Find(hMenu);
  return m ? static_cast<int>(m->items.size()) : -1;
}

// -1 for a submenu or a position with no item; 0 for a separator.
UINT WINAPI GetMenuItemID(HMENU hMenu, int nPos) {
  Menu *m = Find(hMenu);
  if (m == nullptr || nPos < 0 || static_cast<size_t>(nPos) >= m->items.size()) return static_cast<UINT>(-1);
  const MenuItem &it = m->items[static_cast<size_t>(nPos)];
  if (it.flags & MF_POPUP) return static_cast<UINT>(-1);
  if (it.flags & MF_SEPARATOR) return 0;
  return static_cast<UINT>(it.id);
}

UINT WINAPI GetMenuState(HMENU hMenu, UINT uId, UINT uFlags) {
  const MenuItem *it = FindItem(hMenu, uId, uFlags);
  if (it == nullptr) return static_cast<UINT>(-1);
  if (it->flags & MF_POPUP) {
    const int n = GetMenuItemCount(reinterpret_cast<HMENU>(it->id));
    return (static_cast<UINT>(n) << 8) | (it->flags & 0xFF);
  }
  // A separator cannot be chosen: Windows reports it grayed and disabled.
  if (it->flags & MF_SEPARATOR) return it->flags | MF_GRAYED | MF_DISABLED;
  return it->flags;
}

// Copies at most cchMax - 1 bytes and a NUL and returns the bytes copied;
// with no buffer, returns the text's length.
int WINAPI GetMenuStringA(HMENU hMenu, UINT uIDItem, LPSTR lpString, int cchMax, UINT flags) {
  const MenuItem *it = FindItem(hMenu, uIDItem, flags);
  if (it == nullptr) return 0;
  if (lpString == nullptr) return static_cast<int>(it->text.size());
  if (cchMax <= 0) return 0;
  const size_t n = std::min(it->text.size(), static_cast<size_t>(cchMax - 1));
  memcpy(lpString, it->text.data(), n);
  lpString[n] = '\0';
  return static_cast<int>(n);
}

HMENU WINAPI GetSubMenu(HMENU hMenu, int nPos) {
  Menu *m = Find(hMenu);
  if (m == nullptr || nPos < 0 || static_cast<size_t>(nPos) >= m->items.size()) return nullptr;
  const MenuItem &it = m->items[static_cast<size_t>(nPos)];
  return (it.flags & MF_POPUP) ? reinterpret_cast<HMENU>(it.id) : nullptr;
}

void PlatSetMenuHandler(PLATMENUHANDLER handler, void *context) {
  g_handler = handler;
  g_handlerContext = context;
}

// Modal: returns when the handler has answered. The owner gets, as from
// Windows, WM_ENTERMENULOOP, WM_SETCURSOR (on the caption), WM_INITMENU and
// WM_INITMENUPOPUP before, WM_UNINITMENUPOPUP, WM_MENUSELECT (menu closed)
// and WM_EXITMENULOOP after. Only an enabled command item of the menu
// counts as chosen; it reaches the owner as a posted WM_COMMAND after the
// call returns, or as the result with TPM_RETURNCMD. One menu at a time: a
// nested call fails.
//
// With no handler nobody can choose: the menu runs its own message loop, as
// on Windows, until EndMenu, a WM_CANCELMODE posted to the owner (taken,
// not dispatched), the owner's destruction, or until nothing waits.
BOOL WINAPI TrackPopupMenu(HMENU hMenu, UINT uFlags, int x, int y, int nReserved, HWND hWnd, const RECT *prcRect) {
  if (Find(hMenu) == nullptr || !IsWindow(hWnd) || g_tracking) return FALSE;
  g_tracking = true;
  g_ended = false;
  if (GetCapture()) ReleaseCapture();
  SendMessageA(hWnd, WM_ENTERMENULOOP, TRUE, 0);
  SendMessageA(hWnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hWnd), MAKELPARAM(HTCAPTION, 0));
  SendMessageA(hWnd, WM_INITMENU, reinterpret_cast<WPARAM>(hMenu), 0);
  SendMessageA(hWnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hMenu), MAKELPARAM(0, FALSE));
  UINT cmd = 0;
  if (g_handler) {
    if (Find(hMenu) && !g_ended) cmd = g_handler(hMenu, uFlags, x, y, hWnd, g_handlerContext);
  } else {
    MSG msg;
    while (!g_ended && IsWindow(hWnd) && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_CANCELMODE && msg.hwnd == hWnd) break;
      if (msg.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(msg.wParam));  // for the caller's loop
        break;
      }
      DispatchMessageA(&msg);
    }
  }
  if (g_ended) cmd = 0;
  if (cmd != 0) {
    const MenuItem *it = FindCommand(hMenu, cmd);
    if (it == nullptr || (it->flags & (MF_GRAYED | MF_DISABLED))) cmd = 0;
  }
  SendMessageA(hWnd, WM_UNINITMENUPOPUP, reinterpret_cast<WPARAM>(hMenu), 0);
  SendMessageA(hWnd, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
  SendMessageA(hWnd, WM_EXITMENULOOP, TRUE, 0);
  g_tracking = false;
  if (uFlags & TPM_RETURNCMD) return static_cast<BOOL>(cmd);
  if (cmd != 0 && !(uFlags & TPM_NONOTIFY) && IsWindow(hWnd)) PostMessageA(hWnd, WM_COMMAND, MAKEWPARAM(cmd, 0), 0);
  return TRUE;
}

BOOL WINAPI EndMenu(void) {
  if (!g_tracking) return FALSE;
  g_ended = true;
  return TRUE;
}
