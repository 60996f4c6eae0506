// Positions, sizes, z-order, visibility and coordinates.
#include <algorithm>

#include "user/internals.h"
#include "user/wnd.h"
#include "user/wnd_class.h"

using namespace plat;

namespace {

// Carried in WM_WINDOWPOSCHANGED when the client area kept its size or its
// place; DefWindowProc sends WM_SIZE and WM_MOVE only without them.
constexpr UINT kNoClientSize = 0x0800;
constexpr UINT kNoClientMove = 0x1000;

void Restack(Wnd *w, HWND after) {
  auto &sibs = SiblingsOf(w);
  auto it = std::find_if(sibs.begin(), sibs.end(), [w](const WndPtr &p) { return p.get() == w; });
  if (it == sibs.end()) return;
  WndPtr self = *it;
  if (after == HWND_BOTTOM) {
    sibs.erase(it);
    sibs.push_back(self);
    return;
  }
  if (after == HWND_TOP || after == HWND_TOPMOST || after == HWND_NOTOPMOST) {
    sibs.erase(it);
    sibs.insert(sibs.begin(), self);
    return;
  }
  if (after == w->hwnd) return;
  auto target = std::find_if(sibs.begin(), sibs.end(), [after](const WndPtr &p) { return p->hwnd == after; });
  if (target == sibs.end()) return;  // not a sibling: the order stays
  sibs.erase(it);
  target = std::find_if(sibs.begin(), sibs.end(), [after](const WndPtr &p) { return p->hwnd == after; });
  sibs.insert(target + 1, self);
}

}  // namespace

BOOL WINAPI SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int X, int Y, int cx, int cy, UINT uFlags) {
  WndPtr w = FindWnd(hWnd);
  if (!w || w->destroying) return FALSE;
  WINDOWPOS wp = {hWnd, hWndInsertAfter, X, Y, cx, cy, uFlags & 0x07FF};
  if (wp.flags & SWP_NOMOVE) {
    wp.x = w->rect.left;
    wp.y = w->rect.top;
  }
  if (wp.flags & SWP_NOSIZE) {
    wp.cx = w->Width();
    wp.cy = w->Height();
  }
  if ((wp.flags & SWP_SHOWWINDOW) && w->Visible()) wp.flags &= ~SWP_SHOWWINDOW;
  if ((wp.flags & SWP_HIDEWINDOW) && !w->Visible()) wp.flags &= ~SWP_HIDEWINDOW;
  if (!(wp.flags & SWP_NOSENDCHANGING)) {
    SendTo(w, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&wp));
    if (w->destroying) return FALSE;
  }
  const int nx = std::max(-32768, std::min(32767, wp.x));
  const int ny = std::max(-32768, std::min(32767, wp.y));
  const int ncx = std::max(0, std::min(32767, wp.cx));
  const int ncy = std::max(0, std::min(32767, wp.cy));

  const RECT old = w->rect;
  const bool moved = !(wp.flags & SWP_NOMOVE) && (nx != old.left || ny != old.top);
  const bool widthChanged = !(wp.flags & SWP_NOSIZE) && ncx != old.right - old.left;
  const bool heightChanged = !(wp.flags & SWP_NOSIZE) && ncy != old.bottom - old.top;
  if (!moved) wp.flags |= kNoClientMove;
  if (!widthChanged && !heightChanged) wp.flags |= kNoClientSize;

  if (moved) {
    w->rect.right = nx + (w->rect.right - w->rect.left);
    w->rect.bottom = ny + (w->rect.bottom - w->rect.top);
    w->rect.left = nx;
    w->rect.top = ny;
  }
  if (widthChanged || heightChanged) {
    w->rect.right = w->rect.left + ncx;
    w->rect.bottom = w->rect.top + ncy;
    w->surface->Resize(ncx, ncy);
    // The update region never reaches past the client area.
    RECT client = ClientRect(w.get());
    if (!IntersectRect(&w->update, &w->update, &client)) w->erasePending = false;
  }
  if (!(wp.flags & SWP_NOZORDER)) Restack(w.get(), wp.hwndInsertAfter);
  if (wp.flags & SWP_HIDEWINDOW) w->style &= ~WS_VISIBLE;
  const bool shown = (wp.flags & SWP_SHOWWINDOW) != 0;
  if (shown) w->style |= WS_VISIBLE;

  if (!(wp.flags & SWP_NOREDRAW) && IsShown(w.get())) {
    const UINT clsStyle = w->cls->style;
    if (shown) {
      InvalidateWhole(w.get(), true, true);
    } else if ((widthChanged && (clsStyle & CS_HREDRAW)) || (heightChanged && (clsStyle & CS_VREDRAW))) {
      InvalidateWhole(w.get(), true, false);
    } else {
      // Only what the new size uncovers needs painting.
      const int ow = old.right - old.left, oh = old.bottom - old.top;
      if (ncx > ow) InvalidateTree(w.get(), RECT{ow, 0, ncx, ncy}, true);
      if (ncy > oh) InvalidateTree(w.get(), RECT{0, oh, ncx, ncy}, true);
    }
  }
  wp.x = w->rect.left;
  wp.y = w->rect.top;
  wp.cx = w->Width();
  wp.cy = w->Height();
  SendTo(w, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&wp));
  return TRUE;
}

// The default handling of WM_WINDOWPOSCHANGED (defwndproc.cpp calls this).
namespace plat {
void SendMoveAndSize(HWND hwnd, const WINDOWPOS *wp) {
  WndPtr w = FindWnd(hwnd);
  if (!w || wp == nullptr) return;
  if (!(wp->flags & kNoClientMove)) SendTo(w, WM_MOVE, 0, MAKELPARAM(w->rect.left, w->rect.top));
  if (!(wp->flags & kNoClientSize) && !w->destroyed)
    SendTo(w, WM_SIZE, SIZE_RESTORED, MAKELPARAM(w->Width(), w->Height()));
}
}  // namespace plat

// bRepaint TRUE updates the window at once (MoveWindow calls UpdateWindow).
BOOL WINAPI MoveWindow(HWND hWnd, int X, int Y, int nWidth, int nHeight, BOOL bRepaint) {
  const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (bRepaint ? 0 : SWP_NOREDRAW);
  if (!SetWindowPos(hWnd, nullptr, X, Y, nWidth, nHeight, flags)) return FALSE;
  if (bRepaint) UpdateWindow(hWnd);
  return TRUE;
}

// Returns whether the window was visible before. Every command but SW_HIDE
// shows the window; there is no minimised or maximised state.
BOOL WINAPI ShowWindow(HWND hWnd, int nCmdShow) {
  WndPtr w = FindWnd(hWnd);
  if (!w || w->destroying) return FALSE;
  const BOOL wasVisible = w->Visible();
  const bool show = nCmdShow != SW_HIDE;
  if (show == static_cast<bool>(wasVisible)) return wasVisible;
  SendTo(w, WM_SHOWWINDOW, show, 0);
  if (w->destroying) return wasVisible;
  SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
               SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
  return wasVisible;
}

BOOL WINAPI GetClientRect(HWND hWnd, LPRECT lpRect) {
  if (lpRect == nullptr) return FALSE;
  bool desktop;
  Wnd *w = DesktopOrWnd(hWnd, &desktop);
  if (desktop && hWnd != nullptr) {
    *lpRect = RECT{0, 0, ScreenWidth(), ScreenHeight()};
    return TRUE;
  }
  if (w == nullptr) return FALSE;
  *lpRect = ClientRect(w);
  return TRUE;
}

BOOL WINAPI GetWindowRect(HWND hWnd, LPRECT lpRect) {
  if (lpRect == nullptr) return FALSE;
  bool desktop;
  Wnd *w = DesktopOrWnd(hWnd, &desktop);
  if (desktop && hWnd != nullptr) {
    *lpRect = RECT{0, 0, ScreenWidth(), ScreenHeight()};
    return TRUE;
  }
  if (w == nullptr) return FALSE;
  const POINT o = ScreenOrigin(w);
  *lpRect = RECT{o.x, o.y, o.x + w->Width(), o.y + w->Height()};
  return TRUE;
}

BOOL WINAPI ClientToScreen(HWND hWnd, LPPOINT lpPoint) {
  Wnd *w = FindWndRaw(hWnd);
  if (w == nullptr || lpPoint == nullptr) return FALSE;
  const POINT o = ScreenOrigin(w);
  lpPoint->x += o.x;
  lpPoint->y += o.y;
  return TRUE;
}

BOOL WINAPI ScreenToClient(HWND hWnd, LPPOINT lpPoint) {
  Wnd *w = FindWndRaw(hWnd);
  if (w == nullptr || lpPoint == nullptr) return FALSE;
  const POINT o = ScreenOrigin(w);
  lpPoint->x -= o.x;
  lpPoint->y -= o.y;
  return TRUE;
}

// Returns the horizontal offset in the low word and the vertical in the
// high word; 0 with nothing done for a bad window.
int WINAPI MapWindowPoints(HWND hWndFrom, HWND hWndTo, LPPOINT lpPoints, UINT cPoints) {
  bool fromDesktop, toDesktop;
  Wnd *from = DesktopOrWnd(hWndFrom, &fromDesktop);
  Wnd *to = DesktopOrWnd(hWndTo, &toDesktop);
  if ((!fromDesktop && from == nullptr) || (!toDesktop && to == nullptr)) return 0;
  const POINT a = from ? ScreenOrigin(from) : POINT{0, 0};
  const POINT b = to ? ScreenOrigin(to) : POINT{0, 0};
  const int dx = a.x - b.x, dy = a.y - b.y;
  for (UINT i = 0; lpPoints && i < cPoints; ++i) {
    lpPoints[i].x += dx;
    lpPoints[i].y += dy;
  }
  return MAKELONG(dx, dy);
}

namespace {
// The deepest shown window under a point given in w's parent coordinates.
Wnd *HitChild(Wnd *w, POINT pt, bool enabledOnly) {
  if (!w->Visible() || pt.x < w->rect.left || pt.x >= w->rect.right || pt.y < w->rect.top ||
      pt.y >= w->rect.bottom)
    return nullptr;
  if (enabledOnly && (w->style & WS_DISABLED)) return nullptr;
  const POINT inner = {pt.x - w->rect.left, pt.y - w->rect.top};
  for (const auto &c : w->children)
    if (Wnd *hit = HitChild(c.get(), inner, enabledOnly)) return hit;
  return w;
}
}  // namespace

namespace plat {
// Mouse routing: the deepest visible and enabled window under a screen
// point; a disabled window and all below it are passed over.
Wnd *WindowAtScreenPoint(POINT pt, bool enabledOnly) {
  for (const auto &top : TopLevelWindows())
    if (Wnd *hit = HitChild(top.get(), pt, enabledOnly)) return hit;
  return nullptr;
}
}  // namespace plat

HWND WINAPI WindowFromPoint(POINT Point) {
  Wnd *w = WindowAtScreenPoint(Point, false);
  return w ? w->hwnd : nullptr;
}

// The direct child under a point in the parent's client coordinates, hidden
// ones included; the parent itself when no child is there, NULL outside it.
HWND WINAPI ChildWindowFromPoint(HWND hWndParent, POINT Point) {
  Wnd *p = FindWndRaw(hWndParent);
  if (p == nullptr) return nullptr;
  if (Point.x < 0 || Point.y < 0 || Point.x >= p->Width() || Point.y >= p->Height()) return nullptr;
  for (const auto &c : p->children)
    if (Point.x >= c->rect.left && Point.x < c->rect.right && Point.y >= c->rect.top && Point.y < c->rect.bottom)
      return c->hwnd;
  return hWndParent;
}
