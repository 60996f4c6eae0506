#include <plathost.h>

#include "win32/MenuHook.h"
#include "win32/MessagePump.h"
#include "win32/PixelBitmap.h"

#include <vector>

// Time is real: the clock "advances" by pumping messages while it passes.
void PlatAdvanceClock(DWORD milliseconds) { varnel::PumpMessagesFor(milliseconds); }

// Menus are answered from a hook on the owner's WM_INITMENUPOPUP.
void PlatSetMenuHandler(PLATMENUHANDLER handler, void *context) { varnel::SetMenuHook(handler, context); }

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
