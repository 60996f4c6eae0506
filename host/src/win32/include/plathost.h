// The host extensions that the terminal's shared code calls, for varnel.exe
// on a real Win32 (host/src/win32/HostExtensions.cpp). They take the names
// and contracts of the stand-in's host extensions, made of plain Win32:
//
// - the clock is the terminal's (util/HostClock.h): for snapshots and
//   scenarios a clock of the host's own that moves only by PlatAdvanceClock,
//   with the plug-in's timers on it; once PlatSetClockRealTime(TRUE), real
//   time and the system's timers;
// - a popup menu is answered from a hook on its owner's WM_INITMENUPOPUP;
//   on real time no handler is installed, so Windows shows and tracks it;
// - the screen is the process's visible top-level windows over black, read
//   back through their window DCs; it is no larger than the display.
#pragma once

#include <windows.h>

#include <stdint.h>

void PlatAdvanceClock(DWORD milliseconds);
void PlatSetClockRealTime(BOOL bRealTime);
BOOL PlatGetNextTimerDelay(DWORD *milliseconds);

typedef UINT (*PLATMENUHANDLER)(HMENU menu, UINT flags, int x, int y, HWND owner, void *context);
void PlatSetMenuHandler(PLATMENUHANDLER handler, void *context);

BOOL PlatSetScreenSize(int width, int height);
HCURSOR PlatGetCurrentCursor(void);
BOOL PlatReadScreenPixels(uint32_t *pixels, int stride, int *width, int *height);
// There is no damage to be had from Windows: every call gives the whole
// screen.
int PlatTakeScreenDamage(RECT *rects, int capacity);
BOOL PlatReadScreenRect(const RECT *rc, uint32_t *pixels, int stride);
