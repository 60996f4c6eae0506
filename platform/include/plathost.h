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

#ifdef __cplusplus
}
#endif
