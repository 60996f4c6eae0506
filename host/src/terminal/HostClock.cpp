#include "terminal/HostClock.h"

namespace varnel {

int64_t HostClockMs() { return GetTickCount(); }

void AttachPluginToClock(HMODULE) {}

} // namespace varnel
