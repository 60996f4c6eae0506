// CWnd: creation, handle maps, dispatch through the message map.
#include <afxwin.h>
#include <windowsx.h>

#include "afx/stopped_exception.h"
#include "afx/wnd_backend.h"
#include "afx/wnd_erase.h"
#include "afx/wnd_maps.h"

using plat::MapsOf;
using plat::WndMaps;

namespace {

// The CWnd whose CreateEx is running, taken over by the next window made.
CWnd *g_pWndInit = nullptr;

// The message being handled, for CWnd::Default.
struct CurrentMsg {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};
// DispatchToCWnd sets this before each WindowProc call and puts the old value back afterwards,
// because handlers can cause further messages to be dispatched before they return.
CurrentMsg g_current = {};

const char kDefaultClass[] = "AfxWnd42s";

// g_pWndInit for the span of one CreateWindowExA.
class CreatingWnd {
 public:
  explicit CreatingWnd(CWnd *pWnd) : m_pPrev(g_pWndInit) { g_pWndInit = pWnd; }
  ~CreatingWnd() { g_pWndInit = m_pPrev; }
  CreatingWnd(const CreatingWnd &) = delete;
  CreatingWnd &operator=(const CreatingWnd &) = delete;

 private:
  CWnd *m_pPrev;
};

}  // namespace

// The window layer's own access to CWnd's private parts.
struct AfxWindowLayer {
  // The map entry is made first: a CWnd that could not be entered keeps no
  // handle, so that its destructor leaves the window alone.
  static bool Enter(CWnd *pWnd, HWND hWnd, WndMaps *maps) {
    if (maps == nullptr || !maps->permanent.Insert(hWnd, pWnd)) return false;
    pWnd->m_hWnd = hWnd;
    pWnd->m_pMaps = maps;
    return true;
  }
  static void Leave(CWnd *pWnd) {
    WndMaps *maps = static_cast<WndMaps *>(pWnd->m_pMaps);
    if (maps) {
      CWnd **pp = maps->permanent.Find(pWnd->m_hWnd);
      if (pp != nullptr && *pp == pWnd) maps->permanent.Erase(pWnd->m_hWnd);
    }
    pWnd->m_pMaps = nullptr;
    pWnd->m_hWnd = nullptr;
  }
  static void SetSuper(CWnd *pWnd, WNDPROC proc) { pWnd->m_pfnSuper = proc; }
  static bool IsEntered(const CWnd *pWnd) { return pWnd->m_pMaps != nullptr; }
  static void CallPostNcDestroy(CWnd *pWnd) { pWnd->PostNcDestroy(); }
};

namespace plat::afx {

bool IsWaitingForWindow() noexcept { return g_pWndInit != nullptr; }
void GiveUpWaitingForWindow() noexcept { g_pWndInit = nullptr; }

bool TakeOverForCreation(HWND hWnd, WNDPROC pfnFormer) noexcept {
  CWnd *pWnd = g_pWndInit;
  if (pWnd == nullptr) return false;
  g_pWndInit = nullptr;
  if (!AfxWindowLayer::Enter(pWnd, hWnd, MapsOf(AfxGetModuleState()))) return false;
  AfxWindowLayer::SetSuper(pWnd, pfnFormer);
  return true;
}

namespace {

CWnd *PermanentOf(WndMaps *maps, HWND hWnd) {
  CWnd **pp = maps ? maps->permanent.Find(hWnd) : nullptr;
  return pp ? *pp : nullptr;
}

}  // namespace

// No exception leaves here into the system's frames: a handler that throws
// is stopped, reported, and its message given the result Windows reads as
// a failure (StoppedMessageResult). The CWnd still forgets a window that is
// gone, whatever its handler did.
LRESULT DispatchToCWnd(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, AFX_MODULE_STATE *pState,
                       WNDPROC pfnFormer) {
  const WNDPROC super = pfnFormer ? pfnFormer : DefWindowProcA;
  EnterModuleCall();
  AFX_MODULE_STATE *prevState = AfxSetModuleState(pState ? pState : AfxGetModuleState());
  WndMaps *maps = MapsOf(AfxGetModuleState());
  const CurrentMsg prev = g_current;
  LRESULT result;
  try {
    CWnd *pWnd = PermanentOf(maps, hWnd);
    if (pWnd == nullptr) {
      result = CallWindowProcA(super, hWnd, message, wParam, lParam);
    } else {
      g_current = CurrentMsg{hWnd, message, wParam, lParam};
      result = pWnd->WindowProc(message, wParam, lParam);
    }
  } catch (...) {
    ReportStoppedException("the window procedure", message);
    result = StoppedMessageResult(hWnd, message);
  }
  g_current = prev;
  if (message == WM_NCDESTROY) {
    // The CWnd's own OnNcDestroy did not run (a handler kept it, or threw):
    // its window is gone all the same. The CWnd is looked up again, since
    // the handler may have deleted it.
    if (CWnd *left = PermanentOf(maps, hWnd)) {
      AfxWindowLayer::Leave(left);
      try {
        AfxWindowLayer::CallPostNcDestroy(left);
      } catch (...) {
        ReportStoppedException("PostNcDestroy", message);
      }
    }
  }
  AfxSetModuleState(prevState);
  LeaveModuleCall();
  return result;
}

}  // namespace plat::afx

// These hold special handle values for SetWindowPos, not windows. They are not entered in the
// maps, so their destructors leave the handles alone.
const CWnd CWnd::wndTop(HWND_TOP);
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

CWnd::CWnd() : m_hWnd(nullptr), m_pfnSuper(nullptr), m_pMaps(nullptr) {}

CWnd::CWnd(HWND hWndSpecial) : m_hWnd(hWndSpecial), m_pfnSuper(nullptr), m_pMaps(nullptr) {}

// A window that still lives goes with its CWnd. If it cannot go now (it is
// being destroyed already), the CWnd leaves the maps so that no message
// reaches it again.
CWnd::~CWnd() {
  // Only an entered CWnd takes its window with it. A temporary from FromHandle has a handle but no
  // maps, so deleting it leaves the window alone.
  if (m_hWnd != nullptr && AfxWindowLayer::IsEntered(this)) {
    HWND h = m_hWnd;
    if (::IsWindow(h)) ::DestroyWindow(h);
    // DestroyWindow normally leads to OnNcDestroy, which has already done the Leave; this covers
    // the case where it did not.
    if (AfxWindowLayer::IsEntered(this)) AfxWindowLayer::Leave(this);
  }
}

CWnd *PASCAL CWnd::FromHandlePermanent(HWND hWnd) {
  if (hWnd == nullptr) return nullptr;
  return plat::afx::PermanentOf(MapsOf(AfxGetModuleState()), hWnd);
}

// Null also when there is no memory for a temporary wrapper (MFC throws
// there): the caller treats it as no window.
CWnd *PASCAL CWnd::FromHandle(HWND hWnd) {
  if (hWnd == nullptr) return nullptr;
  if (CWnd *p = FromHandlePermanent(hWnd)) return p;
  WndMaps *maps = MapsOf(AfxGetModuleState());
  if (maps == nullptr) return nullptr;
  if (CWnd **pp = maps->temporary.Find(hWnd)) {
    if (::IsWindow(hWnd)) (*pp)->m_hWnd = hWnd;
    return *pp;
  }
  CWnd *p = new (std::nothrow) CWnd;
  if (p == nullptr) return nullptr;
  if (!maps->temporary.Insert(hWnd, p)) {
    delete p;
    return nullptr;
  }
  p->m_hWnd = hWnd;
  plat::afx::WatchDestruction();
  return p;
}

void PASCAL CWnd::DeleteTempMap() {
  if (WndMaps *maps = MapsOf(AfxGetModuleState())) maps->DeleteTemporary();
}

BOOL CWnd::Attach(HWND hWndNew) {
  if (hWndNew == nullptr || m_hWnd != nullptr || !::IsWindow(hWndNew)) return FALSE;
  WndMaps *maps = MapsOf(AfxGetModuleState());
  if (maps == nullptr || maps->permanent.Find(hWndNew) != nullptr) return FALSE;
  if (!AfxWindowLayer::Enter(this, hWndNew, maps)) return FALSE;
  plat::afx::WatchDestruction();
  return TRUE;
}

// Lets go of the window without destroying it and returns its handle, or null if there was none.
HWND CWnd::Detach() {
  HWND h = m_hWnd;
  if (AfxWindowLayer::IsEntered(this))
    AfxWindowLayer::Leave(this);
  else
    m_hWnd = nullptr;
  return h;
}

// May be called for each window made: AfxRegisterClass reports success without registering again
// when the class exists for this instance.
LPCTSTR PASCAL CWnd::DefaultClassName() {
  AFX_MODULE_STATE *state = AfxGetModuleState();
  WNDCLASS wc = {};
  wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
  // The class itself knows nothing of CWnd; messages reach one because the window is taken over
  // during creation.
  wc.lpfnWndProc = ::DefWindowProcA;
  wc.hInstance = state ? state->m_hCurrentInstanceHandle : nullptr;
  wc.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
  wc.lpszClassName = kDefaultClass;
  AfxRegisterClass(&wc);
  return kDefaultClass;
}

// An override can change cs before the window is made, or return FALSE to cancel. One that does
// not call this version must supply a class name itself.
BOOL CWnd::PreCreateWindow(CREATESTRUCT &cs) {
  if (cs.lpszClass == nullptr) cs.lpszClass = DefaultClassName();
  return TRUE;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam) {
  if (m_hWnd != nullptr) return FALSE;  // one window per CWnd
  AFX_MODULE_STATE *state = AfxGetModuleState();
  CREATESTRUCT cs = {};
  cs.dwExStyle = dwExStyle;
  cs.lpszClass = lpszClassName;
  cs.lpszName = lpszWindowName;
  cs.style = static_cast<LONG>(dwStyle);
  cs.x = x;
  cs.y = y;
  cs.cx = nWidth;
  cs.cy = nHeight;
  cs.hwndParent = hWndParent;
  cs.hMenu = nIDorHMenu;
  cs.hInstance = state ? state->m_hCurrentInstanceHandle : nullptr;
  cs.lpCreateParams = lpParam;
  if (!PreCreateWindow(cs)) {
    PostNcDestroy();
    return FALSE;
  }
  HWND h;
  {
    // Restored on every way out, an exception from the system's side
    // included, so that no later window is given to this CWnd.
    const CreatingWnd creating(this);
    plat::afx::CreationWatch watch;
    h = ::CreateWindowExA(cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x, cs.y, cs.cx,
                          cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
  }
  if (h == nullptr || !::IsWindow(h)) return FALSE;
  if (m_hWnd != h) {
    // The window was made but this CWnd could not take it over (no memory
    // for its map entry): a window without its CWnd is no success.
    ::DestroyWindow(h);
    return FALSE;
  }
  return TRUE;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT &rect,
                    CWnd *pParentWnd, UINT nID, LPVOID lpParam) {
  // The rectangle's edges become a position and a size: left 10, top 20, right 110, bottom 70
  // gives x 10, y 20, width 100, height 50. The id travels in the menu parameter, where Windows
  // expects a child window's id.
  return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, rect.right - rect.left,
                  rect.bottom - rect.top, pParentWnd ? pParentWnd->m_hWnd : nullptr,
                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), lpParam);
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT &rect, CWnd *pParentWnd,
                  UINT nID, void *pContext) {
  // Only child windows are made here. The refusal comes before CreateEx, so PostNcDestroy does not
  // run for it.
  if (!(dwStyle & WS_CHILD)) return FALSE;
  return CreateEx(0, lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, pContext);
}

// This object may be gone when ::DestroyWindow returns (PostNcDestroy may
// delete it), so it is not touched afterwards; a CWnd only attached to the
// window is detached by the window's destruction all the same.
BOOL CWnd::DestroyWindow() {
  if (m_hWnd == nullptr) return FALSE;
  return ::DestroyWindow(m_hWnd);
}

DWORD CWnd::GetStyle() const { return static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_STYLE)); }
DWORD CWnd::GetExStyle() const { return static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_EXSTYLE)); }
int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
// The result may be a temporary wrapper, as with the other methods here that return FromHandle's
// result.
CWnd *CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
CWnd *CWnd::GetDlgItem(int nID) const { return FromHandle(::GetDlgItem(m_hWnd, nID)); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
BOOL CWnd::EnableWindow(BOOL bEnable) { return ::EnableWindow(m_hWnd, bEnable); }
BOOL CWnd::ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }

void CWnd::GetClientRect(LPRECT lpRect) const {
  // On failure the caller gets an empty rectangle instead of whatever the buffer held.
  if (!::GetClientRect(m_hWnd, lpRect) && lpRect) ::SetRectEmpty(lpRect);
}

void CWnd::GetWindowRect(LPRECT lpRect) const {
  if (!::GetWindowRect(m_hWnd, lpRect) && lpRect) ::SetRectEmpty(lpRect);
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint) {
  ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint) {
  if (lpRect)
    ::MoveWindow(m_hWnd, lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top,
                 bRepaint);
}

BOOL CWnd::SetWindowPos(const CWnd *pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags) {
  // A null pWndInsertAfter has the same value as HWND_TOP, so the window goes to the top unless
  // nFlags contains SWP_NOZORDER.
  return ::SetWindowPos(m_hWnd, pWndInsertAfter ? pWndInsertAfter->m_hWnd : nullptr, x, y, cx, cy, nFlags);
}

void CWnd::ClientToScreen(LPPOINT lpPoint) const { ::ClientToScreen(m_hWnd, lpPoint); }
// The rectangle is converted as two consecutive points, left/top and right/bottom, hence the count
// of 2.
void CWnd::ClientToScreen(LPRECT lpRect) const {
  ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<LPPOINT>(lpRect), 2);
}
void CWnd::ScreenToClient(LPPOINT lpPoint) const { ::ScreenToClient(m_hWnd, lpPoint); }
void CWnd::ScreenToClient(LPRECT lpRect) const {
  ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<LPPOINT>(lpRect), 2);
}
void CWnd::SetWindowText(LPCTSTR lpszString) { ::SetWindowTextA(m_hWnd, lpszString); }
int CWnd::GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const {
  return ::GetWindowTextA(m_hWnd, lpszStringBuf, nMaxCount);
}

void CWnd::Invalidate(BOOL bErase) { ::InvalidateRect(m_hWnd, nullptr, bErase); }
void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase) { ::InvalidateRect(m_hWnd, lpRect, bErase); }
void CWnd::ValidateRect(LPCRECT lpRect) { ::ValidateRect(m_hWnd, lpRect); }
void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }
// The DC must be given back with ReleaseDC on the same CWnd; the wrapper does not do it.
CDC *CWnd::GetDC() { return CDC::FromHandle(::GetDC(m_hWnd)); }
CDC *CWnd::GetWindowDC() { return CDC::FromHandle(::GetWindowDC(m_hWnd)); }
int CWnd::ReleaseDC(CDC *pDC) { return pDC ? ::ReleaseDC(m_hWnd, pDC->m_hDC) : 0; }

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::SendMessageA(m_hWnd, message, wParam, lParam);
}
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::PostMessageA(m_hWnd, message, wParam, lParam);
}
UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, void(CALLBACK *lpfnTimer)(HWND, UINT, UINT_PTR, DWORD)) {
  return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}
BOOL CWnd::KillTimer(UINT_PTR nIDEvent) { return ::KillTimer(m_hWnd, nIDEvent); }
CWnd *CWnd::SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
CWnd *PASCAL CWnd::GetCapture() { return FromHandle(::GetCapture()); }

// Tries the message maps first; a message that OnWndMsg reports as unhandled goes to the default
// procedure, whose result is returned.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT lResult = 0;
  if (!OnWndMsg(message, wParam, lParam, &lResult)) lResult = DefWindowProc(message, wParam, lParam);
  return lResult;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // m_pfnSuper is the procedure the window had before the takeover, so a subclassed control keeps
  // its own behaviour. It is null for a CWnd that was only attached.
  if (m_pfnSuper) return ::CallWindowProcA(m_pfnSuper, m_hWnd, message, wParam, lParam);
  return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

// Passes on the message as it arrived: changes a handler made to its own parameters are not seen.
LRESULT CWnd::Default() { return DefWindowProc(g_current.message, g_current.wParam, g_current.lParam); }

void CWnd::PostNcDestroy() {}

// A command from a menu or an accelerator (lParam 0), or a control's
// notification: routed by id and code through the command entries.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT nID = LOWORD(wParam);
  // The high word counts only for a control. With wParam 0x00010064 and lParam 0, as an
  // accelerator sends, the id is 100 and the code CN_COMMAND; with a control's handle in lParam
  // the code is 1.
  const int nCode = lParam == 0 ? CN_COMMAND : HIWORD(wParam);
  return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

// Finds the handler for a message and calls it with the parameters unpacked as its signature
// requires. FALSE means unhandled and makes WindowProc use the default procedure.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT *pResult) {
  LRESULT lResult = 0;
  if (message == WM_COMMAND) {
    if (!OnCommand(wParam, lParam)) return FALSE;
    if (pResult) *pResult = 0;
    return TRUE;
  }
  const AFX_MSGMAP_ENTRY *entry = nullptr;
  // Searches from the most derived class towards its bases and stops at the first match, so a
  // derived class's entry hides the base's. Each table must end with an AfxSig_end entry.
  for (const AFX_MSGMAP *map = GetMessageMap(); map && !entry;
       map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY *e = map->lpEntries; e->nSig != AfxSig_end; ++e) {
      if (e->nMessage == message && e->nMessage != WM_COMMAND) {
        entry = e;
        break;
      }
    }
  }
  if (entry == nullptr) return FALSE;

  // The pointer is stored under one general type. nSig alone decides which type it is cast back
  // to, so it must agree with the handler's real signature.
  const AFX_PMSGW pfn = static_cast<AFX_PMSGW>(entry->pfn);
  // The coordinates are signed, since a captured mouse can be left of or above the client area:
  // lParam 0x000AFFFB gives (-5, 10).
  const CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
  switch (entry->nSig) {
    case AfxSig_vv: (this->*pfn)(); break;
    case AfxSig_vw: (this->*AfxPmfCastBack<void (CWnd::*)(UINT)>(pfn))(static_cast<UINT>(wParam)); break;
    // The words are taken as unsigned, which suits the sizes OnSize receives; the next case reads
    // them as signed, as OnMove's positions can be negative.
    case AfxSig_vwii:
      (this->*AfxPmfCastBack<void (CWnd::*)(UINT, int, int)>(pfn))(static_cast<UINT>(wParam), LOWORD(lParam),
                                                                   HIWORD(lParam));
      break;
    case AfxSig_vvii:
      (this->*AfxPmfCastBack<void (CWnd::*)(int, int)>(pfn))(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      break;
    case AfxSig_vwp:
      (this->*AfxPmfCastBack<void (CWnd::*)(UINT, CPoint)>(pfn))(static_cast<UINT>(wParam), point);
      break;
    case AfxSig_is:
      // The handler's result becomes the message's result, so -1 from OnCreate makes the creation
      // fail.
      lResult = (this->*AfxPmfCastBack<int (CWnd::*)(LPCREATESTRUCT)>(pfn))(reinterpret_cast<LPCREATESTRUCT>(lParam));
      break;
    case AfxSig_bD:
      // When the helper returns false, the erase counts as unhandled and goes to the default
      // procedure.
      if (!plat::AfxCrackEraseBkgnd(this, pfn, reinterpret_cast<HDC>(wParam), &lResult)) return FALSE;
      break;
    case AfxSig_lwl: lResult = (this->*AfxPmfCastBack<LRESULT (CWnd::*)(WPARAM, LPARAM)>(pfn))(wParam, lParam); break;
    case AfxSig_bWww:
      lResult = (this->*AfxPmfCastBack<BOOL (CWnd::*)(CWnd *, UINT, UINT)>(pfn))(
          FromHandle(reinterpret_cast<HWND>(wParam)), LOWORD(lParam), HIWORD(lParam));
      break;
    case AfxSig_vW:
      (this->*AfxPmfCastBack<void (CWnd::*)(CWnd *)>(pfn))(FromHandle(reinterpret_cast<HWND>(lParam)));
      break;
    case AfxSig_vbw:
      (this->*AfxPmfCastBack<void (CWnd::*)(BOOL, UINT)>(pfn))(static_cast<BOOL>(wParam), static_cast<UINT>(lParam));
      break;
    default: return FALSE;
  }
  // Handlers without a return value leave the result at 0.
  if (pResult) *pResult = lResult;
  return TRUE;
}

// The base versions of the handlers pass the current message to the default procedure, so an
// override that calls its base version gets the standard behaviour.
int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC *) { return static_cast<BOOL>(Default()); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnTimer(UINT) { Default(); }
BOOL CWnd::OnSetCursor(CWnd *, UINT, UINT) { return static_cast<BOOL>(Default()); }
void CWnd::OnCaptureChanged(CWnd *) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }

// The last message of the window: the former procedure sees it, then the
// CWnd forgets its handle and PostNcDestroy runs (which may delete it).
void CWnd::OnNcDestroy() {
  // This must come first, while m_hWnd is still set, because DefWindowProc passes that handle on.
  Default();
  // Once the map entry is gone, DispatchToCWnd finds nothing left to clean up and does not call
  // PostNcDestroy a second time.
  AfxWindowLayer::Leave(this);
  PostNcDestroy();
}

// Being in the base map, this entry serves each derived class that has no WM_NCDESTROY entry of
// its own.
BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
ON_WM_NCDESTROY()
END_MESSAGE_MAP()
