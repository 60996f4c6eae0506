/*
 * Forwards each host call to one other function; attaching a plug-in just hands it to the
 * text-rectangle recorder.
 */
#include "util/HostClock.h"

#include "util/MouseInput.h"
#include "util/TextRectRecorder.h"

namespace varnel {

int64_t HostClockMs() { return GetTickCount(); }

void AttachPluginToClock(HMODULE hModule) { RecordTextRectsOf(hModule); }

void SendMouseButton(DWORD dwEvent, POINT ptScreen) { SendMouseButtonAt(dwEvent, ptScreen, 0); }

}  // namespace varnel
