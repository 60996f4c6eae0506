// The place rides in the button's own input: Windows moves the cursor
// there (a WM_MOUSEMOVE only where it was elsewhere) and then presses.
#include "util/MouseInput.h"

namespace varnel {

void SendMouseButtonAt(DWORD dwButtons, POINT ptScreen, DWORD dwTime) {
  INPUT input = {};
  input.type = INPUT_MOUSE;
  input.mi.dx = NormalisedMouseCoordinate(ptScreen.x, GetSystemMetrics(SM_CXSCREEN));
  input.mi.dy = NormalisedMouseCoordinate(ptScreen.y, GetSystemMetrics(SM_CYSCREEN));
  input.mi.dwFlags = dwButtons | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  input.mi.time = dwTime;
  SendInput(1, &input, sizeof input);
}

}  // namespace varnel
