// Counters of PlatFailNth. One thread runs the platform, as on the
// terminal's user-interface thread; the counters are still atomic so that
// an allocation counted from another thread (a test runner's) is no race.
#include <windows.h>

#include <atomic>

#include "internal/fault_injection.h"

namespace {

struct FaultCounter {
  std::atomic<LONG> nCalls{0};
  std::atomic<LONG> nFailAt{0};
  std::atomic<bool> bStay{false};
};

FaultCounter g_counters[PLATFAULT_COUNT];

bool KnownKind(PLATFAULTKIND kind) { return kind >= 0 && kind < PLATFAULT_COUNT; }

}  // namespace

void PlatFailNth(PLATFAULTKIND kind, LONG nth, BOOL bStayFailed) {
  if (!KnownKind(kind)) return;
  FaultCounter &counter = g_counters[kind];
  counter.nFailAt = nth < 0 ? 0 : nth;
  counter.bStay = bStayFailed != FALSE;
  counter.nCalls = 0;
}

LONG PlatFaultCalls(PLATFAULTKIND kind) { return KnownKind(kind) ? g_counters[kind].nCalls.load() : 0; }

BOOL PlatFaultNow(PLATFAULTKIND kind) { return plat::FaultNow(kind) ? TRUE : FALSE; }

namespace plat {

bool FaultNow(PLATFAULTKIND kind) {
  if (!KnownKind(kind)) return false;
  FaultCounter &counter = g_counters[kind];
  const LONG nCall = ++counter.nCalls;
  const LONG nFailAt = counter.nFailAt;
  if (nFailAt == 0) return false;
  return counter.bStay ? nCall >= nFailAt : nCall == nFailAt;
}

}  // namespace plat
