// One mouse input that carries its own place on the screen.
//
// A button event without MOUSEEVENTF_MOVE lands wherever the system's
// cursor is when the input is processed, and on a desktop that a display
// server drives (Wine on X11) a pointer motion of an earlier SetCursorPos
// can arrive late and put the cursor back between the move and the
// button. Stating the place in the same input (MOUSEEVENTF_MOVE |
// MOUSEEVENTF_ABSOLUTE) makes the button land where it was meant to.
#pragma once

#include <windows.h>

namespace varnel {

// The normalised absolute coordinate (0 to 65535 across nExtent pixels) of
// the centre of pixel nPixel, which maps back to that pixel whether the
// system scales by 65535 or by 65536.
LONG NormalisedMouseCoordinate(int nPixel, int nExtent);

// A mouse input of dwButtons (MOUSEEVENTF_LEFTDOWN, ...) at ptScreen on the
// primary screen, stamped dwTime (0 for the system's tick count).
INPUT MouseInputAt(DWORD dwButtons, POINT ptScreen, DWORD dwTime);

}  // namespace varnel
