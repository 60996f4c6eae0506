// Mouse input as Windows injects and routes it.
//
// mouse_event, SendInput and SetCursorPos put events on the input queue at
// screen coordinates. When the message loop comes to an event it routes it:
// to the capture window if there is one, else to the deepest visible and
// enabled window under the point, which first gets WM_NCHITTEST and
// WM_SETCURSOR. Coordinates reach the window in its client coordinates
// (negative under capture when the pointer is left of or above it).
#include <stdlib.h>

#include <algorithm>
#include <deque>

#include <plathost.h>

#include "user/internals.h"
#include "user/window_record.h"
#include "user/wnd_class.h"

using namespace plat;

namespace {

enum class Ev { Move, Down, Up, Wheel };

struct RawEvent {
  Ev kind;
  int button;  // 0 left, 1 right, 2 middle
  POINT pt;    // screen
  DWORD time;
  int wheel;
};

struct Cooked {
  MSG msg;
  bool valid = false;
};

std::deque<RawEvent> &Events() {
  static std::deque<RawEvent> events;
  return events;
}

POINT g_cursorPos = {0, 0};
UINT g_buttons = 0;  // MK_LBUTTON, MK_RBUTTON, MK_MBUTTON as the messages see them
HWND g_capture = nullptr;
HCURSOR g_cursor = nullptr;
Cooked g_cooked;

// The last button press, for double-click detection.
struct Click {
  bool valid = false;
  HWND hwnd = nullptr;
  int button = 0;
  DWORD time = 0;
  POINT pt = {0, 0};
} g_lastClick;

constexpr UINT kDoubleClickTime = 500;
constexpr UINT kButtonFlag[3] = {MK_LBUTTON, MK_RBUTTON, MK_MBUTTON};
constexpr UINT kDownMsg[3] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
constexpr UINT kUpMsg[3] = {WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP};
constexpr UINT kDblMsg[3] = {WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK, WM_MBUTTONDBLCLK};

POINT ClampToScreen(int x, int y) {
  return POINT{std::max(0, std::min(x, ScreenWidth() - 1)), std::max(0, std::min(y, ScreenHeight() - 1))};
}

void Queue(Ev kind, int button, int wheel) {
  Events().push_back(RawEvent{kind, button, g_cursorPos, static_cast<DWORD>(ClockNow()), wheel});
}

// The second press must come within the double-click time and inside the
// SM_CXDOUBLECLK x SM_CYDOUBLECLK rectangle centred on the first.
bool IsDoubleClick(HWND hwnd, int button, const RawEvent &e) {
  if (!g_lastClick.valid || g_lastClick.hwnd != hwnd || g_lastClick.button != button) return false;
  if (e.time - g_lastClick.time > GetDoubleClickTime()) return false;
  return abs(e.pt.x - g_lastClick.pt.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
         abs(e.pt.y - g_lastClick.pt.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
}

// A press over a child is told to its parent, and on up the chain, as
// WM_PARENTNOTIFY with the point in each parent's client coordinates; a
// child with WS_EX_NOPARENTNOTIFY stops it.
void NotifyAncestorsOfPress(const WndPtr &target, UINT press, POINT screen) {
  for (Wnd *w = target.get(); w->parent && (w->style & WS_CHILD) && !(w->exStyle & WS_EX_NOPARENTNOTIFY);) {
    WndPtr parent = FindWnd(w->parent->hwnd);
    if (!parent) return;
    const POINT o = ScreenOrigin(parent.get());
    SendTo(parent, WM_PARENTNOTIFY, MAKEWPARAM(press, 0),
           MAKELPARAM(static_cast<SHORT>(screen.x - o.x), static_cast<SHORT>(screen.y - o.y)));
    if (parent->destroyed) return;
    w = parent.get();
  }
}

// Turns the front event into the message it gives; false when it gives
// none (nobody under the pointer, or the target went while being asked).
bool Cook(const RawEvent &e, MSG *out) {
  if (e.kind == Ev::Down) g_buttons |= kButtonFlag[e.button];
  if (e.kind == Ev::Up) g_buttons &= ~kButtonFlag[e.button];

  WndPtr target = FindWnd(GetCapture());
  const bool captured = target != nullptr;
  if (!target) {
    Wnd *hit = WindowAtScreenPoint(e.pt, true);
    if (hit == nullptr) return false;
    target = FindWnd(hit->hwnd);
  }

  UINT message = WM_MOUSEMOVE;
  if (e.kind == Ev::Down) {
    const bool dbl = (target->cls->style & CS_DBLCLKS) && IsDoubleClick(target->hwnd, e.button, e);
    message = dbl ? kDblMsg[e.button] : kDownMsg[e.button];
    if (dbl) {
      g_lastClick.valid = false;
    } else {
      g_lastClick = Click{true, target->hwnd, e.button, e.time, e.pt};
    }
  } else if (e.kind == Ev::Up) {
    message = kUpMsg[e.button];
  } else if (e.kind == Ev::Wheel) {
    message = WM_MOUSEWHEEL;
  }

  // WM_SETCURSOR and WM_PARENTNOTIFY name the press, even one that
  // becomes a double-click.
  const UINT raw = e.kind == Ev::Down ? kDownMsg[e.button] : message;
  if (!captured) {
    const LPARAM screenPt = MAKELPARAM(e.pt.x, e.pt.y);
    LRESULT hit = SendTo(target, WM_NCHITTEST, 0, screenPt);
    if (target->destroyed) return false;
    if (e.kind == Ev::Down) {
      NotifyAncestorsOfPress(target, raw, e.pt);
      if (target->destroyed) return false;
    }
    SendTo(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target->hwnd), MAKELPARAM(static_cast<WORD>(hit), raw));
    if (target->destroyed) return false;
  }

  MSG m = {};
  m.hwnd = target->hwnd;
  m.message = message;
  m.time = e.time;
  m.pt = e.pt;
  if (message == WM_MOUSEWHEEL) {
    m.wParam = MAKEWPARAM(g_buttons, static_cast<WORD>(static_cast<SHORT>(e.wheel)));
    m.lParam = MAKELPARAM(e.pt.x, e.pt.y);
  } else {
    const POINT o = ScreenOrigin(target.get());
    m.wParam = g_buttons;
    m.lParam = MAKELPARAM(static_cast<SHORT>(e.pt.x - o.x), static_cast<SHORT>(e.pt.y - o.y));
  }
  *out = m;
  return true;
}

}  // namespace

namespace plat {

bool NextInputMessage(MSG *msg, HWND filter, UINT min, UINT max, bool remove) {
  for (;;) {
    if (!g_cooked.valid) {
      if (Events().empty()) return false;
      const RawEvent e = Events().front();
      Events().pop_front();
      g_cooked.valid = Cook(e, &g_cooked.msg);
      if (!g_cooked.valid) continue;
    }
    if (FindWndRaw(g_cooked.msg.hwnd) == nullptr) {
      g_cooked.valid = false;
      continue;
    }
    if (!FilterMatches(g_cooked.msg.hwnd, g_cooked.msg.message, filter, min, max)) return false;
    *msg = g_cooked.msg;
    if (remove) g_cooked.valid = false;
    return true;
  }
}

void ForgetWindowInput(HWND hwnd) {
  if (g_capture == hwnd) g_capture = nullptr;
  if (g_lastClick.hwnd == hwnd) g_lastClick.valid = false;
  if (g_cooked.valid && g_cooked.msg.hwnd == hwnd) g_cooked.valid = false;
}

POINT CursorPosition() { return g_cursorPos; }

}  // namespace plat

BOOL WINAPI SetCursorPos(int X, int Y) {
  g_cursorPos = ClampToScreen(X, Y);
  Queue(Ev::Move, 0, 0);
  return TRUE;
}

BOOL WINAPI GetCursorPos(LPPOINT lpPoint) {
  if (lpPoint == nullptr) return FALSE;
  *lpPoint = g_cursorPos;
  return TRUE;
}

// Absolute coordinates are normalised: 0 to 65535 across the screen, a
// pixel x at (x * 65536 + width - 1) / width. Relative moves are in pixels,
// without acceleration. The move comes first, then the buttons.
VOID WINAPI mouse_event(DWORD dwFlags, DWORD dx, DWORD dy, DWORD dwData, ULONG_PTR dwExtraInfo) {
  if (dwFlags & MOUSEEVENTF_MOVE) {
    if (dwFlags & MOUSEEVENTF_ABSOLUTE) {
      const LONGLONG x = static_cast<LONGLONG>(dx & 0xFFFF) * ScreenWidth() / 65536;
      const LONGLONG y = static_cast<LONGLONG>(dy & 0xFFFF) * ScreenHeight() / 65536;
      g_cursorPos = ClampToScreen(static_cast<int>(x), static_cast<int>(y));
    } else {
      const LONGLONG x = static_cast<LONGLONG>(g_cursorPos.x) + static_cast<LONG>(dx);
      const LONGLONG y = static_cast<LONGLONG>(g_cursorPos.y) + static_cast<LONG>(dy);
      g_cursorPos = ClampToScreen(static_cast<int>(std::max<LONGLONG>(std::min<LONGLONG>(x, 1 << 20), -1)),
                                  static_cast<int>(std::max<LONGLONG>(std::min<LONGLONG>(y, 1 << 20), -1)));
    }
    Queue(Ev::Move, 0, 0);
  }
  if (dwFlags & MOUSEEVENTF_LEFTDOWN) Queue(Ev::Down, 0, 0);
  if (dwFlags & MOUSEEVENTF_LEFTUP) Queue(Ev::Up, 0, 0);
  if (dwFlags & MOUSEEVENTF_RIGHTDOWN) Queue(Ev::Down, 1, 0);
  if (dwFlags & MOUSEEVENTF_RIGHTUP) Queue(Ev::Up, 1, 0);
  if (dwFlags & MOUSEEVENTF_MIDDLEDOWN) Queue(Ev::Down, 2, 0);
  if (dwFlags & MOUSEEVENTF_MIDDLEUP) Queue(Ev::Up, 2, 0);
  if (dwFlags & MOUSEEVENTF_WHEEL) Queue(Ev::Wheel, 0, static_cast<int>(static_cast<LONG>(dwData)));
}

// Mouse records only; keyboard records are not taken (and not counted).
UINT WINAPI SendInput(UINT cInputs, LPINPUT pInputs, int cbSize) {
  if (pInputs == nullptr || cbSize != static_cast<int>(sizeof(INPUT))) return 0;
  UINT n = 0;
  for (UINT i = 0; i < cInputs; ++i) {
    if (pInputs[i].type != INPUT_MOUSE) continue;
    const MOUSEINPUT &mi = pInputs[i].mi;
    mouse_event(mi.dwFlags, static_cast<DWORD>(mi.dx), static_cast<DWORD>(mi.dy), mi.mouseData, mi.dwExtraInfo);
    ++n;
  }
  return n;
}

// WM_CAPTURECHANGED goes to the window that loses the capture; Windows
// sends it to a window that takes the capture it already holds as well.
HWND WINAPI SetCapture(HWND hWnd) {
  Wnd *w = FindWndRaw(hWnd);
  if (w == nullptr || w->destroying) return nullptr;
  const HWND prev = GetCapture();
  g_capture = hWnd;
  if (prev) SendMessageA(prev, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hWnd));
  return prev;
}

// With the capture gone the window under the pointer hears of it: a mouse
// move at the pointer's place is queued, as Windows does, when a window is
// there.
BOOL WINAPI ReleaseCapture(void) {
  const HWND prev = GetCapture();
  g_capture = nullptr;
  if (prev) {
    if (WindowAtScreenPoint(g_cursorPos, true)) Queue(Ev::Move, 0, 0);
    SendMessageA(prev, WM_CAPTURECHANGED, 0, 0);
  }
  return TRUE;
}

HWND WINAPI GetCapture(void) {
  if (g_capture && FindWndRaw(g_capture) == nullptr) g_capture = nullptr;
  return g_capture;
}

HCURSOR WINAPI SetCursor(HCURSOR hCursor) {
  const HCURSOR prev = g_cursor;
  g_cursor = hCursor;
  return prev;
}

HCURSOR WINAPI GetCursor(void) { return g_cursor; }

HCURSOR PlatGetCurrentCursor(void) { return g_cursor; }

UINT WINAPI GetDoubleClickTime(void) { return kDoubleClickTime; }
