#include "user_recorder.h"

#include <plathost.h>

#include <cstdio>
#include <string>
#include <vector>

namespace usertest {
namespace {

using Messages = UserTest;

TEST_F(Messages, SendIsSynchronousAndReentrant) {
  HWND w = MakeTop("RecWnd", 0, 0, 10, 10);
  std::vector<int> order;
  rec.hook = [&](HWND h, UINT m, WPARAM wp, LPARAM, LRESULT *r) {
    if (m != WM_USER) return false;
    order.push_back(static_cast<int>(wp));
    // Each level asks the next before answering: depth 0 answers 1, ...
    *r = wp < 3 ? SendMessageA(h, WM_USER, wp + 1, 0) + 1 : 0;
    order.push_back(-static_cast<int>(wp));
    return true;
  };
  EXPECT_EQ(3, SendMessageA(w, WM_USER, 0, 0));
  EXPECT_EQ((std::vector<int>{0, 1, 2, 3, -3, -2, -1, 0}), order);
}

TEST_F(Messages, PostedComeInOrderThenQuit) {
  HWND a = MakeTop("RecWnd", 0, 0, 10, 10);
  HWND b = MakeTop("RecWnd", 0, 0, 10, 10);
  ValidateRect(a, nullptr);
  ValidateRect(b, nullptr);
  PostMessageA(a, WM_USER, 1, 0);
  PostMessageA(b, WM_USER + 1, 2, 0);
  PostMessageA(nullptr, WM_USER + 2, 3, 0);
  PostQuitMessage(9);
  PostMessageA(a, WM_USER + 3, 4, 0);
  MSG m;
  // A window filter takes only that window's messages.
  ASSERT_TRUE(PeekMessageA(&m, b, 0, 0, PM_REMOVE));
  EXPECT_EQ(static_cast<UINT>(WM_USER + 1), m.message);
  std::vector<WPARAM> got;
  BOOL r;
  while ((r = GetMessageA(&m, nullptr, 0, 0)) > 0) got.push_back(m.wParam);
  EXPECT_EQ(0, r);
  EXPECT_EQ(9u, m.wParam);
  EXPECT_EQ((std::vector<WPARAM>{1, 3, 4}), got);
  // Nothing can come on a hand-driven clock: GetMessage fails rather than hang.
  EXPECT_EQ(-1, GetMessageA(&m, nullptr, 0, 0));
  EXPECT_FALSE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
}

// The host's text and paint hooks see what a painter does, in order: the
// paint with its rectangle, each DrawTextA that draws with the DC's state
// still as it draws with, never a measure, and the end of the paint.
TEST_F(Messages, TextAndPaintHooksSeeEachTextDrawnInsideItsPaint) {
  struct Seen {
    std::vector<std::string> events;
    static void Text(void *ctx, HDC hdc, LPCSTR psz, int cch, const RECT *prc, UINT fmt) {
      char line[96];
      snprintf(line, sizeof line, "text %.*s %d,%d,%d,%d %#x %06lx", cch < 0 ? 64 : cch, psz, int(prc->left),
               int(prc->top), int(prc->right), int(prc->bottom), fmt, static_cast<unsigned long>(GetTextColor(hdc)));
      static_cast<Seen *>(ctx)->events.push_back(line);
    }
    static void Paint(void *ctx, HWND, const PAINTSTRUCT *ps, BOOL begin) {
      char line[64];
      snprintf(line, sizeof line, "%s %d,%d,%d,%d", begin ? "begin" : "end", int(ps->rcPaint.left),
               int(ps->rcPaint.top), int(ps->rcPaint.right), int(ps->rcPaint.bottom));
      static_cast<Seen *>(ctx)->events.push_back(line);
    }
  } seen;
  HWND w = MakeTop("RecWnd", 0, 0, 100, 100);
  Pump();
  rec.hook = [&](HWND h, UINT m, WPARAM, LPARAM, LRESULT *) {
    if (m != WM_PAINT) return false;
    PAINTSTRUCT ps = {};
    HDC hdc = BeginPaint(h, &ps);
    RECT rc = {1, 2, 50, 20};
    SetTextColor(hdc, RGB(0x11, 0x22, 0x33));
    DrawTextA(hdc, "-40.00", -1, &rc, DT_RIGHT | DT_SINGLELINE);
    DrawTextA(hdc, "-40.00", 3, &rc, DT_CALCRECT);
    DrawTextA(hdc, "x", 1, nullptr, 0);
    EndPaint(h, &ps);
    return true;
  };
  PlatSetTextHooks(&Seen::Text, &Seen::Paint, &seen);
  RECT dirty = {5, 6, 70, 80};
  InvalidateRect(w, &dirty, FALSE);
  Pump();
  PlatSetTextHooks(nullptr, nullptr, nullptr);
  InvalidateRect(w, &dirty, FALSE);
  Pump();
  EXPECT_EQ((std::vector<std::string>{"begin 5,6,70,80", "text -40.00 1,2,50,20 0x22 332211", "end 5,6,70,80"}),
            seen.events);
}

TEST_F(Messages, PaintComesWhenNothingElseWaitsWithTheBoundingRect) {
  HWND w = MakeTop("RecWnd", 0, 0, 100, 100);
  Pump();
  rec.Clear();
  RECT r1 = {10, 10, 20, 20}, r2 = {50, 40, 60, 45};
  InvalidateRect(w, &r1, FALSE);
  InvalidateRect(w, &r2, TRUE);
  PostMessageA(w, WM_USER, 0, 0);
  PAINTSTRUCT ps = {};
  bool painted = false;
  rec.hook = [&](HWND h, UINT m, WPARAM, LPARAM, LRESULT *) {
    if (m != WM_PAINT) return false;
    BeginPaint(h, &ps);
    EndPaint(h, &ps);
    painted = true;
    return true;
  };
  EXPECT_EQ(2, Pump());
  EXPECT_EQ("USER PAINT ERASEBKGND", Names(rec.Messages(w)));
  EXPECT_TRUE(painted);
  EXPECT_EQ(10, ps.rcPaint.left);
  EXPECT_EQ(10, ps.rcPaint.top);
  EXPECT_EQ(60, ps.rcPaint.right);
  EXPECT_EQ(45, ps.rcPaint.bottom);
  EXPECT_TRUE(ps.fErase);  // no class brush: the erase is left to the painter

  // Without an erase request there is no WM_ERASEBKGND; validated, no paint.
  rec.Clear();
  InvalidateRect(w, nullptr, FALSE);
  Pump();
  EXPECT_EQ("PAINT", Names(rec.Messages(w)));
  EXPECT_FALSE(ps.fErase);
  InvalidateRect(w, nullptr, TRUE);
  ValidateRect(w, nullptr);
  rec.Clear();
  EXPECT_EQ(0, Pump());
  // Outside the client area nothing is invalid.
  RECT outside = {200, 200, 300, 300};
  InvalidateRect(w, &outside, TRUE);
  EXPECT_FALSE(GetUpdateRect(w, nullptr, FALSE));
}

TEST_F(Messages, ParentPaintsBeforeChildAndReachesChildrenUnlessClipped) {
  HWND top = MakeTop("RecWnd", 0, 0, 100, 100);
  HWND child = MakeChild("RecWnd", top, 50, 50, 20, 20);
  Pump();
  rec.Clear();
  RECT over = {60, 60, 100, 100};
  InvalidateRect(top, &over, TRUE);
  RECT rc;
  ASSERT_TRUE(GetUpdateRect(child, &rc, FALSE));
  EXPECT_EQ(10, rc.left);
  EXPECT_EQ(20, rc.right);
  Pump();
  EXPECT_EQ("PAINT ERASEBKGND PAINT ERASEBKGND", Names(rec.Messages()));
  EXPECT_EQ(top, rec.log[0].hwnd);
  EXPECT_EQ(child, rec.log[2].hwnd);

  // A child's invalidation stays in the child.
  InvalidateRect(child, nullptr, TRUE);
  EXPECT_FALSE(GetUpdateRect(top, nullptr, FALSE));
  Pump();
  // WS_CLIPCHILDREN keeps the parent's invalidation out of its children.
  SetWindowLongA(top, GWL_STYLE, GetWindowLongA(top, GWL_STYLE) | WS_CLIPCHILDREN);
  InvalidateRect(top, nullptr, TRUE);
  EXPECT_FALSE(GetUpdateRect(child, nullptr, FALSE));
}

// Children invalidated through their parent erase even when the parent
// does not; a window shown is erased at once and its WM_PAINT reports the
// erase as undone when WM_ERASEBKGND answered 0.
TEST_F(Messages, ErasingThroughTheParentAndWhenShown) {
  HWND top = MakeTop("RecWnd", 0, 0, 100, 100);
  HWND child = MakeChild("RecWnd", top, 10, 10, 20, 20);
  Pump();
  std::vector<std::pair<HWND, BOOL>> paints;
  LRESULT eraseAnswer = 0;
  rec.hook = [&](HWND h, UINT m, WPARAM, LPARAM, LRESULT *r) {
    if (m == WM_ERASEBKGND) {
      *r = eraseAnswer;
      return true;
    }
    if (m != WM_PAINT) return false;
    PAINTSTRUCT ps;
    BeginPaint(h, &ps);
    paints.push_back({h, ps.fErase});
    EndPaint(h, &ps);
    return true;
  };
  rec.Clear();
  InvalidateRect(top, nullptr, FALSE);
  Pump();
  EXPECT_EQ("PAINT PAINT ERASEBKGND", Names(rec.Messages()));  // the child's BeginPaint erases
  EXPECT_EQ(child, rec.Of(WM_ERASEBKGND)[0].hwnd);

  for (LRESULT answer : {LRESULT(0), LRESULT(1)}) {
    eraseAnswer = answer;
    ShowWindow(child, SW_HIDE);
    Pump();
    rec.Clear();
    paints.clear();
    ShowWindow(child, SW_SHOW);
    EXPECT_EQ("SHOWWINDOW POSCHANGING ERASEBKGND POSCHANGED", Names(rec.Messages(child)));
    Pump();
    EXPECT_EQ("SHOWWINDOW POSCHANGING ERASEBKGND POSCHANGED PAINT", Names(rec.Messages(child)));
    ASSERT_EQ(1u, paints.size());
    EXPECT_EQ(answer == 0, paints[0].second != FALSE) << answer;
  }
}

// What a shown child leaves of its parent is invalidated there: erased at
// once when the child is hidden or sized, when the parent paints after a
// move alone.
TEST_F(Messages, ParentRepaintsWhatAChildUncovers) {
  const struct {
    const char *what;
    void (*change)(HWND);
    RECT uncovered;
    bool erasedAtOnce;
  } cases[] = {
      {"hidden", [](HWND a) { ShowWindow(a, SW_HIDE); }, {10, 10, 60, 60}, true},
      {"smaller",
       [](HWND a) { SetWindowPos(a, nullptr, 0, 0, 20, 50, SWP_NOMOVE | SWP_NOZORDER); },
       {30, 10, 60, 60},
       true},
      {"moved",
       [](HWND a) { SetWindowPos(a, nullptr, 15, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER); },
       {10, 10, 15, 60},
       false},
      {"unredrawn",
       [](HWND a) {
         SetWindowPos(a, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOREDRAW);
       },
       {0, 0, 0, 0},
       false},
  };
  for (const auto &c : cases) {
    HWND top = MakeTop("RecWnd", 0, 0, 200, 200);
    HWND a = MakeChild("RecWnd", top, 10, 10, 50, 50);
    Pump();
    rec.Clear();
    c.change(a);
    RECT u = {0, 0, 0, 0};
    GetUpdateRect(top, &u, FALSE);
    EXPECT_EQ(c.uncovered.left, u.left) << c.what;
    EXPECT_EQ(c.uncovered.top, u.top) << c.what;
    EXPECT_EQ(c.uncovered.right, u.right) << c.what;
    EXPECT_EQ(c.uncovered.bottom, u.bottom) << c.what;
    EXPECT_EQ(c.erasedAtOnce, !rec.Of(WM_ERASEBKGND).empty()) << c.what;
    Pump();
    EXPECT_EQ(!IsRectEmpty(&c.uncovered), rec.Of(WM_ERASEBKGND).size() == 1u) << c.what;
    DestroyWindow(top);
  }
}

TEST_F(Messages, SizeChangesRepaintAllWithRedrawStylesElseOnlyWhatIsUncovered) {
  HWND top = MakeTop("RecWnd", 0, 0, 300, 300);
  HWND redraw = MakeChild("RecRedraw", top, 0, 0, 50, 50);
  HWND plain = MakeChild("RecWnd", top, 100, 0, 50, 50);
  Pump();
  rec.Clear();
  MoveWindow(redraw, 0, 0, 60, 40, FALSE);
  MoveWindow(plain, 100, 0, 60, 40, FALSE);
  RECT rc;
  EXPECT_FALSE(GetUpdateRect(plain, &rc, FALSE));  // SWP_NOREDRAW
  EXPECT_FALSE(GetUpdateRect(redraw, &rc, FALSE));
  MoveWindow(redraw, 0, 0, 70, 40, TRUE);
  MoveWindow(plain, 100, 0, 70, 40, TRUE);
  // bRepaint TRUE paints at once (UpdateWindow): count the paints.
  EXPECT_EQ(2u, rec.Of(WM_PAINT).size());
  rec.Clear();
  rec.hook = [&](HWND h, UINT m, WPARAM, LPARAM, LRESULT *) {
    if (m == WM_PAINT) {
      GetUpdateRect(h, &rc, FALSE);
      EXPECT_EQ(h == redraw ? 0 : 70, rc.left);
    }
    return false;
  };
  SetWindowPos(redraw, nullptr, 0, 0, 80, 40, SWP_NOMOVE | SWP_NOZORDER);
  SetWindowPos(plain, nullptr, 0, 0, 80, 40, SWP_NOMOVE | SWP_NOZORDER);
  Pump();
  EXPECT_EQ(2u, rec.Of(WM_PAINT).size());
}

TEST_F(Messages, TimersFireExactlyOnTheClockAndCoalesce) {
  HWND w = MakeTop("RecWnd", 0, 0, 10, 10);
  Pump();
  rec.Clear();
  ASSERT_EQ(7u, SetTimer(w, 7, 100, nullptr));
  const DWORD start = GetTickCount();
  PlatAdvanceClock(99);
  EXPECT_EQ(0, Pump());
  PlatAdvanceClock(1);
  EXPECT_EQ(1, Pump());
  ASSERT_EQ(1u, rec.Of(WM_TIMER).size());
  EXPECT_EQ(7u, rec.Of(WM_TIMER)[0].wParam);
  // Three periods missed give one message; the cadence stays on the grid.
  PlatAdvanceClock(350);
  EXPECT_EQ(1, Pump());
  PlatAdvanceClock(49);
  EXPECT_EQ(0, Pump());
  PlatAdvanceClock(1);
  EXPECT_EQ(1, Pump());
  EXPECT_EQ(start + 500, GetTickCount());
  // Setting it again restarts the period; killing stops it.
  SetTimer(w, 7, 100, nullptr);
  PlatAdvanceClock(60);
  SetTimer(w, 7, 100, nullptr);
  PlatAdvanceClock(60);
  EXPECT_EQ(0, Pump());
  EXPECT_TRUE(KillTimer(w, 7));
  EXPECT_FALSE(KillTimer(w, 7));
  PlatAdvanceClock(1000);
  EXPECT_EQ(0, Pump());
  // Sleep on the clock moved by hand moves it on, so a timer falls due.
  SetTimer(w, 8, 100, nullptr);
  const DWORD before = GetTickCount();
  Sleep(150);
  EXPECT_EQ(before + 150, GetTickCount());
  rec.Clear();
  EXPECT_EQ(1, Pump());
  EXPECT_EQ(8u, rec.Of(WM_TIMER)[0].wParam);
}

TEST_F(Messages, TimersFireInDueOrderAndGoWithTheirWindow) {
  HWND a = MakeTop("RecWnd", 0, 0, 10, 10);
  HWND b = MakeTop("RecWnd", 0, 0, 10, 10);
  Pump();
  rec.Clear();
  SetTimer(a, 1, 300, nullptr);
  SetTimer(b, 2, 200, nullptr);
  SetTimer(a, 3, 5, nullptr);  // raised to USER_TIMER_MINIMUM
  PlatAdvanceClock(300);
  Pump();
  std::vector<WPARAM> ids;
  for (const Rec &r : rec.Of(WM_TIMER)) ids.push_back(r.wParam);
  EXPECT_EQ((std::vector<WPARAM>{3, 2, 1}), ids);
  DestroyWindow(a);
  rec.Clear();
  PlatAdvanceClock(1000);
  Pump();
  ASSERT_EQ(1u, rec.Of(WM_TIMER).size());
  EXPECT_EQ(b, rec.Of(WM_TIMER)[0].hwnd);
  EXPECT_EQ(0u, SetTimer(a, 1, 100, nullptr));
}

std::vector<UINT_PTR> g_procCalls;
void CALLBACK RecordTimerProc(HWND, UINT, UINT_PTR id, DWORD) { g_procCalls.push_back(id); }

TEST_F(Messages, TimerProcsAreCalledOnlyForLiveTimers) {
  g_procCalls.clear();
  HWND w = MakeTop("RecWnd", 0, 0, 10, 10);
  Pump();
  const UINT_PTR thread = SetTimer(nullptr, 0, 50, RecordTimerProc);
  ASSERT_NE(0u, thread);
  SetTimer(w, 4, 50, RecordTimerProc);
  PlatAdvanceClock(50);
  Pump();
  EXPECT_EQ((std::vector<UINT_PTR>{thread, 4}), g_procCalls);
  EXPECT_EQ(0u, rec.Of(WM_TIMER).size());  // a timer procedure takes the place of the window's
  KillTimer(nullptr, thread);
  KillTimer(w, 4);
  // A forged WM_TIMER naming a procedure calls nothing.
  MSG forged = {w, WM_TIMER, 4, reinterpret_cast<LPARAM>(RecordTimerProc), 0, {0, 0}};
  DispatchMessageA(&forged);
  EXPECT_EQ(2u, g_procCalls.size());
}

}  // namespace
}  // namespace usertest
