/*
 * Turns a Win32 window handle into an object whose subclasses paint and take the mouse. Create
 * registers the shared window class once, makes the window, ties the object to it through
 * GWLP_USERDATA and then installs WndProc. From then on WndProc finds the object again for each
 * message and passes painting and mouse input to the virtual OnPaint and OnMouse. The static
 * helpers draw with GDI objects that live for one call.
 */
#include "panels/PanelWindow.h"

#include <cstring>

namespace varnel {

namespace {

const char kPanelClass[] = "VarnelPanel";
const char kPanelFace[] = "\xCB\xCE\xCC\xE5";  // 宋体

// The class belongs to the program's own instance: GetClassInfoA with a NULL
// instance looks only among the system's classes on Windows, so asking that
// way never finds it and a second registration fails.
bool RegisterPanelClass() {
  const HINSTANCE hInstance = GetModuleHandleA(NULL);
  WNDCLASSA wc;
  if (GetClassInfoA(hInstance, kPanelClass, &wc)) {
    return true;
  }
  std::memset(&wc, 0, sizeof wc);
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = DefWindowProcA;  // replaced per window in Create
  wc.hInstance = hInstance;
  wc.hCursor = LoadCursorA(NULL, IDC_ARROW);
  wc.lpszClassName = kPanelClass;
  return RegisterClassA(&wc) != 0;
}

}  // namespace

PanelWindow::~PanelWindow() {
  if (m_hWnd != NULL) {
    // Unlinked first, because the subclass part is already gone here: messages sent during
    // DestroyWindow then go to DefWindowProcA and not to a pure virtual OnPaint or OnMouse.
    SetWindowLongPtrA(m_hWnd, GWLP_USERDATA, 0);
    DestroyWindow(m_hWnd);
  }
}

bool PanelWindow::Create(const RECT &rc) {
  if (!RegisterPanelClass()) {
    return false;
  }
  m_hWnd = CreateWindowExA(WS_EX_TOPMOST, kPanelClass, "", WS_POPUP, rc.left, rc.top, rc.right - rc.left,
                           rc.bottom - rc.top, NULL, NULL, GetModuleHandleA(NULL), NULL);
  if (m_hWnd == NULL) {
    return false;
  }
  // The object pointer goes in before the procedure that reads it. Messages sent during
  // CreateWindowExA have already gone to DefWindowProcA.
  SetWindowLongPtrA(m_hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&PanelWindow::WndProc));
  SetWindowPos(m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  ShowWindow(m_hWnd, SW_SHOW);
  InvalidateRect(m_hWnd, NULL, TRUE);
  return true;
}

LRESULT CALLBACK PanelWindow::WndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  PanelWindow *pThis = reinterpret_cast<PanelWindow *>(GetWindowLongPtrA(hWnd, GWLP_USERDATA));
  if (pThis == nullptr) {
    return DefWindowProcA(hWnd, message, wParam, lParam);
  }
  switch (message) {
    // Claims the background as erased, so nothing flashes before OnPaint, which must therefore
    // cover the whole client area.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC hdc = BeginPaint(hWnd, &ps);
      RECT rc;
      GetClientRect(hWnd, &rc);
      pThis->OnPaint(hdc, rc);
      EndPaint(hWnd, &ps);
      return 0;
    }
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP: {
      // LOWORD and HIWORD are unsigned. With the mouse captured a point can lie left of or above
      // the window, and the cast turns 0xFFFB back into -5.
      const POINT pt = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      pThis->OnMouse(message, pt);
      return 0;
    }
    // The handle is dead after this message; clearing it makes IsClosed true and keeps the
    // destructor from destroying it again.
    case WM_NCDESTROY: pThis->m_hWnd = NULL; break;
    default: break;
  }
  return DefWindowProcA(hWnd, message, wParam, lParam);
}

void PanelWindow::Fill(HDC hdc, const RECT &rc, COLORREF clr) {
  HBRUSH hbr = CreateSolidBrush(clr);
  FillRect(hdc, &rc, hbr);
  DeleteObject(hbr);
}

void PanelWindow::Frame(HDC hdc, const RECT &rc, COLORREF clr) {
  HBRUSH hbr = CreateSolidBrush(clr);
  FrameRect(hdc, &rc, hbr);
  DeleteObject(hbr);
}

void PanelWindow::Text(HDC hdc, const RECT &rc, const std::string &strText, COLORREF clr, UINT nFormat) {
  HFONT hFont =
      CreateFontA(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, FF_SWISS, kPanelFace);
  HGDIOBJ hOld = SelectObject(hdc, hFont);
  SetBkMode(hdc, TRANSPARENT);
  SetTextColor(hdc, clr);
  RECT rcText = rc;
  DrawTextA(hdc, strText.c_str(), static_cast<int>(strText.size()), &rcText, nFormat | DT_SINGLELINE | DT_NOPREFIX);
  // The font must leave the device context before it is deleted.
  SelectObject(hdc, hOld);
  DeleteObject(hFont);
}

}  // namespace varnel
