// The platform clock: milliseconds from 0, moved on by hand, or by real
// time as well when a host asks for it.
#include <time.h>

#include <plathost.h>

#include "user/internals.h"

namespace {

ULONGLONG g_now = 0;
bool g_realTime = false;
ULONGLONG g_lastReal = 0;

ULONGLONG RealMilliseconds() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<ULONGLONG>(ts.tv_sec) * 1000u + static_cast<ULONGLONG>(ts.tv_nsec) / 1000000u;
}

}  // namespace

namespace plat {

ULONGLONG ClockNow() {
  if (g_realTime) {
    const ULONGLONG real = RealMilliseconds();
    if (real > g_lastReal) g_now += real - g_lastReal;
    g_lastReal = real;
  }
  return g_now;
}

bool ClockIsRealTime() { return g_realTime; }

}  // namespace plat

void PlatAdvanceClock(DWORD milliseconds) {
  plat::ClockNow();
  g_now += milliseconds;
}

void PlatSetClockRealTime(BOOL bRealTime) {
  plat::ClockNow();
  g_realTime = bRealTime != FALSE;
  g_lastReal = RealMilliseconds();
}

// Wraps after 49.7 days, as on Windows.
DWORD WINAPI GetTickCount(void) { return static_cast<DWORD>(plat::ClockNow()); }

VOID WINAPI Sleep(DWORD dwMilliseconds) {
  if (!g_realTime) {
    PlatAdvanceClock(dwMilliseconds);
    return;
  }
  timespec ts = {static_cast<time_t>(dwMilliseconds / 1000), static_cast<long>((dwMilliseconds % 1000) * 1000000L)};
  while (nanosleep(&ts, &ts) != 0) {
  }
}
