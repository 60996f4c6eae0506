// Mouse input put on the input queue with SetCursorPos and mouse_event:
// which window it reaches, in which coordinates, with WM_NCHITTEST and
// WM_SETCURSOR before it, double-clicks, and the capture taking all of it.
#include "user_log.h"

using namespace userlog;

namespace {

void Press(DWORD down, DWORD up) {
  mouse_event(down, 0, 0, 0, 0);
  mouse_event(up, 0, 0, 0, 0);
}

}  // namespace

int main() {
  RegisterClasses();
  HWND top = Make("t", "Plain", WS_POPUP, 100, 100, 200, 100);
  Make("a", "Dbl", WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, top, 1);
  HWND b = Make("b", "Plain", WS_CHILD | WS_VISIBLE, 70, 10, 50, 50, top, 2);
  ShowWindow(top, SW_SHOWNA);
  SetCursorPos(5, 5);
  Pump();
  Line("mouse.setup");

  SetCursorPos(130, 140);
  Pump();
  Line("mouse.move_child");
  Press(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
  Pump();
  Line("mouse.click_child");
  Press(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
  Pump();
  Line("mouse.double_click_dblclks");
  SetCursorPos(180, 130);
  Pump();
  Press(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
  Press(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
  Pump();
  Line("mouse.double_click_plain");
  SetCursorPos(250, 180);
  Press(MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
  Pump();
  Line("mouse.right_click_parent");

  SetCapture(b);
  SetCursorPos(120, 115);  // left of and above b
  Press(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
  Pump();
  Line("mouse.captured");
  ReleaseCapture();
  Pump();
  Line("mouse.released");
  EnableWindow(b, FALSE);
  SetCursorPos(180, 130);
  Press(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
  Pump();
  Line("mouse.disabled_child");
  POINT pt;
  GetCursorPos(&pt);
  Line("mouse.cursor", Format("at=%ld,%ld", static_cast<long>(pt.x), static_cast<long>(pt.y)));
  DestroyWindow(top);
  Line("mouse.cleanup");
  return 0;
}
