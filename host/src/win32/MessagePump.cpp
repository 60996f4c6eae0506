/*
 * Serves the calling thread's message queue until the given tick-count time has passed.
 */
#include "MessagePump.h"

#include "util/CallMarker.h"

namespace varnel {

void PumpMessagesFor(DWORD milliseconds) {
  const DWORD dwStart = GetTickCount();
  for (;;) {
    MSG msg;
    while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMarked(msg);
    }
    // Unsigned subtraction survives the tick count's wrap: 0x10 - 0xFFFFFFF0 gives 32.
    const DWORD dwElapsed = GetTickCount() - dwStart;
    if (dwElapsed >= milliseconds) return;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds - dwElapsed, QS_ALLINPUT);
  }
}

}  // namespace varnel
