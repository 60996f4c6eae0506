// Timers: return values, WM_TIMER only when nothing else waits, missed
// periods coalesced, a timer procedure, a timer set anew, timers going with
// their window. Real time passes under Windows, so each wait is short and
// its margin wide.
#include "user_log.h"

using namespace userlog;

namespace {

void CALLBACK Proc(HWND hwnd, UINT msg, UINT_PTR id, DWORD) {
  Token(Name(hwnd) + ":TIMERPROC:" + MsgName(msg) + Format(",%u", static_cast<unsigned>(id)));
}

}  // namespace

int main() {
  RegisterClasses();
  HWND w = Make("w", "Plain", WS_POPUP, 0, 0, 50, 50);
  HWND v = Make("v", "Plain", WS_POPUP, 0, 0, 50, 50);
  Line("timer.setup");

  const UINT_PTR id1 = SetTimer(w, 1, 40, nullptr);
  const UINT_PTR id0 = SetTimer(v, 0, 10000, nullptr);
  const UINT_PTR bad = SetTimer(reinterpret_cast<HWND>(0x7FFF0), 5, 40, nullptr);
  const BOOL killUnknown = KillTimer(w, 99);
  Line("timer.set", Format("id1=%u id0=%u bad=%u kill_unknown=%d kill_other_window=%d", static_cast<unsigned>(id1),
                           static_cast<unsigned>(id0), static_cast<unsigned>(bad), killUnknown, KillTimer(v, 1)));
  KillTimer(v, 0);
  Pump();
  Line("timer.before_due");
  Sleep(130);  // three periods and more
  Pump();
  Line("timer.due_coalesced");

  Sleep(60);
  InvalidateRect(w, nullptr, FALSE);
  PostMessageA(w, WM_USER, 0, 0);
  Pump();
  Line("timer.after_posted_and_paint");
  KillTimer(w, 1);
  Sleep(60);
  Pump();
  Line("timer.killed");

  SetTimer(w, 5, 0, nullptr);  // raised to the least interval
  Sleep(40);
  Pump();
  KillTimer(w, 5);
  Line("timer.zero_interval");

  SetTimer(w, 2, 20, Proc);
  Sleep(40);
  Pump();
  KillTimer(w, 2);
  Line("timer.proc");

  SetTimer(w, 3, 200, nullptr);
  Sleep(120);
  SetTimer(w, 3, 200, nullptr);  // the period starts anew
  Sleep(120);
  Pump();
  Line("timer.reset_not_due");
  Sleep(120);
  Pump();
  Line("timer.reset_due");
  KillTimer(w, 3);

  const UINT_PTR thread = SetTimer(nullptr, 0, 20, nullptr);
  Sleep(40);
  MSG m;
  const BOOL got = PeekMessageA(&m, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE);
  Line("timer.thread", Format("nonzero=%d got=%d hwnd=%s id_match=%d", thread != 0, got,
                              got ? Name(m.hwnd).c_str() : "-", got && m.wParam == thread));
  KillTimer(nullptr, thread);

  SetTimer(v, 4, 20, nullptr);
  DestroyWindow(v);
  Line("timer.destroyed", Format("kill=%d", KillTimer(v, 4)));
  Sleep(40);
  Pump();
  Line("timer.destroyed_pump");
  DestroyWindow(w);
  Line("timer.cleanup");
  return 0;
}
