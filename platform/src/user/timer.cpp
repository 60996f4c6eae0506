// SetTimer and KillTimer on the platform clock.
//
// A timer falls due every interval after it was set. WM_TIMER is not
// queued: the message loop makes it when nothing else waits, for the
// earliest due timer, and then schedules that timer's next period after the
// current time, so periods missed while the loop was busy give one message.
#include <vector>

#include "internal/fault_injection.h"
#include "user/internals.h"
#include "user/window_record.h"

using namespace plat;

namespace {

struct Timer {
  HWND hwnd;
  UINT_PTR id;
  ULONGLONG interval;
  ULONGLONG due;
  TIMERPROC proc;
  ULONGLONG order;  // ties go to the timer set first
};

std::vector<Timer> &Timers() {
  static std::vector<Timer> timers;
  return timers;
}

ULONGLONG g_order = 0;
UINT_PTR g_nextThreadId = 0x7FF0;  // ids of timers with no window

Timer *Find(HWND hwnd, UINT_PTR id) {
  for (Timer &t : Timers())
    if (t.hwnd == hwnd && t.id == id) return &t;
  return nullptr;
}

}  // namespace

namespace plat {

void KillWindowTimers(HWND hwnd) {
  auto &timers = Timers();
  for (size_t i = timers.size(); i-- > 0;)
    if (timers[i].hwnd == hwnd) timers.erase(timers.begin() + static_cast<std::ptrdiff_t>(i));
}

bool NextTimerMessage(MSG *msg, HWND filter, UINT min, UINT max, bool remove) {
  const ULONGLONG now = ClockNow();
  Timer *best = nullptr;
  for (Timer &t : Timers()) {
    if (t.due > now || !FilterMatches(t.hwnd, WM_TIMER, filter, min, max)) continue;
    if (!best || t.due < best->due || (t.due == best->due && t.order < best->order)) best = &t;
  }
  if (!best) return false;
  *msg = MSG{};
  msg->hwnd = best->hwnd;
  msg->message = WM_TIMER;
  msg->wParam = best->id;
  msg->lParam = reinterpret_cast<LPARAM>(best->proc);
  if (remove) best->due += ((now - best->due) / best->interval + 1) * best->interval;
  return true;
}

bool NextTimerDelay(ULONGLONG *delay) {
  const ULONGLONG now = ClockNow();
  bool any = false;
  for (const Timer &t : Timers()) {
    const ULONGLONG d = t.due > now ? t.due - now : 0;
    if (!any || d < *delay) *delay = d;
    any = true;
  }
  return any;
}

bool IsLiveTimerProc(HWND hwnd, UINT_PTR id, LPARAM proc) {
  const Timer *t = Find(hwnd, id);
  return t && reinterpret_cast<LPARAM>(t->proc) == proc;
}

}  // namespace plat

// Intervals below USER_TIMER_MINIMUM are raised to it, those above
// USER_TIMER_MAXIMUM lowered to it. Setting an existing timer again starts
// its period anew. A failed call (0) leaves a timer of that id as it was.
UINT_PTR WINAPI SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc) {
  if (hWnd != nullptr) {
    Wnd *w = FindWndRaw(hWnd);
    if (w == nullptr || w->destroying) return 0;
  }
  if (FaultNow(PLATFAULT_TIMER)) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return 0;
  }
  ULONGLONG interval = uElapse;
  if (interval < USER_TIMER_MINIMUM) interval = USER_TIMER_MINIMUM;
  if (interval > USER_TIMER_MAXIMUM) interval = USER_TIMER_MAXIMUM;
  const ULONGLONG now = ClockNow();
  Timer *t = (hWnd != nullptr || nIDEvent != 0) ? Find(hWnd, nIDEvent) : nullptr;
  if (t == nullptr) {
    UINT_PTR id = nIDEvent;
    if (hWnd == nullptr) {
      do id = ++g_nextThreadId;
      while (Find(nullptr, id) || id == 0);
    }
    Timers().push_back(Timer{hWnd, id, interval, now + interval, lpTimerFunc, g_order++});
    t = &Timers().back();
  } else {
    t->interval = interval;
    t->due = now + interval;
    t->proc = lpTimerFunc;
  }
  if (hWnd == nullptr) return t->id;
  return t->id != 0 ? t->id : 1;
}

BOOL WINAPI KillTimer(HWND hWnd, UINT_PTR uIDEvent) {
  auto &timers = Timers();
  for (auto it = timers.begin(); it != timers.end(); ++it) {
    if (it->hwnd == hWnd && it->id == uIDEvent) {
      timers.erase(it);
      return TRUE;
    }
  }
  return FALSE;
}
