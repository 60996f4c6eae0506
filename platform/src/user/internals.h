// What the parts of the window manager ask of each other.
#pragma once

#include <windows.h>

#include "user/window_record.h"

namespace plat {

// ---- the tree (window.cpp) ----
// The window of a handle; the desktop (GetDesktopWindow or NULL) gives null
// with isDesktop set.
Wnd *DesktopOrWnd(HWND hwnd, bool *isDesktop);

// ---- positions (window_pos.cpp) ----
// Windows keeps a window's position within 16-bit coordinates (-32768 to
// 32767) and its width and height within 0 to 32767.
int ClampCoord(int v);
int ClampExtent(int v);
void SendMoveAndSize(HWND hwnd, const WINDOWPOS *wp);
Wnd *WindowAtScreenPoint(POINT pt, bool enabledOnly);

// ---- hooks (hook.cpp) ----
// Runs the thread's WH_CBT hooks, newest first, for one event (window
// creation and destruction); their answer (non-zero: the event is
// refused), 0 without a hook.
LRESULT CallCbtHooks(int code, WPARAM wParam, LPARAM lParam);

// ---- clock (clock.cpp) ----
ULONGLONG ClockNow();
bool ClockIsRealTime();

// ---- dispatch depth (message.cpp): > 0 while any window procedure runs ----
int DispatchDepth();
// Drops the posted messages of a window that is going.
void PurgePostedMessages(HWND hwnd);

// ---- timers (timer.cpp) ----
void KillWindowTimers(HWND hwnd);
// The earliest due timer that the filter lets through; when remove is set
// it is rescheduled after the current time (missed periods coalesce into
// this one message, as WM_TIMER does).
bool NextTimerMessage(MSG *msg, HWND filter, UINT min, UINT max, bool remove);
// Milliseconds until the next timer falls due; false when there is none.
bool NextTimerDelay(ULONGLONG *delay);
bool IsLiveTimerProc(HWND hwnd, UINT_PTR id, LPARAM proc);

// ---- painting (paint.cpp) ----
void InvalidateTree(Wnd *w, const RECT &rc, bool erase);
void InvalidateWhole(Wnd *w, bool erase, bool withChildren);
bool NextPaintMessage(MSG *msg, HWND filter, UINT min, UINT max);
// Fills the update region's background with the class brush, as the
// default WM_ERASEBKGND does; TRUE when there was a brush.
BOOL EraseWithClassBrush(Wnd *w, HDC hdc);
// Sends WM_ERASEBKGND now for an erase the update region asks for, as
// RDW_ERASENOW does; the later WM_PAINT erases nothing more.
void EraseNow(const WndPtr &w);

// ---- input (input.cpp) ----
bool NextInputMessage(MSG *msg, HWND filter, UINT min, UINT max, bool remove);
void ForgetWindowInput(HWND hwnd);
POINT CursorPosition();

// ---- message filters (message.cpp) ----
bool FilterMatches(HWND msgHwnd, UINT message, HWND filter, UINT min, UINT max);

// ---- screen (metrics.cpp) ----
int ScreenWidth();
int ScreenHeight();

// ---- menus (menu.cpp) ----
bool IsMenuTracking();

}  // namespace plat
