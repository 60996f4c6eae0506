// The virtual screen and the system metrics that windows and input use.
#include <plathost.h>

#include "user/internals.h"

namespace {
int g_screenWidth = 1920;
int g_screenHeight = 1080;
}  // namespace

namespace plat {
int ScreenWidth() { return g_screenWidth; }
int ScreenHeight() { return g_screenHeight; }
}  // namespace plat

BOOL PlatSetScreenSize(int width, int height) {
  if (width < 1 || height < 1 || width > 32767 || height > 32767) return FALSE;
  g_screenWidth = width;
  g_screenHeight = height;
  return TRUE;
}

// Windows' standard values; frames and scroll bars are those of the
// classic look.
int WINAPI GetSystemMetrics(int nIndex) {
  switch (nIndex) {
    case SM_CXSCREEN: return g_screenWidth;
    case SM_CYSCREEN: return g_screenHeight;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL: return 17;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return 32;
    case SM_MOUSEPRESENT: return 1;
    case SM_SWAPBUTTON: return 0;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return 4;
    case SM_CMOUSEBUTTONS: return 3;
    case SM_CXDRAG:
    case SM_CYDRAG: return 4;
    default: return 0;
  }
}
