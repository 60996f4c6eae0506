// Menus and the screen for the terminal on a real Win32 (see plathost.h).
#include <plathost.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "MenuHook.h"
#include "PixelBitmap.h"
#include "RealTime.h"

namespace {

int g_nScreenWidth = 1920;
int g_nScreenHeight = 1080;

// The process's visible top-level windows, bottom of the z-order first.
std::vector<HWND> OwnWindowsBottomUp() {
  std::vector<HWND> windows;
  const DWORD dwProcess = GetCurrentProcessId();
  for (HWND hWnd = GetTopWindow(NULL); hWnd != NULL; hWnd = GetWindow(hWnd, GW_HWNDNEXT)) {
    DWORD dwOwner = 0;
    GetWindowThreadProcessId(hWnd, &dwOwner);
    if (dwOwner == dwProcess && IsWindowVisible(hWnd)) windows.push_back(hWnd);
  }
  std::reverse(windows.begin(), windows.end());
  return windows;
}

// Copies one window, its children included, through its window DC into the
// screen bitmap selected into hdcScreen.
void DrawWindowOnScreen(HWND hWnd, HDC hdcScreen) {
  RECT rc;
  if (!GetWindowRect(hWnd, &rc)) return;
  RedrawWindow(hWnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  HDC hdcWindow = GetWindowDC(hWnd);
  if (hdcWindow == NULL) return;
  BitBlt(hdcScreen, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, hdcWindow, 0, 0, SRCCOPY);
  ReleaseDC(hWnd, hdcWindow);
}

}  // namespace

// Menus are answered from a hook (MenuHook.h). On real time the menu is the user's: Windows shows and tracks it.
void PlatSetMenuHandler(PLATMENUHANDLER handler, void *context) {
  varnel::SetMenuHook(varnel::ClockFollowsRealTime() ? nullptr : handler, context);
}

// The terminal's windows are real: what lies beyond the display is never
// drawn and cannot be read back, so a screen larger than the display is
// refused.
BOOL PlatSetScreenSize(int width, int height) {
  if (width < 1 || height < 1 || width > GetSystemMetrics(SM_CXSCREEN) || height > GetSystemMetrics(SM_CYSCREEN)) {
    return FALSE;
  }
  g_nScreenWidth = width;
  g_nScreenHeight = height;
  return TRUE;
}

HCURSOR PlatGetCurrentCursor(void) { return GetCursor(); }

BOOL PlatReadScreenPixels(uint32_t *pixels, int stride, int *width, int *height) {
  const int w = g_nScreenWidth, h = g_nScreenHeight;
  if (width) *width = w;
  if (height) *height = h;
  if (pixels == nullptr) return TRUE;
  if (stride < w) return FALSE;
  varnel::PixelBitmap screen(w, h);
  if (!screen.IsValid()) return FALSE;
  for (HWND hWnd : OwnWindowsBottomUp()) DrawWindowOnScreen(hWnd, screen.Dc());
  screen.CopyTo(pixels, stride);
  return TRUE;
}

int PlatTakeScreenDamage(RECT *rects, int capacity) {
  if (rects == nullptr || capacity < 1) return 0;
  rects[0] = RECT{0, 0, g_nScreenWidth, g_nScreenHeight};
  return 1;
}

BOOL PlatReadScreenRect(const RECT *rc, uint32_t *pixels, int stride) {
  if (rc == nullptr || pixels == nullptr || rc->left < 0 || rc->top < 0 || rc->right > g_nScreenWidth ||
      rc->bottom > g_nScreenHeight || rc->left >= rc->right || rc->top >= rc->bottom || stride < rc->right - rc->left) {
    return FALSE;
  }
  std::vector<uint32_t> screen(static_cast<size_t>(g_nScreenWidth) * g_nScreenHeight);
  if (!PlatReadScreenPixels(screen.data(), g_nScreenWidth, nullptr, nullptr)) return FALSE;
  for (int y = rc->top; y < rc->bottom; ++y) {
    std::memcpy(pixels + static_cast<size_t>(y - rc->top) * stride,
                screen.data() + static_cast<size_t>(y) * g_nScreenWidth + rc->left,
                sizeof(uint32_t) * static_cast<size_t>(rc->right - rc->left));
  }
  return TRUE;
}
