// Host extensions of the platform: calls a terminal or a test uses to drive
// the platform from outside. None of these exists in Win32; everything else
// in these headers behaves as Windows documents it.
#pragma once

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

// ---- windows, clock, input and menus ----

// The platform clock, in milliseconds, that GetTickCount, timers and
// double-click timing read. It starts at 0 and moves only by
// PlatAdvanceClock, unless a host lets it follow real time. Timers that fall
// due produce their WM_TIMER in the message loop as usual.
PLATAPI void PlatAdvanceClock(DWORD milliseconds);
// TRUE: the clock also moves on by the real time that passes (a desktop
// host); GetMessageA then waits for the next timer instead of failing.
PLATAPI void PlatSetClockRealTime(BOOL bRealTime);

// Answers TrackPopupMenu: called with the menu, the flags and the point in
// screen coordinates; returns the chosen command, or 0 for none. With no
// handler every menu is dismissed.
typedef UINT (*PLATMENUHANDLER)(HMENU menu, UINT flags, int x, int y, HWND owner, void *context);
PLATAPI void PlatSetMenuHandler(PLATMENUHANDLER handler, void *context);

// The virtual screen that top-level windows sit on; 1920 x 1080 unless set.
// Sizes below 1 x 1 are refused (FALSE).
PLATAPI BOOL PlatSetScreenSize(int width, int height);

// The cursor that the last SetCursor made current (what the screen shows).
PLATAPI HCURSOR PlatGetCurrentCursor(void);

// Copies pixels (32-bit 0x00RRGGBB, rows top down, `stride` pixels apart)
// into a caller's buffer of at least stride * height pixels.
// PlatReadScreenPixels composes the visible top-level windows and their
// visible children in z-order over a black desktop, at the screen size
// (width and height receive it; pass a NULL buffer to ask for the size).
// PlatReadWindowPixels copies one window's own surface, its children left
// out. Both return FALSE for a bad window or a buffer too small.
PLATAPI BOOL PlatReadScreenPixels(uint32_t *pixels, int stride, int *width, int *height);
PLATAPI BOOL PlatReadWindowPixels(HWND hWnd, uint32_t *pixels, int stride, int *width, int *height);
// Like PlatReadScreenPixels, but composes window hWnd and its visible
// children only, at the window's size (whether or not it is on screen).
PLATAPI BOOL PlatComposeWindowPixels(HWND hWnd, uint32_t *pixels, int stride, int *width, int *height);

// ---- the desktop host's loop (host extension: screen damage) ----
// What a host that shows the screen needs to present only what changed and
// to sleep until something is due.
//
// PlatTakeScreenDamage: the screen rectangles whose composition may have
// changed since the last call (drawing through a DC of a shown window, a
// window shown, hidden, moved, sized, restacked or destroyed), and forgets
// them. The first call, and the first after the screen size changed, gives
// the whole screen. Writes at most `capacity` rectangles (screen
// coordinates, half-open, inside the screen, none empty) and returns how
// many; when there are more, the last one written is the bounding
// rectangle of all the rest. A DC given back counts as drawn on, whatever
// it drew: a host that wants changed pixels compares them.
PLATAPI int PlatTakeScreenDamage(RECT *rects, int capacity);
// Composes the screen rectangle rc as PlatReadScreenPixels does, into a
// buffer of rc's size (rows `stride` pixels apart, stride at least rc's
// width). FALSE when rc is empty or not inside the screen.
PLATAPI BOOL PlatReadScreenRect(const RECT *rc, uint32_t *pixels, int stride);
// Milliseconds on the platform clock until the next timer falls due (0:
// one is due now); FALSE when no timer is set.
PLATAPI BOOL PlatGetNextTimerDelay(DWORD *milliseconds);

// ---- pixels, fonts and libraries ----

// Saves the pixels of the DC's device (a window's surface, the desktop, or
// the bitmap selected into a memory DC; the whole device, whatever the clip)
// as an 8-bit RGB PNG file. FALSE when the DC or the file fails.
PLATAPI BOOL PlatSaveDCPng(HDC hdc, LPCSTR pszPath);
// A new 32-bit bitmap with the pixels of a PNG file (alpha dropped); NULL
// when the file cannot be read. The caller deletes it.
PLATAPI HBITMAP PlatLoadPngBitmap(LPCSTR pszPath);
// The size in pixels of the DC's device.
PLATAPI BOOL PlatGetDCSize(HDC hdc, LPSIZE pSize);
// The colour (0x00BBGGRR) that CreateCompatibleBitmap gives every pixel of
// a new colour bitmap; 0 (black) unless set. Windows leaves a new compatible
// bitmap's content undefined, so a paint must not depend on it: a test that
// paints twice with different colours here proves that it does not.
PLATAPI void PlatSetNewBitmapColor(COLORREF color);
// The DeleteObject calls refused since the library was loaded because the
// pen, brush, font or bitmap was selected into a DC: each is a program that
// deletes an object it has not selected out first, and leaks it.
PLATAPI LONG PlatGetRefusedSelectedDeletes(void);

// ---- modules and resources ----

// Makes the platform library that a Windows name stands for ("msimg32.dll")
// missing, or present again: while missing, LoadLibraryA and
// GetModuleHandleA fail for that name with ERROR_MOD_NOT_FOUND, so that a
// module's fallbacks can be tried. A library already loaded stays loaded.
// FALSE for a name that is no platform library.
PLATAPI BOOL PlatSetLibraryMissing(LPCSTR lpszWindowsName, BOOL bMissing);

// ---- fault injection ----

// The kinds of creation that a test can make fail, one counter each.
typedef enum PLATFAULTKIND {
  PLATFAULT_NEW,
  PLATFAULT_LOCALALLOC,
  PLATFAULT_FONT,
  PLATFAULT_PEN,
  PLATFAULT_BRUSH,
  PLATFAULT_BITMAP,
  PLATFAULT_DC,
  PLATFAULT_TIMER,
  PLATFAULT_WINDOW,
  PLATFAULT_COUNT
} PLATFAULTKIND;

// Makes the nth call (1-based, counted from now) of a kind fail as Windows
// documents that call's failure; with bStayFailed every later call fails
// too, as when memory stays exhausted. nth 0: that kind never fails again.
// Counting restarts for the kind at every call.
PLATAPI void PlatFailNth(PLATFAULTKIND kind, LONG nth, BOOL bStayFailed);
// The calls of a kind counted since the last PlatFailNth for it (or since
// the library was loaded), failed ones included.
PLATAPI LONG PlatFaultCalls(PLATFAULTKIND kind);
// Counts one call of a kind the host itself stands in for and says whether
// it must fail: a host's replacement operator new asks it for each
// allocation it counts as PLATFAULT_NEW. Allocates nothing.
PLATAPI BOOL PlatFaultNow(PLATFAULTKIND kind);

// ---- text, for checking what is drawn ----

// Hooks that let a host record where text lands on the screen: the text
// hook is called by DrawTextA for each call with a rectangle that is not
// DT_CALCRECT, before it draws, with the call's own arguments; the paint
// hook when BeginPaint has given a window its DC (bBegin TRUE) and when
// EndPaint is about to take it back (FALSE), so that a memory DC drawn in
// during a paint can be placed at that window. One pair per process; NULL
// removes a hook.
typedef void (*PLATTEXTHOOK)(void *context, HDC hdc, LPCSTR lpchText, int cchText, const RECT *lprc, UINT format);
typedef void (*PLATPAINTHOOK)(void *context, HWND hWnd, const PAINTSTRUCT *lpPaint, BOOL bBegin);
PLATAPI void PlatSetTextHooks(PLATTEXTHOOK textHook, PLATPAINTHOOK paintHook, void *context);

#ifdef __cplusplus
}
#endif
