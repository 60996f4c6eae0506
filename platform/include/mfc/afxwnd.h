// MFC's window layer: CWnd with message maps, CMenu, AfxRegisterClass.
//
// A CWnd made by Create/CreateEx takes its window over at the start of
// CreateWindowEx, before WM_NCCREATE, and gets every message of it through
// its message map (searched derived class first, then each base class's
// map) and then DefWindowProc. The window records the module state current
// at its creation; its messages are handled with that module state
// current, and the handle maps of that module state know its CWnd. The
// CWnd forgets its handle on WM_NCDESTROY and then calls PostNcDestroy.
#pragma once

#include <windows.h>
#include <afxstate.h>
#include <afxtypes.h>

#include <string.h>

class CDC;
class CMenu;

#define afx_msg
#define AFX_MSG_CALL

class AFX_CLASS_EXPORT CWnd : public CCmdTarget {
 public:
  CWnd();
  ~CWnd() override;

  HWND m_hWnd;
  operator HWND() const { return m_hWnd; }
  HWND GetSafeHwnd() const { return m_hWnd; }

  // The CWnd of a window: its permanent one in the current module state,
  // else a temporary one that goes when the outermost call into the module
  // returns (never keep it). NULL for NULL.
  static CWnd *PASCAL FromHandle(HWND hWnd);
  // Only the permanent one, or NULL.
  static CWnd *PASCAL FromHandlePermanent(HWND hWnd);
  // Frees the temporary CWnd objects of the current module state now.
  static void PASCAL DeleteTempMap();

  // Attach wraps a window without taking its messages over; Detach returns
  // the handle and leaves the window alive.
  BOOL Attach(HWND hWndNew);
  HWND Detach();

  // A NULL class name takes the framework's default child class:
  // double-clicks, redraw on both size changes, arrow cursor, no
  // background brush. Create makes a child (WS_CHILD is required).
  virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT &rect, CWnd *pParentWnd,
                      UINT nID, void *pContext = NULL);
  virtual BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                        int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam = NULL);
  BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT &rect,
                CWnd *pParentWnd, UINT nID, LPVOID lpParam = NULL);
  virtual BOOL DestroyWindow();

  // ---- window state and geometry ----
  DWORD GetStyle() const;
  DWORD GetExStyle() const;
  int GetDlgCtrlID() const;
  CWnd *GetParent() const;
  CWnd *GetDlgItem(int nID) const;
  BOOL IsWindowVisible() const;
  BOOL IsWindowEnabled() const;
  BOOL EnableWindow(BOOL bEnable = TRUE);
  BOOL ShowWindow(int nCmdShow);
  void GetClientRect(LPRECT lpRect) const;
  void GetWindowRect(LPRECT lpRect) const;
  void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
  void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
  BOOL SetWindowPos(const CWnd *pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
  void ClientToScreen(LPPOINT lpPoint) const;
  void ClientToScreen(LPRECT lpRect) const;
  void ScreenToClient(LPPOINT lpPoint) const;
  void ScreenToClient(LPRECT lpRect) const;
  void SetWindowText(LPCTSTR lpszString);
  int GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const;

  // ---- painting ----
  void Invalidate(BOOL bErase = TRUE);
  void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
  void ValidateRect(LPCRECT lpRect);
  void UpdateWindow();
  // A temporary CDC on the window's client area; give it back with ReleaseDC.
  CDC *GetDC();
  CDC *GetWindowDC();
  int ReleaseDC(CDC *pDC);

  // ---- messages, timers, capture ----
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, void(CALLBACK *lpfnTimer)(HWND, UINT, UINT_PTR, DWORD));
  BOOL KillTimer(UINT_PTR nIDEvent);
  CWnd *SetCapture();
  static CWnd *PASCAL GetCapture();

  // The message map dispatch, then DefWindowProc for what it leaves.
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // The procedure the window had before this CWnd took it over (its
  // class's), or ::DefWindowProc.
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // DefWindowProc of the message being handled.
  LRESULT Default();

  // The default child class, registered on first use in the current module.
  static LPCTSTR PASCAL DefaultClassName();

  // Positions in the z-order for SetWindowPos.
  static const CWnd wndTop;
  static const CWnd wndBottom;
  static const CWnd wndTopMost;
  static const CWnd wndNoTopMost;

 protected:
  virtual BOOL PreCreateWindow(CREATESTRUCT &cs);
  // Called after the window's last message; the default does nothing.
  virtual void PostNcDestroy();
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT *pResult);
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnDestroy();
  afx_msg void OnNcDestroy();
  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC *pDC);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnMove(int x, int y);
  afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
  afx_msg void OnTimer(UINT nIDEvent);
  afx_msg BOOL OnSetCursor(CWnd *pWnd, UINT nHitTest, UINT message);
  afx_msg void OnCaptureChanged(CWnd *pWnd);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnRButtonDblClk(UINT nFlags, CPoint point);

  WNDPROC m_pfnSuper;

  DECLARE_MESSAGE_MAP()

 private:
  explicit CWnd(HWND hWndSpecial);
  friend struct AfxWindowLayer;
  void *m_pMaps;  // the handle maps this CWnd is entered in
};

// The message-map entries. Handlers are named as MFC names them
// (OnPaint, OnSize, ...) and must have its signatures. ON_COMMAND and
// ON_MESSAGE take a pointer to member: ON_COMMAND(ID_X, &CMyWnd::OnX).
typedef void (AFX_MSG_CALL CWnd::*AFX_PMSGW)(void);

// Stores a CWnd handler of any signature as the map's generic pointer; the
// dispatcher turns it back into its own type (the signature code says
// which) before the call. Pointers to members of one class share one
// representation.
template <class PMF>
inline AFX_PMSGW AfxPmfCast(PMF pmf) {
  static_assert(sizeof(PMF) == sizeof(AFX_PMSGW), "pointer to member of a class with virtual bases");
  AFX_PMSGW generic;
  memcpy(&generic, &pmf, sizeof generic);
  return generic;
}
template <class PMF>
inline PMF AfxPmfCastBack(AFX_PMSGW generic) {
  static_assert(sizeof(PMF) == sizeof(AFX_PMSGW), "pointer to member of a class with virtual bases");
  PMF pmf;
  memcpy(&pmf, &generic, sizeof pmf);
  return pmf;
}

#define AFX_WND_ENTRY(msg, sig, type, fn) {msg, 0, 0, 0, sig, static_cast<AFX_PMSG>(AfxPmfCast(static_cast<type>(fn)))},

#define ON_WM_CREATE() AFX_WND_ENTRY(WM_CREATE, AfxSig_is, int (CWnd::*)(LPCREATESTRUCT), &ThisClass::OnCreate)
#define ON_WM_DESTROY() AFX_WND_ENTRY(WM_DESTROY, AfxSig_vv, void (CWnd::*)(void), &ThisClass::OnDestroy)
#define ON_WM_NCDESTROY() AFX_WND_ENTRY(WM_NCDESTROY, AfxSig_vv, void (CWnd::*)(void), &ThisClass::OnNcDestroy)
#define ON_WM_PAINT() AFX_WND_ENTRY(WM_PAINT, AfxSig_vv, void (CWnd::*)(void), &ThisClass::OnPaint)
#define ON_WM_ERASEBKGND() AFX_WND_ENTRY(WM_ERASEBKGND, AfxSig_bD, BOOL (CWnd::*)(CDC *), &ThisClass::OnEraseBkgnd)
#define ON_WM_SIZE() AFX_WND_ENTRY(WM_SIZE, AfxSig_vwii, void (CWnd::*)(UINT, int, int), &ThisClass::OnSize)
#define ON_WM_MOVE() AFX_WND_ENTRY(WM_MOVE, AfxSig_vvii, void (CWnd::*)(int, int), &ThisClass::OnMove)
#define ON_WM_SHOWWINDOW() \
  AFX_WND_ENTRY(WM_SHOWWINDOW, AfxSig_vbw, void (CWnd::*)(BOOL, UINT), &ThisClass::OnShowWindow)
#define ON_WM_TIMER() AFX_WND_ENTRY(WM_TIMER, AfxSig_vw, void (CWnd::*)(UINT), &ThisClass::OnTimer)
#define ON_WM_SETCURSOR() \
  AFX_WND_ENTRY(WM_SETCURSOR, AfxSig_bWww, BOOL (CWnd::*)(CWnd *, UINT, UINT), &ThisClass::OnSetCursor)
#define ON_WM_CAPTURECHANGED() \
  AFX_WND_ENTRY(WM_CAPTURECHANGED, AfxSig_vW, void (CWnd::*)(CWnd *), &ThisClass::OnCaptureChanged)
#define ON_WM_MOUSEMOVE() AFX_WND_ENTRY(WM_MOUSEMOVE, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), &ThisClass::OnMouseMove)
#define ON_WM_LBUTTONDOWN() \
  AFX_WND_ENTRY(WM_LBUTTONDOWN, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), &ThisClass::OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_WND_ENTRY(WM_LBUTTONUP, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), &ThisClass::OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() \
  AFX_WND_ENTRY(WM_LBUTTONDBLCLK, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), &ThisClass::OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() \
  AFX_WND_ENTRY(WM_RBUTTONDOWN, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), &ThisClass::OnRButtonDown)
#define ON_WM_RBUTTONUP() AFX_WND_ENTRY(WM_RBUTTONUP, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), &ThisClass::OnRButtonUp)
#define ON_WM_RBUTTONDBLCLK() \
  AFX_WND_ENTRY(WM_RBUTTONDBLCLK, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), &ThisClass::OnRButtonDblClk)

// A message by number: LRESULT Handler(WPARAM, LPARAM).
#define ON_MESSAGE(message, memberFxn) AFX_WND_ENTRY(message, AfxSig_lwl, LRESULT (CWnd::*)(WPARAM, LPARAM), memberFxn)

// A menu or accelerator command: void Handler().
#define ON_COMMAND(id, memberFxn) \
  {WM_COMMAND, CN_COMMAND, (WORD)(id), (WORD)(id), AfxSig_vv, static_cast<AFX_PMSG>(memberFxn)},

class AFX_CLASS_EXPORT CMenu : public CObject {
 public:
  CMenu();
  ~CMenu() override;  // destroys a menu still attached

  HMENU m_hMenu;
  operator HMENU() const { return m_hMenu; }
  HMENU GetSafeHmenu() const { return m_hMenu; }

  BOOL CreateMenu();
  BOOL CreatePopupMenu();
  BOOL DestroyMenu();
  BOOL Attach(HMENU hMenu);
  HMENU Detach();

  BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = NULL);
  UINT GetMenuItemCount() const;
  UINT GetMenuItemID(int nPos) const;
  int GetMenuString(UINT nIDItem, LPTSTR lpString, int nMaxCount, UINT nFlags) const;
  // The owner gets the chosen command as WM_COMMAND after the call returns.
  BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd *pWnd, LPCRECT lpRect = NULL);
};

// Registers a window class; a class that exists already counts as success.
AFX_SLICE_API BOOL AFXAPI AfxRegisterClass(WNDCLASS *lpWndClass);
// Unregisters the classes AfxRegisterClass registered for hInstance; a
// regular DLL's shut-down on Windows calls it as the module is freed, since
// Windows keeps a DLL's classes registered after the DLL is gone.
AFX_SLICE_API void AFXAPI AfxUnregisterModuleClasses(HINSTANCE hInstance);
