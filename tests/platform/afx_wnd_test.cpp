/*
 * Checks how CWnd objects stay tied to native windows: messages reach handlers with cracked
 * arguments, and handle and object stay in step through creation, attachment, destruction and
 * deletion. The fixture wraps one top-level window in hostWnd, the parent of most children made
 * here. Probe windows append to a log as their handlers run, and tests compare that log as one
 * ordered list. Sent messages are logged before the call returns, while posted messages, input and
 * timers wait for Pump.
 */
#include <afxwin.h>

#include <string>
#include <vector>

#include "user_recorder.h"

namespace {

using usertest::MakeTop;
using usertest::Pump;

// OnEraseBkgnd is the one handler that leaves calls alone, so erasing never disturbs an expected
// list.
class CProbeWnd : public CWnd {
 public:
  std::vector<std::string> calls;
  CREATESTRUCT created = {};
  int cx = -1, cy = -1;
  CPoint down;
  UINT timer = 0;
  WPARAM wp = 0;
  LPARAM lp = 0;
  // OnCreate returns this, so it must be set before Create; -1 makes the creation fail.
  int createResult = 0;
  AFX_MODULE_STATE *stateInHandler = nullptr;
  HDC eraseDC = nullptr;

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpcs) {
    // The structure is copied because lpcs is valid only while the message is handled.
    created = *lpcs;
    calls.push_back("create");
    if (CWnd::OnCreate(lpcs) == -1) return -1;
    return createResult;
  }
  afx_msg void OnSize(UINT nType, int x, int y) {
    calls.push_back("size");
    cx = x;
    cy = y;
    CWnd::OnSize(nType, x, y);
  }
  afx_msg void OnLButtonDown(UINT, CPoint point) {
    calls.push_back("lbuttondown");
    down = point;
  }
  afx_msg void OnTimer(UINT nIDEvent) {
    calls.push_back("timer");
    timer = nIDEvent;
  }
  afx_msg BOOL OnEraseBkgnd(CDC *pDC) {
    eraseDC = pDC ? pDC->m_hDC : nullptr;
    // TRUE reports the background as erased, which is why BeginPaint then leaves fErase FALSE.
    return TRUE;
  }
  afx_msg LRESULT OnPrivate(WPARAM wParam, LPARAM lParam) {
    calls.push_back("private");
    wp = wParam;
    lp = lParam;
    // Taken inside the handler, since the caller's state is back in force once the message
    // returns.
    stateInHandler = AfxGetModuleState();
    // A nonzero result tells this handler from default processing, which returns 0 for an
    // unhandled WM_USER message.
    return 77;
  }
  afx_msg void OnCommandA() { calls.push_back("command a"); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CProbeWnd, CWnd)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
ON_WM_TIMER()
ON_WM_ERASEBKGND()
ON_MESSAGE(WM_USER + 5, &CProbeWnd::OnPrivate)
ON_COMMAND(100, &CProbeWnd::OnCommandA)
END_MESSAGE_MAP()

// Its own map comes first; CProbeWnd's is searched behind it.
class CDerivedProbe : public CProbeWnd {
 protected:
  // The base handler is not called, so "size" stays out of the log and shows which map entry won.
  afx_msg void OnSize(UINT, int, int) { calls.push_back("derived size"); }
  afx_msg void OnCommandB() { calls.push_back("command b"); }
  DECLARE_MESSAGE_MAP()
};

// The second argument chains to CProbeWnd's map; with CWnd there, command 100 and WM_USER + 5
// would go unhandled.
BEGIN_MESSAGE_MAP(CDerivedProbe, CProbeWnd)
ON_WM_SIZE()
ON_COMMAND(101, &CDerivedProbe::OnCommandB)
END_MESSAGE_MAP()

class CSelfDeleting : public CWnd {
 public:
  // Static, because the count is read after the object has gone.
  static int deleted;
  ~CSelfDeleting() override { ++deleted; }

 protected:
  // DestroyWindow runs PostNcDestroy before it returns, so the object is already deleted when
  // control comes back here. Nothing may touch a member after this call.
  afx_msg void OnLButtonDown(UINT, CPoint) { DestroyWindow(); }
  // This requires that objects of the class come from new.
  void PostNcDestroy() override { delete this; }
  DECLARE_MESSAGE_MAP()
};
int CSelfDeleting::deleted = 0;

BEGIN_MESSAGE_MAP(CSelfDeleting, CWnd)
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

class AfxWnd : public usertest::UserTest {
 protected:
  void SetUp() override {
    UserTest::SetUp();
    host = MakeTop("RecWnd", 0, 0, 400, 300);
    // Attach enters hostWnd in the permanent map, so a child's GetParent returns &hostWnd itself
    // and not a temporary wrapper.
    hostWnd.Attach(host);
    Pump();
  }
  void TearDown() override {
    // Detach comes first, because a CWnd destroyed with a handle still in it destroys that window
    // too.
    hostWnd.Detach();
    UserTest::TearDown();
  }
  HWND host = nullptr;
  CWnd hostWnd;
};

TEST_F(AfxWnd, MessageMapHandlersGetCrackedArguments) {
  CProbeWnd wnd;
  // The rectangle gives edges, not a size: 110 - 10 = 100 wide and 70 - 20 = 50 high.
  ASSERT_TRUE(wnd.Create(NULL, "", WS_CHILD | WS_VISIBLE, CRect(10, 20, 110, 70), &hostWnd, 42));
  EXPECT_EQ((std::vector<std::string>{"create", "size"}), wnd.calls);
  EXPECT_EQ(100, wnd.created.cx);
  EXPECT_EQ(host, wnd.created.hwndParent);
  EXPECT_EQ(100, wnd.cx);
  EXPECT_EQ(50, wnd.cy);
  EXPECT_EQ(42, wnd.GetDlgCtrlID());
  EXPECT_EQ(&wnd, CWnd::FromHandlePermanent(wnd.m_hWnd));
  EXPECT_EQ(&hostWnd, wnd.GetParent());

  wnd.calls.clear();
  EXPECT_EQ(77, wnd.SendMessage(WM_USER + 5, 3, -4));
  EXPECT_EQ(3u, wnd.wp);
  EXPECT_EQ(-4, wnd.lp);
  // Without the capture, a click outside the window would not be sent to it.
  wnd.SetCapture();
  ::SetCursorPos(5, 15);  // left of and above the window
  mouse_event(MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
  wnd.SetTimer(111, 3000, NULL);
  // The clock moves by exactly the timer's period, so the timer falls due without a real wait.
  PlatAdvanceClock(3000);
  wnd.PostMessage(WM_COMMAND, MAKEWPARAM(100, 0), 0);
  wnd.PostMessage(WM_COMMAND, MAKEWPARAM(101, 0), 0);  // not in this class's map
  Pump();
  // The order is not that of the calls above: posted messages come out before input, and input
  // before timers. Command 101 leaves no trace.
  EXPECT_EQ((std::vector<std::string>{"private", "command a", "lbuttondown", "timer"}), wnd.calls);
  // Client coordinates are signed: the cursor at (5, 15) less the child's corner at (10, 20) gives
  // (-5, -5).
  EXPECT_EQ(CPoint(-5, -5), wnd.down);
  EXPECT_EQ(111u, wnd.timer);
  ReleaseCapture();

  // With an erase pending, the CDC handed over is the painting DC's.
  wnd.Invalidate(TRUE);
  PAINTSTRUCT ps;
  HDC hdc = ::BeginPaint(wnd.m_hWnd, &ps);
  EXPECT_EQ(hdc, wnd.eraseDC);
  EXPECT_FALSE(ps.fErase);
  ::EndPaint(wnd.m_hWnd, &ps);
}

TEST_F(AfxWnd, DerivedMapIsSearchedBeforeTheBaseMap) {
  CDerivedProbe wnd;
  ASSERT_TRUE(wnd.Create(NULL, "", WS_CHILD, CRect(0, 0, 10, 10), &hostWnd, 1));
  wnd.calls.clear();
  // The size goes from 10 to 20, which sends WM_SIZE during the call, so no Pump is needed.
  wnd.MoveWindow(0, 0, 20, 20, FALSE);
  wnd.SendMessage(WM_COMMAND, MAKEWPARAM(101, 0), 0);
  wnd.SendMessage(WM_COMMAND, MAKEWPARAM(100, 0), 0);
  EXPECT_EQ(77, wnd.SendMessage(WM_USER + 5));
  EXPECT_EQ((std::vector<std::string>{"derived size", "command b", "command a", "private"}), wnd.calls);
}

TEST_F(AfxWnd, DefaultClassHasDoubleClicksRedrawAndArrowWithoutBrush) {
  CWnd wnd;
  ASSERT_TRUE(wnd.Create(NULL, NULL, WS_CHILD, CRect(0, 0, 10, 10), &hostWnd, 0));
  char name[64];
  // MFC makes up the class name when Create gets NULL, so the window has to be asked for it.
  ASSERT_GT(GetClassNameA(wnd.m_hWnd, name, sizeof name), 0);
  WNDCLASSA wc;
  ASSERT_TRUE(GetClassInfoA(AfxGetInstanceHandle(), name, &wc));
  EXPECT_EQ(static_cast<UINT>(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW), wc.style);
  EXPECT_EQ(LoadCursorA(NULL, IDC_ARROW), wc.hCursor);
  EXPECT_EQ(nullptr, wc.hbrBackground);
  EXPECT_TRUE(AfxRegisterClass(&wc));  // exists already: still success
}

TEST_F(AfxWnd, FailedCreateLeavesNoHandle) {
  CProbeWnd wnd;
  wnd.createResult = -1;
  EXPECT_FALSE(wnd.Create(NULL, "", WS_CHILD, CRect(0, 0, 10, 10), &hostWnd, 0));
  // The object already had its handle when OnCreate ran, so the failure has to take it back.
  EXPECT_EQ(nullptr, wnd.m_hWnd);
  EXPECT_EQ(nullptr, GetWindow(host, GW_CHILD));
  EXPECT_FALSE(wnd.Create("NoSuchClass", "", WS_CHILD, CRect(0, 0, 10, 10), &hostWnd, 0));
  EXPECT_FALSE(wnd.Create(NULL, "", WS_POPUP, CRect(0, 0, 10, 10), &hostWnd, 0));  // Create makes children
}

TEST_F(AfxWnd, ParentsDestructionLeavesTheChildObjectWithoutHandle) {
  HWND top = MakeTop("RecWnd", 0, 0, 100, 100);
  CWnd parent;
  // Attach does not subclass the window, so messages for top do not pass through parent.
  parent.Attach(top);
  CProbeWnd child;
  ASSERT_TRUE(child.Create(NULL, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &parent, 3));
  // Kept aside because destruction clears child.m_hWnd.
  const HWND h = child.m_hWnd;
  EXPECT_TRUE(::DestroyWindow(top));
  EXPECT_EQ(nullptr, child.m_hWnd);
  EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(h));
  EXPECT_FALSE(child.DestroyWindow());
  // The attached object heard no message, yet it is not left with a stale
  // handle either.
  EXPECT_EQ(nullptr, parent.m_hWnd);
  EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(top));
  EXPECT_FALSE(parent.DestroyWindow());
}

TEST_F(AfxWnd, DeletingTheObjectDestroysItsWindow) {
  CProbeWnd *wnd = new CProbeWnd;
  ASSERT_TRUE(wnd->Create(NULL, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &hostWnd, 0));
  const HWND h = wnd->m_hWnd;
  // The window is destroyed from CWnd's destructor, when the CProbeWnd part is already gone, so
  // the probe's handlers do not see these last messages.
  delete wnd;
  EXPECT_FALSE(IsWindow(h));
  EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(h));

  // A window that deletes its object from PostNcDestroy, inside a handler.
  CSelfDeleting::deleted = 0;
  CSelfDeleting *self = new CSelfDeleting;
  ASSERT_TRUE(self->Create(NULL, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &hostWnd, 0));
  const HWND hs = self->m_hWnd;
  ::SendMessageA(hs, WM_LBUTTONDOWN, 0, 0);
  // self is dangling by now; only the static count and the saved handle may be used.
  EXPECT_EQ(1, CSelfDeleting::deleted);
  EXPECT_FALSE(IsWindow(hs));
}

TEST_F(AfxWnd, AttachDetachAndTemporaryWrappersNeverOwnTheWindow) {
  HWND raw = MakeTop("RecWnd", 0, 0, 10, 10);
  CWnd *temp = CWnd::FromHandle(raw);
  ASSERT_NE(nullptr, temp);
  EXPECT_EQ(raw, temp->m_hWnd);
  EXPECT_EQ(temp, CWnd::FromHandle(raw));
  EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(raw));
  // This deletes the wrapper, so temp must not be used afterwards; the window itself stays.
  CWnd::DeleteTempMap();
  EXPECT_TRUE(IsWindow(raw));
  {
    CWnd wrapper;
    ASSERT_TRUE(wrapper.Attach(raw));
    EXPECT_EQ(&wrapper, CWnd::FromHandle(raw));
    CWnd other;
    EXPECT_FALSE(other.Attach(raw));  // one permanent object per window
    // Without Detach, wrapper's destructor would destroy raw at the end of the block.
    EXPECT_EQ(raw, wrapper.Detach());
  }
  EXPECT_TRUE(IsWindow(raw));
  EXPECT_EQ(nullptr, CWnd::FromHandle(nullptr));
  // A temporary wrapper whose window goes is left without a handle until the
  // temporaries go, never with a stale one.
  CWnd *orphan = CWnd::FromHandle(raw);
  ::DestroyWindow(raw);
  // orphan can still be read because the temporary map has not been cleared since FromHandle
  // returned it.
  EXPECT_EQ(nullptr, orphan->m_hWnd);
  Pump();
}

TEST_F(AfxWnd, MessagesRunInTheModuleStateOfTheWindowsCreation) {
  static AFX_MODULE_STATE moduleState = {};
  CProbeWnd wnd;
  {
    // The macro declares a scoped object, so the previous state returns at the closing brace.
    AFX_MANAGE_STATE(&moduleState);
    // Handle maps belong to a module state, so hostWnd is not known here and FromHandle supplies a
    // temporary wrapper for the parent.
    ASSERT_TRUE(wnd.Create(NULL, "", WS_CHILD, CRect(0, 0, 10, 10), CWnd::FromHandle(host), 0));
    EXPECT_EQ(&wnd, CWnd::FromHandlePermanent(wnd.m_hWnd));
  }
  // Outside that module's state the window's object is not known...
  EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(wnd.m_hWnd));
  // ...yet its messages reach it, handled in its own module's state.
  EXPECT_EQ(77, ::SendMessageA(wnd.m_hWnd, WM_USER + 5, 0, 0));
  EXPECT_EQ(&moduleState, wnd.stateInHandler);
  EXPECT_NE(&moduleState, AfxGetModuleState());
  {
    // Destruction runs under the state whose map holds wnd.
    AFX_MANAGE_STATE(&moduleState);
    wnd.DestroyWindow();
  }
  EXPECT_EQ(nullptr, wnd.m_hWnd);
}

TEST_F(AfxWnd, MenuObjectBuildsTracksAndDestroys) {
  CProbeWnd wnd;
  ASSERT_TRUE(wnd.Create(NULL, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &hostWnd, 0));
  // Stands in for the user by choosing item 100 at once.
  PlatSetMenuHandler([](HMENU, UINT, int, int, HWND, void *) -> UINT { return 100; }, nullptr);
  HMENU h;
  {
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, 100, "A");
    menu.AppendMenu(MF_STRING, 101, "B");
    EXPECT_EQ(2u, menu.GetMenuItemCount());
    EXPECT_EQ(101u, menu.GetMenuItemID(1));
    // Without TPM_RETURNCMD the choice is not the return value; it is posted to wnd as WM_COMMAND.
    EXPECT_TRUE(menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_BOTTOMALIGN, 0, 0, &wnd));
    // Copied out because CMenu's destructor destroys the menu at the end of the block.
    h = menu.m_hMenu;
  }
  EXPECT_FALSE(IsMenu(h));
  // Drops only what creation logged; the chosen command is still queued until Pump.
  wnd.calls.clear();
  Pump();
  EXPECT_EQ((std::vector<std::string>{"command a"}), wnd.calls);
}

}  // namespace
