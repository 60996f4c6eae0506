// The window records of the window manager and the handle table.
//
// A window lives in the table from the start of CreateWindowExA until its
// WM_NCDESTROY has been handled; handles are never reused, so a stale handle
// simply finds nothing. Callers that send messages hold a WndPtr, which keeps
// the record (not the window) alive while a handler destroys the window.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "internal/surface.h"

namespace plat {

struct WndClass;
struct Wnd;
using WndPtr = std::shared_ptr<Wnd>;

struct Wnd {
  HWND hwnd = nullptr;
  std::shared_ptr<WndClass> cls;
  WNDPROC proc = nullptr;
  HINSTANCE instance = nullptr;
  DWORD style = 0;
  DWORD exStyle = 0;
  UINT_PTR id = 0;  // child id (the hMenu argument of a child)
  LONG_PTR userData = 0;
  HWND owner = nullptr;     // owner of a top-level window
  std::vector<BYTE> extra;  // the class's cbWndExtra bytes
  std::string text;

  Wnd *parent = nullptr;         // null for a top-level window
  std::vector<WndPtr> children;  // front (top of the z-order) first
  RECT rect = {0, 0, 0, 0};      // in the parent's client coordinates (screen for top-level)

  SurfacePtr surface = std::make_shared<Surface>();

  // Bounding rectangle of the update region, client coordinates.
  RECT update = {0, 0, 0, 0};
  bool erasePending = false;
  // Erased ahead of painting (EraseNow) with WM_ERASEBKGND answering 0: the
  // next BeginPaint reports fErase without erasing again.
  bool eraseUndone = false;
  bool sizeMoveSent = false;

  bool destroying = false;  // DestroyWindow has begun
  bool destroyed = false;   // WM_NCDESTROY handled; out of the table

  int Width() const { return rect.right - rect.left; }
  int Height() const { return rect.bottom - rect.top; }
  bool Visible() const { return (style & WS_VISIBLE) != 0; }
};

// The live window of a handle, or null.
WndPtr FindWnd(HWND hwnd);
Wnd *FindWndRaw(HWND hwnd);
// Top-level windows, front first.
std::vector<WndPtr> &TopLevelWindows();
// The sibling list that holds w (its parent's children or the top level).
std::vector<WndPtr> &SiblingsOf(Wnd *w);
HWND AllocateHandle(const WndPtr &w);
void ReleaseHandle(HWND hwnd);

// Visible here and in every ancestor.
bool IsShown(const Wnd *w);
// The offset of w's client origin on the screen.
POINT ScreenOrigin(const Wnd *w);
RECT ClientRect(const Wnd *w);

// Sends through the window's current procedure, keeping its record alive
// for the call. A destroyed window gets nothing (0).
LRESULT SendTo(const WndPtr &w, UINT msg, WPARAM wParam, LPARAM lParam);

// Sends as SendTo does to a window DestroyWindow has not begun on, and tells
// whether it is still not being destroyed once the handler returns. False,
// with nothing sent and *result 0, for a window already being destroyed;
// false too when a handler began destroying it during the send (its record
// stays valid: the caller holds w). *result, when given, gets the answer.
bool SendIfAlive(const WndPtr &w, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT *result = nullptr);

}  // namespace plat
