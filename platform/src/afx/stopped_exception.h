// What the MFC layer does with an exception that reaches a place where the
// system called it (a window procedure, the creation hook, the stand-in's
// window manager): it stops it there, so that it never unwinds through the
// system's frames, and tells a debugger through OutputDebugStringA.
#pragma once

#include <windows.h>

namespace plat::afx {

// Called from inside a catch block. pszWhere names the place that stopped
// the exception; nMessage is the window message being handled, or
// kNoMessage. The text is built in a fixed buffer: reporting allocates
// nothing, so it works when memory is exhausted.
constexpr UINT kNoMessage = 0xFFFFFFFFu;
void ReportStoppedException(const char *pszWhere, UINT nMessage) noexcept;

// The result a window procedure gives for a message whose handler threw, as
// Windows reads it: WM_NCCREATE FALSE and WM_CREATE -1 make the creation
// fail; anything else 0. A WM_PAINT whose handler threw validates the
// window, or the system would send WM_PAINT again at once, for ever: the
// window keeps what it showed until it is next invalidated.
LRESULT StoppedMessageResult(HWND hWnd, UINT nMessage) noexcept;

}  // namespace plat::afx
