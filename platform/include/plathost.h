// Host extensions of the platform: calls a terminal or a test uses to drive
// the platform from outside. None of these exists in Win32; everything else
// in these headers behaves as Windows documents it.
#pragma once

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

// ---- windows, clock, input and menus ----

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

// ---- modules and resources ----

// Makes the platform library that a Windows name stands for ("msimg32.dll")
// missing, or present again: while missing, LoadLibraryA and
// GetModuleHandleA fail for that name with ERROR_MOD_NOT_FOUND, so that a
// module's fallbacks can be tried. A library already loaded stays loaded.
// FALSE for a name that is no platform library.
PLATAPI BOOL PlatSetLibraryMissing(LPCSTR lpszWindowsName, BOOL bMissing);

#ifdef __cplusplus
}
#endif
