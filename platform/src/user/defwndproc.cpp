// DefWindowProcA: the default handling of the messages a module and a host
// meet. Anything not listed returns 0.
#include <string.h>

#include <algorithm>

#include "user/internals.h"
#include "user/window_record.h"
#include "user/wnd_class.h"

using namespace plat;

LRESULT WINAPI DefWindowProcA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  WndPtr w = FindWnd(hWnd);
  if (!w) return 0;
  switch (Msg) {
    case WM_NCCREATE: {
      const CREATESTRUCTA *cs = reinterpret_cast<const CREATESTRUCTA *>(lParam);
      if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName)) w->text = cs->lpszName;
      return TRUE;
    }
    case WM_NCHITTEST: {
      RECT rc;
      GetWindowRect(hWnd, &rc);
      const POINT pt = {static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))};
      return PtInRect(&rc, pt) ? HTCLIENT : HTNOWHERE;
    }
    // The parent may take it first; in the client area the class cursor of
    // the window under the pointer is set (a class without one leaves the
    // cursor alone). A parent asked on a child's behalf leaves it to the
    // child.
    case WM_SETCURSOR: {
      if ((w->style & WS_CHILD) && w->parent) {
        WndPtr parent = FindWnd(w->parent->hwnd);
        if (parent && SendTo(parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
      }
      if (reinterpret_cast<HWND>(wParam) == hWnd && LOWORD(lParam) == HTCLIENT && w->cls->cursor) {
        SetCursor(w->cls->cursor);
        return TRUE;
      }
      return FALSE;
    }
    // The right button's release asks for a context menu; a child passes
    // the request to its parent, and a window without a caption shows none.
    case WM_RBUTTONUP: {
      POINT pt = {static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))};
      ClientToScreen(hWnd, &pt);
      SendTo(w, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hWnd), MAKELPARAM(pt.x, pt.y));
      return 0;
    }
    case WM_CONTEXTMENU:
      if ((w->style & WS_CHILD) && w->parent) {
        WndPtr parent = FindWnd(w->parent->hwnd);
        if (parent) SendTo(parent, WM_CONTEXTMENU, wParam, lParam);
      }
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      if (BeginPaint(hWnd, &ps)) EndPaint(hWnd, &ps);
      return 0;
    }
    case WM_ERASEBKGND: return EraseWithClassBrush(w.get(), reinterpret_cast<HDC>(wParam));
    case WM_WINDOWPOSCHANGED: SendMoveAndSize(hWnd, reinterpret_cast<const WINDOWPOS *>(lParam)); return 0;
    // Ends the menu being tracked and gives up the capture this window holds.
    case WM_CANCELMODE:
      EndMenu();
      if (GetCapture() == hWnd) ReleaseCapture();
      return 0;
    case WM_CLOSE: DestroyWindow(hWnd); return 0;
    case WM_SETTEXT: {
      const char *s = reinterpret_cast<const char *>(lParam);
      w->text = s ? s : "";
      return TRUE;
    }
    case WM_GETTEXT: {
      char *buf = reinterpret_cast<char *>(lParam);
      if (buf == nullptr || wParam == 0) return 0;
      const size_t n = std::min(w->text.size(), static_cast<size_t>(wParam) - 1);
      memcpy(buf, w->text.data(), n);
      buf[n] = '\0';
      return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(w->text.size());
    default: return 0;
  }
}
