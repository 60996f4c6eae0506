// Update regions, WM_PAINT and device contexts on window surfaces.
//
// The update region is kept as its bounding rectangle: invalidating adds a
// rectangle to it, validating takes away what a rectangle covers when the
// rest is still a rectangle. BeginPaint clips to that bounding rectangle.
//
// Every window draws on its own surface, so a DC of a CS_PARENTDC class
// (which on Windows borrows the parent's DC, clipped to the child) is here
// the child's own DC: the pixels that reach the screen are the same.
#include <set>

#include "text/text_hooks.h"
#include "user/internals.h"
#include "user/screen_damage.h"
#include "user/window_record.h"
#include "user/wnd_class.h"

using namespace plat;

namespace {

// The DCs handed out by BeginPaint and GetDC, so that a DC is given back
// exactly once and a foreign handle is refused.
std::set<HDC> &WindowDCs() {
  static std::set<HDC> dcs;
  return dcs;
}

HDC MakeDC(Wnd *w, const RECT &clip) {
  HDC hdc = CreateSurfaceDC(w->surface, clip, w->hwnd);
  if (hdc) WindowDCs().insert(hdc);
  if (hdc) NoteWindowDC(hdc, w, clip);
  return hdc;
}

bool FreeDC(HDC hdc) {
  if (WindowDCs().erase(hdc) == 0) return false;
  NoteWindowDCReleased(hdc);
  DestroySurfaceDC(hdc);
  return true;
}

void AddUpdate(Wnd *w, const RECT &rc, bool erase) {
  RECT client = ClientRect(w), r;
  if (!IntersectRect(&r, &rc, &client)) return;
  UnionRect(&w->update, &w->update, &r);
  if (erase) w->erasePending = true;
}

Wnd *FindPaintable(Wnd *w, HWND filter) {
  if (!w->Visible()) return nullptr;
  if (!IsRectEmpty(&w->update) && FilterMatches(w->hwnd, WM_PAINT, filter, 0, 0)) return w;
  for (const auto &c : w->children)
    if (Wnd *hit = FindPaintable(c.get(), filter)) return hit;
  return nullptr;
}

}  // namespace

namespace plat {

// Invalidating a parent that lacks WS_CLIPCHILDREN also invalidates the
// shown children it covers, and they erase whether the parent does or not,
// as on Windows; invalidating a child never reaches its parent.
void InvalidateTree(Wnd *w, const RECT &rc, bool erase) {
  if (!IsShown(w)) return;
  AddUpdate(w, rc, erase);
  if (w->style & WS_CLIPCHILDREN) return;
  for (const auto &c : w->children) {
    RECT r;
    if (!c->Visible() || !IntersectRect(&r, &rc, &c->rect)) continue;
    OffsetRect(&r, -c->rect.left, -c->rect.top);
    InvalidateTree(c.get(), r, true);
  }
}

void InvalidateWhole(Wnd *w, bool erase, bool withChildren) {
  if (!IsShown(w)) return;
  AddUpdate(w, ClientRect(w), erase);
  if (!withChildren) return;
  for (const auto &c : w->children)
    if (c->Visible()) InvalidateWhole(c.get(), true, true);
}

// Parents come before their children, front windows before those behind.
bool NextPaintMessage(MSG *msg, HWND filter, UINT min, UINT max) {
  if (!FilterMatches(nullptr, WM_PAINT, nullptr, min, max)) return false;
  for (const auto &top : TopLevelWindows()) {
    if (Wnd *w = FindPaintable(top.get(), filter)) {
      *msg = MSG{};
      msg->hwnd = w->hwnd;
      msg->message = WM_PAINT;
      return true;
    }
  }
  return false;
}

void EraseNow(const WndPtr &w) {
  if (!w || !w->erasePending || IsRectEmpty(&w->update) || !IsShown(w.get())) return;
  w->erasePending = false;
  HDC hdc = MakeDC(w.get(), w->update);
  if (hdc == nullptr) return;
  w->eraseUndone = SendTo(w, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0) == 0;
  FreeDC(hdc);
}

BOOL EraseWithClassBrush(Wnd *w, HDC hdc) {
  HBRUSH brush = w->cls->background;
  if (brush == nullptr) return FALSE;
  RECT rc = ClientRect(w);
  FillRect(hdc, &rc, brush);  // the DC clips to what needs painting
  return TRUE;
}

}  // namespace plat

// A NULL window invalidates every shown top-level window.
BOOL WINAPI InvalidateRect(HWND hWnd, const RECT *lpRect, BOOL bErase) {
  if (hWnd == nullptr) {
    for (const auto &top : TopLevelWindows()) InvalidateWhole(top.get(), bErase != FALSE, true);
    return TRUE;
  }
  Wnd *w = FindWndRaw(hWnd);
  if (w == nullptr) return FALSE;
  InvalidateTree(w, lpRect ? *lpRect : ClientRect(w), bErase != FALSE);
  return TRUE;
}

BOOL WINAPI ValidateRect(HWND hWnd, const RECT *lpRect) {
  Wnd *w = FindWndRaw(hWnd);
  if (w == nullptr) return FALSE;
  RECT &u = w->update;
  if (lpRect == nullptr ||
      (lpRect->left <= u.left && lpRect->top <= u.top && lpRect->right >= u.right && lpRect->bottom >= u.bottom)) {
    SetRectEmpty(&u);
    w->erasePending = false;
    w->eraseUndone = false;
    return TRUE;
  }
  // Takes off a strip that spans the region's whole width or height.
  const RECT &v = *lpRect;
  if (v.left <= u.left && v.right >= u.right) {
    if (v.top <= u.top && v.bottom > u.top)
      u.top = v.bottom;
    else if (v.bottom >= u.bottom && v.top < u.bottom)
      u.bottom = v.top;
  } else if (v.top <= u.top && v.bottom >= u.bottom) {
    if (v.left <= u.left && v.right > u.left)
      u.left = v.right;
    else if (v.right >= u.right && v.left < u.right)
      u.right = v.left;
  }
  if (IsRectEmpty(&u)) {
    SetRectEmpty(&u);
    w->erasePending = false;
    w->eraseUndone = false;
  }
  return TRUE;
}

BOOL WINAPI GetUpdateRect(HWND hWnd, LPRECT lpRect, BOOL bErase) {
  WndPtr w = FindWnd(hWnd);
  if (!w) return FALSE;
  const bool any = !IsRectEmpty(&w->update);
  if (lpRect) *lpRect = any ? w->update : RECT{0, 0, 0, 0};
  if (any && bErase) EraseNow(w);
  return any;
}

BOOL WINAPI UpdateWindow(HWND hWnd) {
  WndPtr w = FindWnd(hWnd);
  if (!w) return FALSE;
  if (IsShown(w.get()) && !IsRectEmpty(&w->update)) SendTo(w, WM_PAINT, 0, 0);
  return TRUE;
}

// Validates the update region, sends WM_ERASEBKGND when an erase was asked
// for, and returns a DC clipped to the bounding rectangle of the region.
// fErase tells the caller to erase: the erase was asked for and
// WM_ERASEBKGND returned 0, now or when it was sent ahead (EraseNow).
HDC WINAPI BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint) {
  WndPtr w = FindWnd(hWnd);
  if (!w || lpPaint == nullptr) return nullptr;
  *lpPaint = PAINTSTRUCT{};
  RECT client = ClientRect(w.get());
  RECT paint;
  if (!IntersectRect(&paint, &w->update, &client)) SetRectEmpty(&paint);
  const bool erase = w->erasePending;
  const bool undone = w->eraseUndone;
  SetRectEmpty(&w->update);
  w->erasePending = false;
  w->eraseUndone = false;
  HDC hdc = MakeDC(w.get(), paint);
  if (hdc == nullptr) return nullptr;
  lpPaint->hdc = hdc;
  lpPaint->rcPaint = paint;
  if (erase)
    lpPaint->fErase = SendTo(w, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0) == 0;
  else
    lpPaint->fErase = undone;
  plat::text::ReportPaint(hWnd, lpPaint, true);
  return hdc;
}

BOOL WINAPI EndPaint(HWND hWnd, const PAINTSTRUCT *lpPaint) {
  if (lpPaint == nullptr) return FALSE;
  plat::text::ReportPaint(hWnd, lpPaint, false);
  FreeDC(lpPaint->hdc);
  return TRUE;
}

namespace {
SurfacePtr DesktopSurfacePtr() {
  static SurfacePtr s = std::make_shared<Surface>();
  if (s->width != ScreenWidth() || s->height != ScreenHeight()) s->Resize(ScreenWidth(), ScreenHeight());
  return s;
}
}  // namespace

// GetDC(NULL) is a DC on a screen-sized surface of its own that nothing
// shows; the screen's pixels come from the windows (PlatReadScreenPixels).
HDC WINAPI GetDC(HWND hWnd) {
  if (hWnd == nullptr || hWnd == GetDesktopWindow()) {
    SurfacePtr s = DesktopSurfacePtr();
    HDC hdc = CreateSurfaceDC(s, RECT{0, 0, s->width, s->height}, nullptr);
    if (hdc) WindowDCs().insert(hdc);
    return hdc;
  }
  Wnd *w = FindWndRaw(hWnd);
  if (w == nullptr) return nullptr;
  return MakeDC(w, ClientRect(w));
}

HDC WINAPI GetWindowDC(HWND hWnd) { return GetDC(hWnd); }

int WINAPI ReleaseDC(HWND hWnd, HDC hDC) { return FreeDC(hDC) ? 1 : 0; }
