#include <plathost.h>

#include "win32/PixelBitmap.h"

#include <vector>

namespace {

PLATMENUHANDLER g_pfnMenu = nullptr;
void *g_pMenuContext = nullptr;
HHOOK g_hMenuHook = nullptr;
UINT g_nChosen = 0;  // posted to the owner once the menu loop has ended

// TrackPopupMenu sends the owner WM_INITMENUPOPUP before the menu shows:
// the handler picks a command (or none), the menu is ended, and a chosen
// command is posted to the owner as the menu loop ends, so it arrives after
// TrackPopupMenu returns, as a click's would.
// Flags and position are not known here: 0 and the cursor's position.
LRESULT CALLBACK MenuHook(int nCode, WPARAM wParam, LPARAM lParam) {
  if (nCode == HC_ACTION) {
    const CWPSTRUCT *msg = reinterpret_cast<const CWPSTRUCT *>(lParam);
    if (msg->message == WM_INITMENUPOPUP && HIWORD(msg->lParam) == 0 && g_pfnMenu != nullptr) {
      POINT pt = {0, 0};
      GetCursorPos(&pt);
      const UINT nCommand = g_pfnMenu(reinterpret_cast<HMENU>(msg->wParam), 0, pt.x, pt.y, msg->hwnd, g_pMenuContext);
      g_nChosen = nCommand;
      EndMenu();
    } else if (msg->message == WM_EXITMENULOOP && g_nChosen != 0) {
      PostMessageA(msg->hwnd, WM_COMMAND, g_nChosen, 0);
      g_nChosen = 0;
    }
  }
  return CallNextHookEx(g_hMenuHook, nCode, wParam, lParam);
}

}  // namespace

void PlatAdvanceClock(DWORD milliseconds) {
  const DWORD start = GetTickCount();
  for (;;) {
    MSG msg;
    while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    const DWORD elapsed = GetTickCount() - start;
    if (elapsed >= milliseconds) return;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds - elapsed, QS_ALLINPUT);
  }
}

void PlatSetMenuHandler(PLATMENUHANDLER handler, void *context) {
  g_pfnMenu = handler;
  g_pMenuContext = context;
  if (handler != nullptr && g_hMenuHook == nullptr)
    g_hMenuHook = SetWindowsHookExA(WH_CALLWNDPROC, &MenuHook, nullptr, GetCurrentThreadId());
  if (handler == nullptr && g_hMenuHook != nullptr) {
    UnhookWindowsHookEx(g_hMenuHook);
    g_hMenuHook = nullptr;
  }
}

BOOL PlatComposeWindowPixels(HWND hWnd, uint32_t *pixels, int stride, int *width, int *height) {
  RECT rc;
  if (!IsWindow(hWnd) || !GetWindowRect(hWnd, &rc)) return FALSE;
  const int w = rc.right - rc.left, h = rc.bottom - rc.top;
  if (width) *width = w;
  if (height) *height = h;
  if (pixels == nullptr) return TRUE;
  if (stride < w) return FALSE;
  RedrawWindow(hWnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  varnel::PixelBitmap bitmap(w, h);  // the terminal stand-in's own read-back bitmap
  HDC hdcWindow = GetWindowDC(hWnd);
  const BOOL ok = bitmap.IsValid() && BitBlt(bitmap.Dc(), 0, 0, w, h, hdcWindow, 0, 0, SRCCOPY);
  ReleaseDC(hWnd, hdcWindow);
  if (ok) bitmap.CopyTo(pixels, stride);
  return ok;
}

BOOL PlatGetDCSize(HDC hdc, LPSIZE pSize) {
  if (pSize == nullptr) return FALSE;
  HGDIOBJ hbm = GetCurrentObject(hdc, OBJ_BITMAP);
  BITMAP bm;
  if (hbm == nullptr || GetObjectA(hbm, sizeof bm, &bm) == 0) return FALSE;
  pSize->cx = bm.bmWidth;
  pSize->cy = bm.bmHeight;
  return TRUE;
}
