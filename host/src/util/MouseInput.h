// Mouse buttons injected at a stated place on the screen.
//
// A button event without a place lands wherever the system's cursor is
// when the input is processed. Under Wine on X11 the cursor is also moved
// by the display server's pointer motions, which another process (the
// virtual desktop's) forwards when it gets to them: a motion of an earlier
// SetCursorPos can arrive late and put the cursor back between the move
// and the button, or between the two clicks of a double-click. There the
// button states its place in the same input (MOUSEEVENTF_MOVE |
// MOUSEEVENTF_ABSOLUTE), which no late motion can come between. The
// stand-in's cursor moves only by this process's calls.
#pragma once

#include <windows.h>

namespace varnel {

// The normalised absolute coordinate (0 to 65535 across nExtent pixels) of
// the centre of pixel nPixel (clamped to the extent), which maps back to
// that pixel whether the system scales by 65536 or by 65535.
LONG NormalisedMouseCoordinate(int nPixel, int nExtent);

// Presses or releases dwButtons (MOUSEEVENTF_LEFTDOWN, ...) at ptScreen on
// the primary screen, stamped dwTime (0: the system's tick count). The
// cursor is moved there first where it is elsewhere (a WM_MOUSEMOVE);
// where it is there already the button comes without a move.
void SendMouseButtonAt(DWORD dwButtons, POINT ptScreen, DWORD dwTime);

}  // namespace varnel
