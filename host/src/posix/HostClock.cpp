#include "util/HostClock.h"

#include "util/TextRectRecorder.h"

namespace varnel {

int64_t HostClockMs() { return GetTickCount(); }

void AttachPluginToClock(HMODULE hModule) { RecordTextRectsOf(hModule); }

void SendMouseButton(DWORD dwEvent) { mouse_event(dwEvent, 0, 0, 0, 0); }

}  // namespace varnel
