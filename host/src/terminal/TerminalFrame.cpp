/*
 * Registers a window class, makes a popup window of it and paints that window grey with the status
 * line drawn over the bottom. RegisterFrameClass has to succeed before Create, which finds the
 * class by name. Create passes the object's address to FrameProc, which keeps it in the window's
 * user data and turns WM_PAINT into Paint. The object must therefore outlive its window.
 */
#include "terminal/TerminalFrame.h"

#include <cstring>

namespace varnel {

namespace {

const char kFrameClass[] = "VarnelFrame";
const COLORREF kFrameColour = RGB(48, 48, 48);

}  // namespace

// The class belongs to the program's own instance: GetClassInfoA with a
// NULL instance looks only among the system's classes on Windows.
bool TerminalFrame::RegisterFrameClass(std::string &strError) {
  const HINSTANCE hInstance = GetModuleHandleA(NULL);
  WNDCLASSA wc;
  // Registering the same name twice would fail, so a class that is already there counts as
  // success.
  if (GetClassInfoA(hInstance, kFrameClass, &wc)) {
    return true;
  }
  std::memset(&wc, 0, sizeof wc);
  wc.lpfnWndProc = &TerminalFrame::FrameProc;
  wc.hInstance = hInstance;
  wc.hCursor = LoadCursorA(NULL, IDC_ARROW);
  wc.lpszClassName = kFrameClass;
  if (!RegisterClassA(&wc)) {
    strError = "cannot register the frame's window class";
    return false;
  }
  return true;
}

bool TerminalFrame::Create(int nWidth, int nHeight, std::string &strError) {
  m_hWnd = CreateWindowExA(0, kFrameClass, "varnel", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, nWidth, nHeight,
                           NULL, NULL, GetModuleHandleA(NULL), this);
  if (m_hWnd == NULL) {
    strError = "cannot create the frame window";
    return false;
  }
  return true;
}

void TerminalFrame::Destroy() {
  // m_hWnd is not cleared here: DestroyWindow sends WM_NCDESTROY before it returns, and FrameProc
  // then sets the handle to NULL, so a second Destroy does nothing.
  if (m_hWnd != NULL) {
    DestroyWindow(m_hWnd);
  }
}

void TerminalFrame::Move(int nWidth, int nHeight) { MoveWindow(m_hWnd, 0, 0, nWidth, nHeight, TRUE); }

void TerminalFrame::InvalidateStatus() {
  if (m_hWnd == NULL) {
    return;
  }
  RECT rc;
  GetClientRect(m_hWnd, &rc);
  rc.top = rc.bottom - kStatusHeight;
  InvalidateRect(m_hWnd, &rc, TRUE);
}

void TerminalFrame::Paint(HDC hdc) {
  RECT rc;
  GetClientRect(m_hWnd, &rc);
  HBRUSH hbr = CreateSolidBrush(kFrameColour);
  FillRect(hdc, &rc, hbr);
  DeleteObject(hbr);
  rc.top = rc.bottom - kStatusHeight;
  rc.left += 6;
  m_status.Draw(hdc, rc);
}

LRESULT CALLBACK TerminalFrame::FrameProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Messages that come before WM_NCCREATE, such as WM_GETMINMAXINFO, find a null pThis and fall
  // through to DefWindowProcA.
  if (message == WM_NCCREATE) {
    const CREATESTRUCTA *pCreate = reinterpret_cast<const CREATESTRUCTA *>(lParam);
    SetWindowLongPtrA(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(pCreate->lpCreateParams));
  }
  TerminalFrame *pThis = reinterpret_cast<TerminalFrame *>(GetWindowLongPtrA(hWnd, GWLP_USERDATA));
  if (message == WM_PAINT && pThis != nullptr) {
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hWnd, &ps);
    pThis->Paint(hdc);
    EndPaint(hWnd, &ps);
    return 0;
  }
  if (message == WM_ERASEBKGND) {
    return 1;  // WM_PAINT fills everything
  }
  if (message == WM_NCDESTROY && pThis != nullptr) {
    pThis->m_hWnd = NULL;
  }
  return DefWindowProcA(hWnd, message, wParam, lParam);
}

}  // namespace varnel
