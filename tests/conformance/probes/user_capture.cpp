// Mouse capture: who holds it, who is told when it goes, and what hiding,
// disabling and destroying the holder do to it.
#include "user_log.h"

using namespace userlog;

namespace {

// Gives the holder's label, "0" when GetCapture returns null and "?" for a window the log does not
// know.
std::string Holder() { return "capture=" + Name(GetCapture()); }

// SetCapture runs in its own statement because the operands of + have no fixed order; in one
// expression Holder could be read before the change.
std::string Taken(HWND hwnd) {
  const std::string prev = "prev=" + Name(SetCapture(hwnd));
  return prev + " " + Holder();
}

std::string Released() {
  const std::string ret = Format("ret=%d", ReleaseCapture());
  return ret + " " + Holder();
}

}  // namespace

int main() {
  RegisterClasses();
  HWND top = Make("t", "Plain", WS_POPUP, 100, 100, 200, 100);
  HWND a = Make("a", "Plain", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, top, 1);
  HWND b = Make("b", "Plain", WS_CHILD | WS_VISIBLE, 60, 0, 50, 50, top, 2);
  ShowWindow(top, SW_SHOWNA);
  Pump();
  Line("capture.setup");

  // The argument is evaluated before Line reads the token log, so messages sent during SetCapture
  // print on this same line.
  Line("capture.set_first", Taken(a));
  Line("capture.set_other", Taken(b));
  Line("capture.set_same", Taken(b));
  // Posted straight to b, so the capture does not route it. The negative coordinates are packed
  // into 16 bits each and sign-extended again by the log, giving b:LBUTTONDOWN:1,-5,-3.
  PostMessageA(b, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(-5, -3));
  PumpPosted();
  Line("capture.posted_mouse", Holder());
  Line("capture.release", Released());
  Line("capture.release_none", Released());
  Line("capture.set_bad", Taken(reinterpret_cast<HWND>(0x7FFF0)));

  SetCapture(a);
  Line("capture.set_for_hide");
  // Nothing is pumped before the next line, which separates messages sent during the hide from
  // those left on the queue.
  ShowWindow(a, SW_HIDE);
  Line("capture.hidden", Holder());
  Pump();
  Line("capture.hidden_pump");
  ShowWindow(a, SW_SHOWNA);
  Pump();
  Line("capture.shown_again", Holder());
  // The capture is not set again after the hide, so this runs with whatever holder the hide left.
  EnableWindow(a, FALSE);
  Line("capture.disabled", Holder());
  EnableWindow(a, TRUE);
  Line("capture.enabled", Holder());
  EnableWindow(b, FALSE);
  Line("capture.disabled_without", Holder());
  EnableWindow(b, TRUE);
  Line("capture.enabled_without", Holder());

  SetCapture(b);
  Line("capture.set_for_destroy");
  // The log keeps b's label after its destruction, so late mentions of the handle still print by
  // name.
  DestroyWindow(b);
  Line("capture.destroyed", Holder());
  SetCapture(a);
  Line("capture.set_for_parent_destroy");
  DestroyWindow(top);
  Line("capture.parent_destroyed", Holder());
  return 0;
}
