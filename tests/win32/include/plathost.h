// The host extensions the end-to-end tests use, made of plain Win32 for the
// tests' Windows build. They are not the stand-in's: time is real (the
// clock "advances" by pumping messages while it passes), a popup menu is
// answered from a hook on the owner's WM_INITMENUPOPUP, pixels are read back
// through a window DC, and PNG files are read and written with GDI+.
#pragma once

#include <windows.h>

#include <stdint.h>

void PlatAdvanceClock(DWORD milliseconds);

typedef UINT (*PLATMENUHANDLER)(HMENU menu, UINT flags, int x, int y, HWND owner, void *context);
void PlatSetMenuHandler(PLATMENUHANDLER handler, void *context);

// 32-bit 0x00RRGGBB pixels of hWnd and its visible children, rows top down;
// a NULL buffer asks for the size.
BOOL PlatComposeWindowPixels(HWND hWnd, uint32_t *pixels, int stride, int *width, int *height);

BOOL PlatGetDCSize(HDC hdc, LPSIZE pSize);
// The bitmap selected into a memory DC as an RGB PNG file; FALSE when the
// DC or the file fails.
BOOL PlatSaveDCPng(HDC hdc, LPCSTR pszPath);
// A new 32-bit bitmap with a PNG file's pixels (alpha dropped), or NULL.
HBITMAP PlatLoadPngBitmap(LPCSTR pszPath);

// Fault injection, of the same shape as the stand-in's. Only PLATFAULT_NEW
// is made here: the allocations of the DLL named to CountAllocationsOf
// (support/FailingOperatorNew.h), counted at its imports of the C
// runtime's malloc, calloc and realloc, which its operator new and its
// runtime use.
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
void PlatFailNth(PLATFAULTKIND kind, LONG nth, BOOL bStayFailed);
LONG PlatFaultCalls(PLATFAULTKIND kind);
BOOL PlatFaultNow(PLATFAULTKIND kind);
