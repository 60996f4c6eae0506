// The process's own CPU time and a monotonic wall clock, for the desktop's
// measurement; neither is the platform's clock.
#pragma once

namespace varnel {

struct ProcessTimes {
  double dWallSeconds = 0.0;
  double dUserSeconds = 0.0;
  double dSystemSeconds = 0.0;
};

// Now, with the CPU used by every thread of the process so far.
ProcessTimes ReadProcessTimes();

}  // namespace varnel
