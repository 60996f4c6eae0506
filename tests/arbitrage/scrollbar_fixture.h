// A scroll bar in a parent window that records the bar's notifications,
// with helpers that paint it, read its own surface and press on it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <afxwin.h>

#include <plathost.h>

#include "draw/DrawKit.h"
#include "scrollbar/MyScrollBar.h"
#include "support/gui_resources.h"

struct ScrollNotification {
  WPARAM wParam;
  LPARAM lParam;
};

class ScrollBarWindow : public ::testing::Test {
 protected:
  // One colour per slot, far apart so that every probe names its slot.
  static constexpr COLORREF kFrame = RGB(200, 0, 0);
  static constexpr COLORREF kTrackFrom = RGB(0, 40, 0);
  static constexpr COLORREF kTrackTo = RGB(0, 80, 0);
  static constexpr COLORREF kFaceFrom = RGB(0, 0, 120);
  static constexpr COLORREF kFaceTo = RGB(0, 0, 160);
  static constexpr COLORREF kEdgeLight = RGB(250, 250, 0);
  static constexpr COLORREF kEdgeDark = RGB(90, 90, 0);
  static constexpr COLORREF kFaceRing = RGB(0, 200, 200);
  static constexpr COLORREF kArrow = RGB(255, 0, 255);
  static constexpr COLORREF kGrip = RGB(240, 160, 80);

  // The parent sits away from the screen's edges so that a dragged pointer
  // can leave the bar on every side.
  static constexpr int kParentX = 100;
  static constexpr int kParentY = 100;

  void SetUp() override {
    static bool bRegistered = false;
    if (!bRegistered) {
      WNDCLASS wc = {};
      wc.lpfnWndProc = &ScrollBarWindow::ParentProc;
      wc.hInstance = AfxGetInstanceHandle();
      wc.lpszClassName = "ScrollBarTestParent";
      ASSERT_NE(::RegisterClass(&wc), 0);
      bRegistered = true;
    }
    s_notifications.clear();
    s_onNotify = nullptr;
    m_hParent = ::CreateWindowEx(0, "ScrollBarTestParent", "", WS_POPUP | WS_VISIBLE, kParentX, kParentY, 400, 400,
                                 NULL, NULL, AfxGetInstanceHandle(), NULL);
    ASSERT_NE(m_hParent, static_cast<HWND>(NULL));
    m_pBar = new CMyScrollBar;
    const CRect rcNone(0, 0, 0, 0);
    ASSERT_TRUE(
        m_pBar->Create(MYSCROLLBAR_CLASSNAME, "", WS_CHILD | WS_VISIBLE, rcNone, CWnd::FromHandle(m_hParent), 16010));
    m_pBar->SetNotify(0, m_hParent, 2137, 0);
    Place(15, 300);
  }

  void TearDown() override {
    delete m_pBar;
    if (m_hParent != NULL) ::DestroyWindow(m_hParent);
    s_onNotify = nullptr;
  }

  void Place(int nWidth, int nHeight) { ::MoveWindow(m_pBar->m_hWnd, 0, 0, nWidth, nHeight, TRUE); }

  // Positions 0 to nEnd - 1 at nPos, painted, as the view sets them.
  void ShowRange(int nEnd, int nPos) {
    m_pBar->SetRange(0, nEnd - 1, TRUE);
    m_pBar->SetPos(nPos, TRUE);
  }

  void UseDistinctColours() {
    m_pBar->m_clrFrame = kFrame;
    m_pBar->m_clrTrackFrom = kTrackFrom;
    m_pBar->m_clrTrackTo = kTrackTo;
    m_pBar->m_clrFaceFrom = kFaceFrom;
    m_pBar->m_clrFaceTo = kFaceTo;
    m_pBar->m_clrEdgeLight = kEdgeLight;
    m_pBar->m_clrEdgeDark = kEdgeDark;
    m_pBar->m_clrFaceRing = kFaceRing;
    m_pBar->m_clrArrow = kArrow;
    m_pBar->m_clrGrip = kGrip;
  }

  // A pixel of the bar's own surface.
  COLORREF Pixel(int x, int y) {
    HDC hdc = ::GetDC(m_pBar->m_hWnd);
    const COLORREF clr = ::GetPixel(hdc, x, y);
    ::ReleaseDC(m_pBar->m_hWnd, hdc);
    return clr;
  }

  void FillBar(COLORREF clr) {
    HDC hdc = ::GetDC(m_pBar->m_hWnd);
    HBRUSH hbr = ::CreateSolidBrush(clr);
    RECT rc;
    ::GetClientRect(m_pBar->m_hWnd, &rc);
    ::FillRect(hdc, &rc, hbr);
    ::DeleteObject(hbr);
    ::ReleaseDC(m_pBar->m_hWnd, hdc);
  }

  // Mouse messages in the bar's client coordinates, as the window system
  // delivers them (negative under capture).
  void PressAt(int x, int y) { Mouse(WM_LBUTTONDOWN, MK_LBUTTON, x, y); }
  void MoveAt(int x, int y) { Mouse(WM_MOUSEMOVE, MK_LBUTTON, x, y); }
  void ReleaseAt(int x, int y) { Mouse(WM_LBUTTONUP, 0, x, y); }
  void Press(int y) { PressAt(7, y); }
  void Move(int y) { MoveAt(7, y); }
  void Release(int y) { ReleaseAt(7, y); }

  // Input injected at the screen point of a bar client point and routed by
  // the window system: hit-testing, capture and double-click detection.
  void InjectAt(DWORD dwFlags, int x, int y) {
    POINT pt = {x, y};
    ::ClientToScreen(m_pBar->m_hWnd, &pt);
    ::SetCursorPos(pt.x, pt.y);
    if (dwFlags != 0) ::mouse_event(dwFlags, 0, 0, 0, 0);
    Pump();
  }
  void ClickAt(int x, int y) {
    InjectAt(MOUSEEVENTF_LEFTDOWN, x, y);
    InjectAt(MOUSEEVENTF_LEFTUP, x, y);
  }
  static void Pump() {
    MSG msg;
    while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&msg);
      ::DispatchMessage(&msg);
    }
  }

  const std::vector<ScrollNotification> &Notifications() const { return s_notifications; }
  void ClearNotifications() { s_notifications.clear(); }
  // Runs inside the notification, while the bar's handler waits for it.
  void OnNotify(std::function<void(WPARAM)> fn) { s_onNotify = std::move(fn); }

  HWND m_hParent = NULL;
  CMyScrollBar *m_pBar = nullptr;
  COLORREF m_nSeenEdge = CLR_INVALID;

 private:
  void Mouse(UINT nMsg, WPARAM wParam, int x, int y) {
    ::SendMessage(m_pBar->m_hWnd, nMsg, wParam, MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
  }

  static LRESULT CALLBACK ParentProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
    if (nMsg == 2137) {
      s_notifications.push_back({wParam, lParam});
      if (s_onNotify) s_onNotify(wParam);
      return 1;
    }
    return ::DefWindowProc(hWnd, nMsg, wParam, lParam);
  }

  static inline std::vector<ScrollNotification> s_notifications;
  static inline std::function<void(WPARAM)> s_onNotify;
};
