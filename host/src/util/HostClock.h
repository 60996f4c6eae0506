// The clock the terminal's market and order book run on, and the one the
// plug-in's timers fall due on.
//
// On the stand-in both are the platform clock (GetTickCount), which moves
// only when the terminal advances it, unless a desktop run lets it follow
// real time. On Windows the system's clock cannot be moved: there the host
// keeps a clock of its own for snapshots and scenarios and runs the
// plug-in's timers on it (its SetTimer and KillTimer are the host's), so a
// scenario's "advance 2999" stops one millisecond short of a 3000 ms timer
// on both systems; a desktop run follows real time with the system's timers.
#pragma once

#include <windows.h>

#include <cstdint>

namespace varnel {

// Milliseconds on the terminal's clock.
int64_t HostClockMs();

// A plug-in just loaded runs its timers on the terminal's clock (nothing to
// do where the platform's clock is that clock already); its text is
// recorded when asked for (util/TextRectRecorder.h).
void AttachPluginToClock(HMODULE hModule);

// Presses or releases a mouse button (MOUSEEVENTF_LEFTDOWN, ...) at
// ptScreen, the place the pointer was last moved to, in the same input
// (util/MouseInput.h), stamped with the terminal's clock: a double-click
// is two clicks within the double-click time on that clock.
void SendMouseButton(DWORD dwEvent, POINT ptScreen);

}  // namespace varnel
