// The stand-in's cursor moves only by this process's calls: put it at the
// place when it is elsewhere, then press at it. The stand-in stamps input
// with its own clock.
#include "util/MouseInput.h"

namespace varnel {

void SendMouseButtonAt(DWORD dwButtons, POINT ptScreen, DWORD) {
  POINT ptNow = {0, 0};
  if (!GetCursorPos(&ptNow) || ptNow.x != ptScreen.x || ptNow.y != ptScreen.y) SetCursorPos(ptScreen.x, ptScreen.y);
  mouse_event(dwButtons, 0, 0, 0, 0);
}

}  // namespace varnel
