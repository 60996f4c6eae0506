/*
 * Samples a steady wall clock and this process's accumulated user and kernel CPU time, all in
 * seconds; the wall value has an arbitrary origin, so only differences between samples mean
 * anything.
 */
#include "util/ProcessTimes.h"

#include <windows.h>

#include <chrono>

namespace varnel {

namespace {

// A FILETIME span (100 ns units) in seconds.
double Seconds(const FILETIME &ft) {
  // High word 1 and low word 0 give 4294967296 units, about 429.5 seconds.
  const ULONGLONG n = (static_cast<ULONGLONG>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
  return static_cast<double>(n) / 1e7;
}

}  // namespace

ProcessTimes ReadProcessTimes() {
  ProcessTimes times;
  times.dWallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  FILETIME ftCreation, ftExit, ftKernel, ftUser;
  if (GetProcessTimes(GetCurrentProcess(), &ftCreation, &ftExit, &ftKernel, &ftUser)) {
    times.dUserSeconds = Seconds(ftUser);
    times.dSystemSeconds = Seconds(ftKernel);
  }
  return times;
}

}  // namespace varnel
