/*
 * Hands time reading and mouse input straight to the platform's functions.
 */
#include "terminal/HostClock.h"

namespace varnel {

int64_t HostClockMs() { return GetTickCount(); }

void AttachPluginToClock(HMODULE) {}

void SendMouseButton(DWORD dwEvent) { mouse_event(dwEvent, 0, 0, 0, 0); }

}  // namespace varnel
