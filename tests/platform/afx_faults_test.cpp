// The MFC layer when a handler throws or memory runs out: no exception
// leaves a window procedure, Windows gets the result it reads as failure,
// and a CWnd that cannot be entered in its map leaves its window alone.
#include <afxwin.h>
#include <plathost.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "support/FailingOperatorNew.h"
#include "user_recorder.h"

namespace {

using usertest::MakeTop;
using usertest::Pump;

class CThrowingWnd : public CWnd {
 public:
  bool bThrowOnCreate = false;
  int nPaints = 0;
  int nClicks = 0;

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT) {
    if (bThrowOnCreate) throw std::bad_alloc();
    return 0;
  }
  afx_msg void OnPaint() {
    ++nPaints;
    throw std::runtime_error("paint failed");
  }
  afx_msg void OnLButtonDown(UINT, CPoint) {
    ++nClicks;
    throw 42;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CThrowingWnd, CWnd)
ON_WM_CREATE()
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

class AfxFaults : public usertest::UserTest {
 protected:
  void SetUp() override {
    UserTest::SetUp();
    host = MakeTop("RecWnd", 0, 0, 400, 300);
    hostWnd.Attach(host);
    Pump();
  }
  void TearDown() override {
    PlatFailNth(PLATFAULT_NEW, 0, FALSE);
    zrtest::CountAllocationsOf(nullptr);
    hostWnd.Detach();
    DestroyWindow(host);
    UserTest::TearDown();
  }
  HWND host = nullptr;
  CWnd hostWnd;
};

TEST_F(AfxFaults, AThrowingHandlerIsStoppedWithTheResultWindowsReadsAsFailure) {
  // WM_CREATE: creation fails and no window is left.
  CThrowingWnd refused;
  refused.bThrowOnCreate = true;
  EXPECT_FALSE(refused.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), &hostWnd, 1));
  EXPECT_EQ(refused.GetSafeHwnd(), nullptr);
  EXPECT_EQ(GetWindow(host, GW_CHILD), nullptr);

  CThrowingWnd wnd;
  ASSERT_TRUE(wnd.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), &hostWnd, 2));
  // WM_PAINT: the window is validated, so the paint is not asked again and
  // again; the next invalidation paints anew.
  Pump();
  EXPECT_EQ(wnd.nPaints, 1);
  EXPECT_FALSE(GetUpdateRect(wnd.m_hWnd, nullptr, FALSE));
  wnd.Invalidate(FALSE);
  Pump();
  EXPECT_EQ(wnd.nPaints, 2);
  // Any other message: 0, and the window goes on working.
  EXPECT_EQ(SendMessageA(wnd.m_hWnd, WM_LBUTTONDOWN, 0, 0), 0);
  EXPECT_EQ(SendMessageA(wnd.m_hWnd, WM_LBUTTONDOWN, 0, 0), 0);
  EXPECT_EQ(wnd.nClicks, 2);
  EXPECT_TRUE(wnd.DestroyWindow());
  EXPECT_EQ(wnd.GetSafeHwnd(), nullptr);
}

// A full permanent map that cannot grow: Attach fails, and the CWnd's
// destructor leaves the window it could not take alone.
TEST_F(AfxFaults, ACWndThatCannotBeEnteredLeavesTheWindowAlone) {
  std::vector<std::unique_ptr<CWnd>> held;
  std::vector<HWND> children;
  for (int i = 0; i < 80; ++i) {
    HWND h = CreateWindowExA(0, "RecWnd", "", WS_CHILD, 0, 0, 10, 10, host, nullptr, nullptr, nullptr);
    ASSERT_NE(h, nullptr);
    children.push_back(h);
  }
  zrtest::CountAllocationsOf("libwinplat.so");
  PlatFailNth(PLATFAULT_NEW, 1, TRUE);
  HWND hRefused = nullptr;
  for (HWND h : children) {
    auto wnd = std::make_unique<CWnd>();  // made before the counter can fail it
    if (!wnd->Attach(h)) {
      hRefused = h;
      EXPECT_EQ(wnd->GetSafeHwnd(), nullptr);
      wnd.reset();
      break;
    }
    held.push_back(std::move(wnd));
  }
  ASSERT_NE(hRefused, nullptr) << "the map grew without memory";
  EXPECT_TRUE(IsWindow(hRefused));
  EXPECT_EQ(CWnd::FromHandlePermanent(hRefused), nullptr);
  PlatFailNth(PLATFAULT_NEW, 0, FALSE);

  for (auto &wnd : held) wnd->Detach();
  for (HWND h : children) EXPECT_TRUE(DestroyWindow(h));
  EXPECT_EQ(GetWindow(host, GW_CHILD), nullptr);
}

}  // namespace
