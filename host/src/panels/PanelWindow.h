// A top-level window of the terminal's own (a panel or a popup menu),
// painted with GDI and fed by the platform's mouse routing. Subclasses
// paint their client area and take the mouse messages; a panel that wants
// to go calls Close, and its owner deletes it later, outside its messages.
#pragma once

#include <windows.h>

#include <string>

namespace varnel {

class PanelWindow {
 public:
  PanelWindow() = default;
  virtual ~PanelWindow();
  PanelWindow(const PanelWindow &) = delete;
  PanelWindow &operator=(const PanelWindow &) = delete;

  // Creates the window at rc (screen coordinates), visible, above the
  // others.
  bool Create(const RECT &rc);
  HWND Handle() const { return m_hWnd; }
  void Close() { m_bClosed = true; }
  bool IsClosed() const { return m_bClosed || m_hWnd == NULL; }
  void Repaint() { InvalidateRect(m_hWnd, NULL, FALSE); }
  // Puts the window above the terminal's other windows.
  void BringToFront() { SetWindowPos(m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

 protected:
  virtual void OnPaint(HDC hdc, const RECT &rcClient) = 0;
  // WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_RBUTTONDOWN, ... at a client point.
  virtual void OnMouse(UINT message, POINT pt) = 0;

  // Drawing helpers; texts are GBK, drawn in a 12-pixel 宋体.
  static void Fill(HDC hdc, const RECT &rc, COLORREF clr);
  static void Frame(HDC hdc, const RECT &rc, COLORREF clr);
  static void Text(HDC hdc, const RECT &rc, const std::string &strText, COLORREF clr, UINT nFormat);

 private:
  static LRESULT CALLBACK WndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

  HWND m_hWnd = NULL;
  bool m_bClosed = false;
};

}  // namespace varnel
