// The terminal's clock on Windows, and the plug-in's timers on it.
//
// Until a desktop run asks for real time, the clock is the host's own: it
// starts at 0 and moves only by PlatAdvanceClock. The plug-in's imports of
// SetTimer and KillTimer are pointed at the host's, which keep its timers
// on that clock; a timer that falls due is posted as WM_TIMER to its
// window (or its TIMERPROC called), once per fall, as Windows does.
#include "util/HostClock.h"

#include <plathost.h>

#include "ImportRedirect.h"
#include "MessagePump.h"
#include "RealTime.h"
#include "util/MouseInput.h"
#include "util/TextRectRecorder.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace varnel {

namespace {

struct HostTimer {
  HWND hWnd = NULL;
  UINT_PTR nId = 0;
  UINT nElapse = 0;
  TIMERPROC pfnTimer = nullptr;
  int64_t nDueMs = 0;
};

bool g_bRealTime = false;
int64_t g_nClockMs = 0;
std::vector<HostTimer> g_timers;
// Ids of timers without a window, as SetTimer gives them.
UINT_PTR g_nNextThreadTimerId = 0x7FFF;

UINT_PTR WINAPI HostSetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc) {
  if (hWnd != NULL && !IsWindow(hWnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  const UINT nElapse = std::min<UINT>(std::max<UINT>(uElapse, USER_TIMER_MINIMUM), USER_TIMER_MAXIMUM);
  auto it = std::find_if(g_timers.begin(), g_timers.end(), [&](const HostTimer &timer) {
    return hWnd != NULL ? timer.hWnd == hWnd && timer.nId == nIDEvent : timer.hWnd == NULL && timer.nId == nIDEvent;
  });
  if (it == g_timers.end()) {
    HostTimer timer;
    timer.hWnd = hWnd;
    timer.nId = hWnd != NULL ? nIDEvent : ++g_nNextThreadTimerId;
    g_timers.push_back(timer);
    it = g_timers.end() - 1;
  }
  it->nElapse = nElapse;
  it->pfnTimer = lpTimerFunc;
  it->nDueMs = g_nClockMs + nElapse;
  return hWnd != NULL ? (nIDEvent != 0 ? nIDEvent : 1) : it->nId;
}

BOOL WINAPI HostKillTimer(HWND hWnd, UINT_PTR uIDEvent) {
  const auto it = std::find_if(g_timers.begin(), g_timers.end(),
                               [&](const HostTimer &timer) { return timer.hWnd == hWnd && timer.nId == uIDEvent; });
  if (it == g_timers.end()) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  g_timers.erase(it);
  return TRUE;
}

// Takes the timers due at the present time: each fires once and falls due
// again one period from now.
void FireDueTimers() {
  std::vector<HostTimer> due;
  for (HostTimer &timer : g_timers) {
    if (timer.nDueMs <= g_nClockMs) {
      due.push_back(timer);
      timer.nDueMs = g_nClockMs + timer.nElapse;
    }
  }
  g_timers.erase(std::remove_if(g_timers.begin(), g_timers.end(),
                                [](const HostTimer &timer) { return timer.hWnd != NULL && !IsWindow(timer.hWnd); }),
                 g_timers.end());
  for (const HostTimer &timer : due) {
    if (timer.pfnTimer != nullptr) {
      timer.pfnTimer(timer.hWnd, WM_TIMER, timer.nId, static_cast<DWORD>(g_nClockMs));
    } else if (timer.hWnd != NULL && IsWindow(timer.hWnd)) {
      PostMessageA(timer.hWnd, WM_TIMER, timer.nId, 0);
    }
  }
}

}  // namespace

bool ClockFollowsRealTime() { return g_bRealTime; }

int64_t HostClockMs() { return g_bRealTime ? static_cast<int64_t>(GetTickCount()) : g_nClockMs; }

void AttachPluginToClock(HMODULE hModule) {
  if (g_bRealTime || hModule == NULL) return;
  const HMODULE hUser = GetModuleHandleA("user32.dll");
  if (hUser == NULL) return;
  RedirectImport(hModule, reinterpret_cast<const void *>(GetProcAddress(hUser, "SetTimer")),
                 reinterpret_cast<const void *>(&HostSetTimer));
  RedirectImport(hModule, reinterpret_cast<const void *>(GetProcAddress(hUser, "KillTimer")),
                 reinterpret_cast<const void *>(&HostKillTimer));
  RecordTextRectsOf(hModule);
}

void SendMouseButton(DWORD dwEvent, POINT ptScreen) {
  // Message times are the system's tick count; the host's clock is put
  // after the moment it started, never 0 (which asks for the system's).
  static const DWORD s_dwStart = GetTickCount();
  SendMouseButtonAt(dwEvent, ptScreen, g_bRealTime ? 0 : s_dwStart + static_cast<DWORD>(g_nClockMs) + 1);
}

}  // namespace varnel

void PlatSetClockRealTime(BOOL bRealTime) { varnel::g_bRealTime = bRealTime != FALSE; }

// On real time the messages are pumped while the time passes.
void PlatAdvanceClock(DWORD milliseconds) {
  if (!varnel::g_bRealTime) {
    varnel::g_nClockMs += milliseconds;
    varnel::FireDueTimers();
    return;
  }
  varnel::PumpMessagesFor(milliseconds);
}

// The system's timers cannot be asked when they fall due.
BOOL PlatGetNextTimerDelay(DWORD *milliseconds) {
  if (varnel::g_bRealTime || varnel::g_timers.empty() || milliseconds == nullptr) return FALSE;
  int64_t nNext = varnel::g_timers.front().nDueMs;
  for (const varnel::HostTimer &timer : varnel::g_timers) nNext = std::min(nNext, timer.nDueMs);
  *milliseconds = static_cast<DWORD>(std::max<int64_t>(0, nNext - varnel::g_nClockMs));
  return TRUE;
}
