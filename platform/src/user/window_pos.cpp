// Positions, sizes, z-order, visibility and coordinates.
#include <algorithm>

#include "user/internals.h"
#include "user/window_record.h"
#include "user/wnd_class.h"

using namespace plat;

namespace {

// Carried in WM_WINDOWPOSCHANGED when the client area kept its size or its
// place; DefWindowProc sends WM_SIZE and WM_MOVE only without them.
constexpr UINT kNoClientSize = 0x0800;
constexpr UINT kNoClientMove = 0x1000;

// The index w would take among its siblings for an insert-after handle;
// -1 when the handle names no sibling (the order stays).
int RestackIndex(Wnd *w, HWND after) {
  auto &sibs = SiblingsOf(w);
  auto self = std::find_if(sibs.begin(), sibs.end(), [w](const WndPtr &p) { return p.get() == w; });
  if (self == sibs.end()) return -1;
  if (after == HWND_BOTTOM) return static_cast<int>(sibs.size()) - 1;
  if (after == HWND_TOP || after == HWND_TOPMOST || after == HWND_NOTOPMOST) return 0;
  if (after == w->hwnd) return static_cast<int>(self - sibs.begin());
  auto target = std::find_if(sibs.begin(), sibs.end(), [after](const WndPtr &p) { return p->hwnd == after; });
  if (target == sibs.end()) return -1;
  const auto t = target - sibs.begin();
  return static_cast<int>(t < self - sibs.begin() ? t + 1 : t);
}

void Restack(Wnd *w, int index) {
  auto &sibs = SiblingsOf(w);
  auto self = std::find_if(sibs.begin(), sibs.end(), [w](const WndPtr &p) { return p.get() == w; });
  if (self == sibs.end() || index < 0 || static_cast<size_t>(index) >= sibs.size()) return;
  WndPtr keep = *self;
  sibs.erase(self);
  sibs.insert(sibs.begin() + index, keep);
}

// What a window leaves of `before` when it comes to cover `after` instead
// (both in the parent's client coordinates): up to four bands.
int Uncovered(const RECT &before, const RECT &after, RECT out[4]) {
  if (IsRectEmpty(&before)) return 0;
  RECT cut;
  if (!IntersectRect(&cut, &before, &after)) {
    out[0] = before;
    return 1;
  }
  const RECT bands[4] = {{before.left, before.top, before.right, cut.top},
                         {before.left, cut.bottom, before.right, before.bottom},
                         {before.left, cut.top, cut.left, cut.bottom},
                         {cut.right, cut.top, before.right, cut.bottom}};
  int n = 0;
  for (const RECT &b : bands)
    if (!IsRectEmpty(&b)) out[n++] = b;
  return n;
}

// What a SetWindowPos call changes, worked out from the WINDOWPOS that
// WM_WINDOWPOSCHANGING left, in the parent's client coordinates.
struct PosPlan {
  RECT old;     // the window's rectangle before the call
  RECT target;  // the one it takes, clamped to 16-bit coordinates
  bool moved;
  bool widthChanged;
  bool heightChanged;
  bool showing;  // SWP_SHOWWINDOW on a window not visible
  bool hiding;   // SWP_HIDEWINDOW on a visible window
  bool framed;   // SWP_FRAMECHANGED
  int zIndex;    // the new index among its siblings; -1 keeps the z-order

  bool Sized() const { return widthChanged || heightChanged; }
  bool ChangesNothing() const { return !moved && !Sized() && zIndex < 0 && !showing && !hiding && !framed; }
};

// SWP_NOMOVE and SWP_NOSIZE keep the place and the size; an insert-after
// handle that names no sibling, or leaves the window where it is, keeps the
// z-order.
PosPlan PlanPos(Wnd *w, const WINDOWPOS &wp) {
  PosPlan plan = {};
  plan.old = w->rect;
  const int x = (wp.flags & SWP_NOMOVE) ? plan.old.left : ClampCoord(wp.x);
  const int y = (wp.flags & SWP_NOMOVE) ? plan.old.top : ClampCoord(wp.y);
  const int cx = (wp.flags & SWP_NOSIZE) ? w->Width() : ClampExtent(wp.cx);
  const int cy = (wp.flags & SWP_NOSIZE) ? w->Height() : ClampExtent(wp.cy);
  plan.target = RECT{x, y, x + cx, y + cy};
  plan.moved = x != plan.old.left || y != plan.old.top;
  plan.widthChanged = cx != plan.old.right - plan.old.left;
  plan.heightChanged = cy != plan.old.bottom - plan.old.top;
  plan.showing = (wp.flags & SWP_SHOWWINDOW) && !w->Visible();
  plan.hiding = (wp.flags & SWP_HIDEWINDOW) && w->Visible();
  plan.framed = (wp.flags & SWP_FRAMECHANGED) != 0;
  plan.zIndex = -1;
  if (!(wp.flags & SWP_NOZORDER)) {
    const int to = RestackIndex(w, wp.hwndInsertAfter);
    if (to >= 0 && SiblingsOf(w)[static_cast<size_t>(to)].get() != w) plan.zIndex = to;
  }
  return plan;
}

// A new size, or SWP_FRAMECHANGED, asks WM_NCCALCSIZE with the new
// rectangle, the old one twice and the WINDOWPOS. There is no frame: the
// client area is the whole window, whatever the answer. False when the
// window is being destroyed once it returns.
bool AskClientArea(const WndPtr &w, const PosPlan &plan, WINDOWPOS *wp) {
  if (!plan.Sized() && !plan.framed) return true;
  NCCALCSIZE_PARAMS calc = {};
  calc.rgrc[0] = plan.target;
  calc.rgrc[1] = plan.old;
  calc.rgrc[2] = plan.old;
  calc.lppos = wp;
  return SendIfAlive(w, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&calc));
}

// The new rectangle, the surface and update region that fit it, the
// z-order and WS_VISIBLE.
void ApplyPos(Wnd *w, const PosPlan &plan) {
  w->rect = plan.target;
  if (plan.Sized()) {
    w->surface->Resize(w->Width(), w->Height());
    // The update region never reaches past the client area.
    RECT client = ClientRect(w);
    if (!IntersectRect(&w->update, &w->update, &client)) w->erasePending = false;
  }
  if (plan.zIndex >= 0) Restack(w, plan.zIndex);
  if (plan.hiding) w->style &= ~WS_VISIBLE;
  if (plan.showing) w->style |= WS_VISIBLE;
}

// What a shown child hides, or leaves uncovered by a move or a new size, is
// invalidated in its shown parent, and erased at once (RDW_ERASENOW) unless
// the child only moved. False when the child is being destroyed once the
// parent's WM_ERASEBKGND returns.
bool InvalidateUncovered(const WndPtr &w, const PosPlan &plan, bool wasShown) {
  if (!wasShown || !w->parent || !IsShown(w->parent)) return true;
  if (!plan.hiding && !plan.moved && !plan.Sized()) return true;
  RECT bands[4];
  int n = 0;
  if (plan.hiding)
    bands[n++] = plan.old;
  else
    n = Uncovered(plan.old, plan.target, bands);
  for (int i = 0; i < n; ++i) InvalidateTree(w->parent, bands[i], true);
  if (!plan.hiding && !plan.Sized()) return true;
  EraseNow(FindWnd(w->parent->hwnd));
  return !w->destroying;
}

// A window shown is invalidated whole, children too, and erased at once
// (its children erase when they paint). A new width under CS_HREDRAW, or
// height under CS_VREDRAW, invalidates the whole client area; otherwise
// only what the new size uncovers needs painting. False when the window is
// being destroyed once its WM_ERASEBKGND returns.
bool InvalidateClient(const WndPtr &w, const PosPlan &plan) {
  if (!IsShown(w.get())) return true;
  const UINT clsStyle = w->cls->style;
  if (plan.showing) {
    InvalidateWhole(w.get(), true, true);
    EraseNow(w);
    return !w->destroying;
  }
  if ((plan.widthChanged && (clsStyle & CS_HREDRAW)) || (plan.heightChanged && (clsStyle & CS_VREDRAW))) {
    InvalidateWhole(w.get(), true, false);
    return true;
  }
  const int ow = plan.old.right - plan.old.left, oh = plan.old.bottom - plan.old.top;
  const int cx = plan.target.right - plan.target.left, cy = plan.target.bottom - plan.target.top;
  if (cx > ow) InvalidateTree(w.get(), RECT{ow, 0, cx, cy}, true);
  if (cy > oh) InvalidateTree(w.get(), RECT{0, oh, cx, cy}, true);
  return true;
}

// WM_WINDOWPOSCHANGED carries the window's place and size as they now are,
// with SWP_NOZORDER, SWP_NOMOVE and SWP_NOSIZE for what stayed, and the
// client-area flags that keep DefWindowProc from sending WM_MOVE and
// WM_SIZE for it.
void NotifyPosChanged(const WndPtr &w, const PosPlan &plan, WINDOWPOS *wp) {
  if (plan.zIndex < 0) wp->flags |= SWP_NOZORDER;
  if (!plan.moved) wp->flags |= SWP_NOMOVE | kNoClientMove;
  if (!plan.Sized()) wp->flags |= SWP_NOSIZE | kNoClientSize;
  wp->x = w->rect.left;
  wp->y = w->rect.top;
  wp->cx = w->Width();
  wp->cy = w->Height();
  SendTo(w, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(wp));
}

}  // namespace

// WM_WINDOWPOSCHANGING carries the caller's values as given, and its
// handler may change them; when nothing changes then (place, size,
// z-order, visibility, frame) no WM_WINDOWPOSCHANGED follows. SWP_NOREDRAW
// leaves the update regions as they were. FALSE when the window is being
// destroyed, before or during the call.
BOOL WINAPI SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int X, int Y, int cx, int cy, UINT uFlags) {
  WndPtr w = FindWnd(hWnd);
  if (!w || w->destroying) return FALSE;
  WINDOWPOS wp = {hWnd, hWndInsertAfter, X, Y, cx, cy, uFlags & 0x07FF};
  if (!(wp.flags & SWP_NOSENDCHANGING) && !SendIfAlive(w, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&wp)))
    return FALSE;
  const PosPlan plan = PlanPos(w.get(), wp);
  if (plan.ChangesNothing()) return TRUE;
  if (!AskClientArea(w, plan, &wp)) return FALSE;

  const bool wasShown = IsShown(w.get());
  ApplyPos(w.get(), plan);
  const bool redraw = !(wp.flags & SWP_NOREDRAW);
  if (redraw && !InvalidateUncovered(w, plan, wasShown)) return FALSE;
  if (redraw && !InvalidateClient(w, plan)) return FALSE;
  NotifyPosChanged(w, plan, &wp);
  return TRUE;
}

namespace plat {
int ClampCoord(int v) { return std::max(-32768, std::min(32767, v)); }
int ClampExtent(int v) { return std::max(0, std::min(32767, v)); }

// The default handling of WM_WINDOWPOSCHANGED (defwndproc.cpp calls this).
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
// shows the window; there is no minimised or maximised state. SW_SHOWNA
// shows a shown window once more (WM_SHOWWINDOW and WM_WINDOWPOSCHANGING
// come again), as Windows does. A child of a window not shown only changes
// its style after WM_SHOWWINDOW: nothing of it reaches the screen. A
// top-level window shown comes to the top.
BOOL WINAPI ShowWindow(HWND hWnd, int nCmdShow) {
  WndPtr w = FindWnd(hWnd);
  if (!w || w->destroying) return FALSE;
  const BOOL wasVisible = w->Visible();
  const bool show = nCmdShow != SW_HIDE;
  if (show == static_cast<bool>(wasVisible) && !(show && nCmdShow == SW_SHOWNA)) return wasVisible;
  if (!SendIfAlive(w, WM_SHOWWINDOW, show, 0)) return wasVisible;
  if (w->parent && !IsShown(w->parent)) {
    if (show)
      w->style |= WS_VISIBLE;
    else
      w->style &= ~WS_VISIBLE;
    return wasVisible;
  }
  UINT flags = SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW);
  if (w->parent || !show) flags |= SWP_NOZORDER;
  SetWindowPos(hWnd, HWND_TOP, 0, 0, 0, 0, flags);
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
  if (!w->Visible() || pt.x < w->rect.left || pt.x >= w->rect.right || pt.y < w->rect.top || pt.y >= w->rect.bottom)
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
