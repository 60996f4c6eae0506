/*
 * Takes one reading of the process's wall, user and system time in seconds.
 */
#include "util/ProcessTimes.h"

#include <sys/resource.h>

#include <chrono>

namespace varnel {

namespace {

double Seconds(const timeval &tv) { return static_cast<double>(tv.tv_sec) + static_cast<double>(tv.tv_usec) / 1e6; }

}  // namespace

ProcessTimes ReadProcessTimes() {
  ProcessTimes times;
  // The steady clock's starting point is arbitrary, so only the difference between two readings
  // has a meaning.
  times.dWallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  rusage usage = {};
  if (getrusage(RUSAGE_SELF, &usage) == 0) {
    times.dUserSeconds = Seconds(usage.ru_utime);
    times.dSystemSeconds = Seconds(usage.ru_stime);
  }
  return times;
}

}  // namespace varnel
