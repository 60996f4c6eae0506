// The self-drawn scroll bar along the right edge of the arbitrage view.
//
// It keeps an integer position in a range, lets the user change it with two
// arrow buttons and by dragging its thumb, and reports every change the user
// makes with one message to one window. It scrolls nothing itself. It draws
// itself off-screen with fills and pen lines and copies the picture with one
// BitBlt, so it never flickers.
#pragma once

#include <afxwin.h>

#include "scrollbar/ScrollBarGeometry.h"

// Registered by every constructor; the view creates the bar by this name.
#define MYSCROLLBAR_CLASSNAME "MyScrollBar"

class CMyScrollBar : public CWnd {
 public:
  CMyScrollBar();
  ~CMyScrollBar() override;

  // nOrientation: 0 vertical, 1 horizontal, -1 inert (paints nothing and
  // ignores the mouse). The notification is nNotifyMsg sent to hNotifyWnd
  // with wParam the new position and lParam lNotifyParam. No repaint.
  void SetNotify(int nOrientation, HWND hNotifyWnd, UINT nNotifyMsg, LPARAM lNotifyParam);
  // Positions nMin to nMax; nMax + 1 == nMin still leaves one position. The
  // position is not clamped again. Never notifies.
  void SetRange(int nMin, int nMax, BOOL bRedraw);
  // Clamps to the last position, then to the first; always TRUE. Never
  // notifies.
  BOOL SetPos(int nPos, BOOL bRedraw);
  // Derives the ten colours from a dark base, or picks the fixed light
  // palette for a light one. No repaint.
  void SetColors(COLORREF clrBase);

  // Paints the whole bar through the window's own DC; callable at any time.
  void DrawBar();

  HWND m_hNotifyWnd;
  UINT m_nNotifyMsg;
  LPARAM m_lNotifyParam;
  int m_nOrientation;
  BOOL m_bReleased;  // FALSE while a thumb drag is under way
  float m_fStep;     // pixels of track per position
  int m_nThumbLen;   // pixels
  RECT m_rcThumb;    // client coordinates
  int m_nPos;
  int m_nMin;
  int m_nEnd;  // one more than the largest position
  COLORREF m_clrFrame;
  COLORREF m_clrTrackFrom;
  COLORREF m_clrTrackTo;
  COLORREF m_clrFaceFrom;
  COLORREF m_clrFaceTo;
  COLORREF m_clrEdgeLight;
  COLORREF m_clrEdgeDark;
  COLORREF m_clrFaceRing;
  COLORREF m_clrArrow;
  COLORREF m_clrGrip;

 protected:
  // One raised face: ring fill, softened corners, edges, face gradient.
  void DrawButton(CDC *pDC, RECT rc, BOOL bHorzBar);
  // Chevrons pointing back (up or left) and forward (down or right).
  void DrawUpArrow(CDC *pDC, RECT rc);
  void DrawDownArrow(CDC *pDC, RECT rc);
  // Eight grip lines, light and dark in turn, centred on the thumb.
  void DrawGrip(CDC *pDC, RECT rc, BOOL bHorzBar);
  // 0 follows the pointer during a drag, 1 steps back, 2 steps forward;
  // repaints and notifies when the position changed.
  void TrackAction(ScrollAction eAction, CPoint point);

  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC *pDC);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  BOOL IsHorizontal() const { return m_nOrientation == 1; }
  // The window's extent across (W) and along (H) the bar, from its window
  // rectangle as the mouse handling reads it.
  void GetPointerExtent(LONGLONG *pnThick, LONGLONG *pnLength);
  // A rectangle given across and along the bar, in client coordinates.
  RECT OrientedRect(LONG nAcrossFrom, LONG nAlongFrom, LONG nAcrossTo, LONG nAlongTo) const;
  void DrawGlyph(CDC *pDC, RECT rc, const POINT (*pPolylines)[3]);
};
