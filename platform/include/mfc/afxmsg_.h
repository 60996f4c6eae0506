// Signature codes of message-map entries: how the dispatcher cracks a
// message's wParam and lParam into a handler's arguments. The name tells
// the result, then the arguments: v void, b BOOL, i int, l LRESULT,
// w UINT/WPARAM, p CPoint, s LPCREATESTRUCT, D CDC *, W CWnd *.
#pragma once

enum AfxSig {
  AfxSig_end = 0,
  AfxSig_vv,    // void ()                          WM_PAINT, WM_DESTROY, commands
  AfxSig_vw,    // void (UINT)                      WM_TIMER
  AfxSig_vwii,  // void (UINT, int cx, int cy)      WM_SIZE
  AfxSig_vvii,  // void (int x, int y)              WM_MOVE (signed)
  AfxSig_vwp,   // void (UINT flags, CPoint)        mouse messages (signed client point)
  AfxSig_is,    // int (LPCREATESTRUCT)             WM_CREATE
  AfxSig_bD,    // BOOL (CDC *)                     WM_ERASEBKGND
  AfxSig_lwl,   // LRESULT (WPARAM, LPARAM)         ON_MESSAGE
  AfxSig_bWww,  // BOOL (CWnd *, UINT, UINT)        WM_SETCURSOR
  AfxSig_vW,    // void (CWnd *)                    WM_CAPTURECHANGED
  AfxSig_vbw,   // void (BOOL, UINT)                WM_SHOWWINDOW
};

// The notification code of a command (WM_COMMAND from a menu or a control's
// command notification).
#define CN_COMMAND 0
