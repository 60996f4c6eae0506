/*
 * Records the messages that test windows receive and supplies the helpers that create those
 * windows, run the message loop and turn the log into comparable text. A message to one of the
 * registered classes arrives in RecProc, which logs it unless it is ignored, offers it to the hook
 * and, if the hook declines, passes it to DefWindowProcA. The classes must be registered before
 * MakeTop or MakeChild can name them, which SetUp takes care of. Log, hook and ignored list live
 * in one process-wide Recorder, so SetUp resets all three before a test starts.
 */
#include "user_recorder.h"

#include <stdio.h>

#include <algorithm>
#include <map>

namespace usertest {

// A window procedure is given no pointer to the fixture, so RecProc and the tests meet at this
// single instance, built on the first call.
Recorder &Recorder::Get() {
  static Recorder r;
  return r;
}

std::vector<UINT> Recorder::Messages(HWND hwnd) const {
  std::vector<UINT> out;
  for (const Rec &r : log)
    if (hwnd == nullptr || r.hwnd == hwnd) out.push_back(r.msg);
  return out;
}

// The entries are copies, so a result stays valid when the log grows or is cleared.
std::vector<Rec> Recorder::Of(UINT msg) const {
  std::vector<Rec> out;
  for (const Rec &r : log)
    if (r.msg == msg) out.push_back(r);
  return out;
}

static LRESULT CALLBACK RecProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Recorder &r = Recorder::Get();
  // Logging comes before the hook and the default handling, so messages sent from inside either
  // one follow the message that caused them: the log shows order of arrival, not of completion.
  if (std::find(r.ignored.begin(), r.ignored.end(), msg) == r.ignored.end())
    r.log.push_back(Rec{hwnd, msg, wParam, lParam});
  LRESULT result = 0;
  if (r.hook) {
    Hook hook = r.hook;  // the hook may replace itself
    // If the hook returns false, whatever it wrote to result is dropped and the default handling
    // decides the answer.
    if (hook(hwnd, msg, wParam, lParam, &result)) return result;
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

void RegisterClasses() {
  // Registrations last as long as the process, and registering a name a second time would fail, so
  // later calls return early.
  static bool done = false;
  if (done) return;
  done = true;
  const struct {
    const char *name;
    UINT style;
  } classes[] = {{"RecWnd", 0}, {"RecDbl", CS_DBLCLKS}, {"RecRedraw", CS_HREDRAW | CS_VREDRAW}};
  for (const auto &c : classes) {
    WNDCLASSA wc = {};
    wc.style = c.style;
    wc.lpfnWndProc = RecProc;
    wc.lpszClassName = c.name;
    // Not a loaded cursor but a made-up handle that differs by class: 0x7700 for RecWnd, 0x7708
    // for RecDbl and 0x7703 for RecRedraw.
    wc.hCursor = reinterpret_cast<HCURSOR>(static_cast<uintptr_t>(0x7700 + c.style));
    RegisterClassA(&wc);
  }
}

HWND MakeTop(const char *cls, int x, int y, int w, int h, DWORD style) {
  return CreateWindowExA(0, cls, "", style, x, y, w, h, nullptr, nullptr, nullptr, nullptr);
}

// For a WS_CHILD window the menu parameter carries the control id, which is why id is cast to
// HMENU. The position is relative to the parent's client area.
HWND MakeChild(const char *cls, HWND parent, int x, int y, int w, int h, int id, DWORD style) {
  return CreateWindowExA(0, cls, "", style, x, y, w, h, parent, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
                         nullptr, nullptr);
}

int Pump() {
  MSG m;
  int n = 0;
  // The limit ends the loop when handling keeps producing messages, as a window does that never
  // validates its update region.
  while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE) && n < 10000) {
    // WM_QUIT belongs to no window, so it is dropped and not counted.
    if (m.message == WM_QUIT) continue;
    DispatchMessageA(&m);
    ++n;
  }
  return n;
}

int PumpInput() {
  MSG m;
  int n = 0;
  // The three ranges leave gaps at exactly WM_PAINT and WM_TIMER. A later range is asked only when
  // the earlier ones are empty, so a WM_COMMAND is dispatched before a WM_USER that was posted
  // ahead of it.
  while (PeekMessageA(&m, nullptr, 0, WM_PAINT - 1, PM_REMOVE) ||
         PeekMessageA(&m, nullptr, WM_PAINT + 1, WM_TIMER - 1, PM_REMOVE) ||
         PeekMessageA(&m, nullptr, WM_TIMER + 1, 0xFFFF, PM_REMOVE)) {
    DispatchMessageA(&m);
    if (++n > 10000) break;
  }
  return n;
}

void UserTest::SetUp() {
  RegisterClasses();
  rec.Clear();
  rec.hook = nullptr;
  rec.ignored = {WM_NCHITTEST, WM_GETTEXT, WM_GETTEXTLENGTH};
}

void UserTest::TearDown() {
  // The hook must go before the windows do: destroying them sends messages, and the hook may hold
  // references to locals of a test body that has already returned.
  rec.hook = nullptr;
  while (HWND top = GetTopWindow(nullptr)) DestroyWindow(top);
  ReleaseCapture();
  PlatSetMenuHandler(nullptr, nullptr);
  MSG m;
  // What is still queued, a WM_QUIT included, is removed without being dispatched, so that it
  // cannot reach the next test.
  while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
  }
  rec.Clear();
}

// A message without an entry is given as its number in hexadecimal, so WM_USER + 1 reads "0x401"
// in a sequence.
std::string MsgName(UINT msg) {
  static const std::map<UINT, const char *> names = {{WM_CREATE, "CREATE"},
                                                     {WM_DESTROY, "DESTROY"},
                                                     {WM_MOVE, "MOVE"},
                                                     {WM_SIZE, "SIZE"},
                                                     {WM_PAINT, "PAINT"},
                                                     {WM_ERASEBKGND, "ERASEBKGND"},
                                                     {WM_SHOWWINDOW, "SHOWWINDOW"},
                                                     {WM_SETCURSOR, "SETCURSOR"},
                                                     {WM_WINDOWPOSCHANGING, "POSCHANGING"},
                                                     {WM_WINDOWPOSCHANGED, "POSCHANGED"},
                                                     {WM_NCCREATE, "NCCREATE"},
                                                     {WM_NCDESTROY, "NCDESTROY"},
                                                     {WM_NCCALCSIZE, "NCCALCSIZE"},
                                                     {WM_NCHITTEST, "NCHITTEST"},
                                                     {WM_COMMAND, "COMMAND"},
                                                     {WM_TIMER, "TIMER"},
                                                     {WM_MOUSEMOVE, "MOUSEMOVE"},
                                                     {WM_LBUTTONDOWN, "LBUTTONDOWN"},
                                                     {WM_LBUTTONUP, "LBUTTONUP"},
                                                     {WM_LBUTTONDBLCLK, "LBUTTONDBLCLK"},
                                                     {WM_RBUTTONDOWN, "RBUTTONDOWN"},
                                                     {WM_RBUTTONUP, "RBUTTONUP"},
                                                     {WM_PARENTNOTIFY, "PARENTNOTIFY"},
                                                     {WM_CAPTURECHANGED, "CAPTURECHANGED"},
                                                     {WM_ENTERMENULOOP, "ENTERMENULOOP"},
                                                     {WM_EXITMENULOOP, "EXITMENULOOP"},
                                                     {WM_INITMENUPOPUP, "INITMENUPOPUP"},
                                                     {WM_INITMENU, "INITMENU"},
                                                     {WM_UNINITMENUPOPUP, "UNINITMENUPOPUP"},
                                                     {WM_MENUSELECT, "MENUSELECT"},
                                                     {WM_CANCELMODE, "CANCELMODE"},
                                                     {WM_ENABLE, "ENABLE"},
                                                     {WM_CONTEXTMENU, "CONTEXTMENU"},
                                                     {WM_USER, "USER"}};
  auto it = names.find(msg);
  if (it != names.end()) return it->second;
  char hex[16];
  snprintf(hex, sizeof hex, "0x%X", msg);
  return hex;
}

// Single spaces separate the names and an empty list gives "", which is how tests state that no
// message came.
std::string Names(const std::vector<UINT> &msgs) {
  std::string s;
  for (UINT m : msgs) s += (s.empty() ? "" : " ") + MsgName(m);
  return s;
}

}  // namespace usertest
