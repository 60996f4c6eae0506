#include "user_recorder.h"

#include <windowsx.h>

namespace usertest {
namespace {

class Input : public UserTest {
 protected:
  void SetUp() override {
    UserTest::SetUp();
    top = MakeTop("RecWnd", 100, 100, 400, 300);
    child = MakeChild("RecDbl", top, 50, 60, 100, 80, 1);
    Pump();
    rec.Clear();
  }
  void Click(int x, int y, DWORD down = MOUSEEVENTF_LEFTDOWN, DWORD up = MOUSEEVENTF_LEFTUP) {
    SetCursorPos(x, y);
    mouse_event(down, 0, 0, 0, 0);
    mouse_event(up, 0, 0, 0, 0);
    PumpInput();
  }
  std::vector<UINT> Buttons(HWND h) const {
    std::vector<UINT> out;
    for (UINT m : rec.Messages(h))
      if (m >= WM_LBUTTONDOWN && m <= WM_MOUSELAST) out.push_back(m);
    return out;
  }
  HWND top = nullptr;
  HWND child = nullptr;
};

TEST_F(Input, ClicksGoToTheDeepestEnabledWindowInClientCoordinates) {
  rec.ignored.clear();
  Click(160, 170);
  EXPECT_EQ("NCHITTEST SETCURSOR MOUSEMOVE NCHITTEST SETCURSOR LBUTTONDOWN NCHITTEST SETCURSOR LBUTTONUP",
            Names(rec.Messages(child)));
  // The child's default WM_SETCURSOR asks the parent first; the press is
  // told to the parent in its own coordinates.
  EXPECT_EQ("SETCURSOR PARENTNOTIFY SETCURSOR SETCURSOR", Names(rec.Messages(top)));
  EXPECT_EQ(MAKEWPARAM(WM_LBUTTONDOWN, 0), rec.Of(WM_PARENTNOTIFY)[0].wParam);
  EXPECT_EQ(MAKELPARAM(60, 70), rec.Of(WM_PARENTNOTIFY)[0].lParam);
  const Rec down = rec.Of(WM_LBUTTONDOWN)[0];
  EXPECT_EQ(10, GET_X_LPARAM(down.lParam));
  EXPECT_EQ(10, GET_Y_LPARAM(down.lParam));
  EXPECT_EQ(static_cast<WPARAM>(MK_LBUTTON), down.wParam);
  EXPECT_EQ(0u, rec.Of(WM_LBUTTONUP)[0].wParam);
  std::vector<LPARAM> setCursor;
  for (const Rec &r : rec.Of(WM_SETCURSOR))
    if (r.hwnd == child) setCursor.push_back(r.lParam);
  ASSERT_EQ(3u, setCursor.size());
  EXPECT_EQ(MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN), setCursor[1]);
  rec.ignored = {WM_NCHITTEST};

  // Disabled or hidden, the child lets its parent have the click.
  for (auto hide : {+[](HWND h) { EnableWindow(h, FALSE); }, +[](HWND h) { ShowWindow(h, SW_HIDE); }}) {
    EnableWindow(child, TRUE);
    ShowWindow(child, SW_SHOW);
    hide(child);
    rec.Clear();
    Click(160, 170);
    EXPECT_TRUE(Buttons(child).empty());
    ASSERT_EQ(2u, Buttons(top).size());
    EXPECT_EQ(MAKELPARAM(60, 70), rec.Of(WM_LBUTTONDOWN)[0].lParam);
  }
  // Over no window, nothing is delivered.
  rec.Clear();
  Click(5, 5);
  EXPECT_TRUE(rec.log.empty());
}

TEST_F(Input, CaptureGetsEverythingSignedAndWithoutSetCursor) {
  SetCursorPos(160, 170);
  PumpInput();
  SetCapture(child);
  rec.Clear();
  SetCursorPos(120, 130);  // left of and above the child
  mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
  mouse_event(MOUSEEVENTF_MOVE, static_cast<DWORD>(-30), 0, 0, 0);
  PumpInput();
  EXPECT_EQ("MOUSEMOVE LBUTTONDOWN MOUSEMOVE", Names(rec.Messages(child)));
  EXPECT_TRUE(rec.Messages(top).empty());
  const Rec move = rec.Of(WM_MOUSEMOVE)[1];
  EXPECT_EQ(-60, GET_X_LPARAM(move.lParam));
  EXPECT_EQ(-30, GET_Y_LPARAM(move.lParam));
  POINT pt;
  GetCursorPos(&pt);
  EXPECT_EQ(90, pt.x);

  // Whoever takes the capture, the loser hears of it.
  rec.Clear();
  EXPECT_EQ(child, SetCapture(top));
  EXPECT_TRUE(ReleaseCapture());
  ASSERT_EQ(2u, rec.Of(WM_CAPTURECHANGED).size());
  EXPECT_EQ(child, rec.Of(WM_CAPTURECHANGED)[0].hwnd);
  EXPECT_EQ(reinterpret_cast<LPARAM>(top), rec.Of(WM_CAPTURECHANGED)[0].lParam);
  EXPECT_EQ(top, rec.Of(WM_CAPTURECHANGED)[1].hwnd);
  EXPECT_EQ(nullptr, GetCapture());
}

// A double-click's WM_SETCURSOR and WM_PARENTNOTIFY name the press; a
// child with WS_EX_NOPARENTNOTIFY keeps its presses to itself; the right
// button's release asks for a context menu, which a child passes up.
TEST_F(Input, PressesAreToldUpTheTreeAndARightReleaseAsksForAMenu) {
  Click(160, 170);
  rec.Clear();
  Click(160, 170);
  ASSERT_EQ(1u, rec.Of(WM_LBUTTONDBLCLK).size());
  EXPECT_EQ(MAKEWPARAM(WM_LBUTTONDOWN, 0), rec.Of(WM_PARENTNOTIFY)[0].wParam);
  std::vector<LPARAM> setCursor;
  for (const Rec &r : rec.Of(WM_SETCURSOR))
    if (r.hwnd == child) setCursor.push_back(r.lParam);
  ASSERT_EQ(3u, setCursor.size());  // move, press, release
  EXPECT_EQ(MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN), setCursor[1]);

  SetWindowLongA(child, GWL_EXSTYLE, WS_EX_NOPARENTNOTIFY);
  rec.Clear();
  Click(160, 170, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
  EXPECT_TRUE(rec.Of(WM_PARENTNOTIFY).empty());
  const std::vector<Rec> menus = rec.Of(WM_CONTEXTMENU);
  ASSERT_EQ(2u, menus.size());
  EXPECT_EQ(child, menus[0].hwnd);
  EXPECT_EQ(top, menus[1].hwnd);
  EXPECT_EQ(reinterpret_cast<WPARAM>(child), menus[1].wParam);
  EXPECT_EQ(MAKELPARAM(160, 170), menus[1].lParam);  // screen coordinates
}

// With the capture given up, the window under the pointer gets a mouse move.
TEST_F(Input, ReleasingTheCaptureMovesTheMouseWhereItIs) {
  SetCursorPos(160, 170);
  PumpInput();
  SetCapture(top);
  rec.Clear();
  ReleaseCapture();
  PumpInput();
  EXPECT_EQ("CAPTURECHANGED SETCURSOR", Names(rec.Messages(top)));  // the child's WM_SETCURSOR asks it
  EXPECT_EQ("SETCURSOR MOUSEMOVE", Names(rec.Messages(child)));

  // Over no window nothing is queued, so a capture taken next gets nothing.
  SetCursorPos(5, 5);
  PumpInput();
  SetCapture(child);
  ReleaseCapture();
  SetCapture(child);
  rec.Clear();
  PumpInput();
  EXPECT_TRUE(rec.Of(WM_MOUSEMOVE).empty());
}

// Taking the capture one holds tells the holder too; disabling a window
// sends WM_CANCELMODE, whose default handling gives up its capture; a
// window destroyed loses it untold.
TEST_F(Input, CaptureIsToldAgainCancelledByDisablingAndGoesWithItsWindow) {
  SetCapture(child);
  rec.Clear();
  EXPECT_EQ(child, SetCapture(child));
  ASSERT_EQ(1u, rec.Of(WM_CAPTURECHANGED).size());
  EXPECT_EQ(reinterpret_cast<LPARAM>(child), rec.Of(WM_CAPTURECHANGED)[0].lParam);

  rec.Clear();
  EnableWindow(child, FALSE);
  EXPECT_EQ("CANCELMODE CAPTURECHANGED ENABLE", Names(rec.Messages(child)));
  EXPECT_EQ(nullptr, GetCapture());
  rec.Clear();
  EnableWindow(top, FALSE);  // no capture: WM_CANCELMODE all the same
  EXPECT_EQ("CANCELMODE ENABLE", Names(rec.Messages(top)));
  EnableWindow(top, TRUE);
  EnableWindow(child, TRUE);

  // A window that answers WM_CANCELMODE itself keeps the capture.
  rec.hook = [&](HWND, UINT m, WPARAM, LPARAM, LRESULT *) { return m == WM_CANCELMODE; };
  SetCapture(child);
  EnableWindow(child, FALSE);
  EXPECT_EQ(child, GetCapture());
  rec.hook = nullptr;

  rec.Clear();
  EXPECT_TRUE(DestroyWindow(child));
  EXPECT_TRUE(rec.Of(WM_CAPTURECHANGED).empty());
  EXPECT_EQ(nullptr, GetCapture());
}

TEST_F(Input, ClassCursorComesBackAtEveryMove) {
  const HCURSOR classCursor = reinterpret_cast<HCURSOR>(GetClassLongPtrA(child, GCLP_HCURSOR));
  const HCURSOR own = reinterpret_cast<HCURSOR>(static_cast<uintptr_t>(0x4242));
  SetCursorPos(160, 170);
  PumpInput();
  // Over the child its own class cursor shows, not the parent's.
  EXPECT_EQ(classCursor, GetCursor());
  EXPECT_EQ(classCursor, SetCursor(own));
  EXPECT_EQ(own, PlatGetCurrentCursor());
  SetCursorPos(161, 170);
  PumpInput();
  EXPECT_EQ(classCursor, GetCursor());
  // A handler that answers WM_SETCURSOR keeps its own cursor.
  rec.hook = [&](HWND h, UINT m, WPARAM, LPARAM, LRESULT *r) {
    if (m != WM_SETCURSOR || h != child) return false;
    SetCursor(own);
    *r = TRUE;
    return true;
  };
  SetCursorPos(162, 170);
  PumpInput();
  EXPECT_EQ(own, GetCursor());
}

TEST_F(Input, DoubleClicksNeedTheClassStyleTimeAndPlace) {
  struct Case {
    const char *what;
    const char *cls;
    DWORD gap;
    int dx;
    UINT second;
  } cases[] = {
      {"quick and still", "RecDbl", 100, 0, WM_LBUTTONDBLCLK},
      {"at the double-click time", "RecDbl", 500, 0, WM_LBUTTONDBLCLK},
      {"too slow", "RecDbl", 501, 0, WM_LBUTTONDOWN},
      {"inside the rectangle", "RecDbl", 100, 2, WM_LBUTTONDBLCLK},
      {"too far", "RecDbl", 100, 3, WM_LBUTTONDOWN},
      {"class without CS_DBLCLKS", "RecWnd", 100, 0, WM_LBUTTONDOWN},
  };
  for (const Case &c : cases) {
    HWND w = MakeChild(c.cls, top, 200, 0, 100, 100);
    Pump();
    rec.Clear();
    Click(350, 150);
    PlatAdvanceClock(c.gap);
    Click(350 + c.dx, 150);
    EXPECT_EQ(Names({WM_LBUTTONDOWN, WM_LBUTTONUP, c.second, WM_LBUTTONUP}), Names(Buttons(w))) << c.what;
    DestroyWindow(w);
  }
  // A third quick click starts a new pair.
  rec.Clear();
  for (int i = 0; i < 3; ++i) Click(160, 170);
  EXPECT_EQ("LBUTTONDOWN LBUTTONUP LBUTTONDBLCLK LBUTTONUP LBUTTONDOWN LBUTTONUP", Names(Buttons(child)));
}

TEST_F(Input, AbsoluteCoordinatesAreNormalisedAcrossTheScreen) {
  const struct {
    DWORD dx, dy;
    LONG x, y;
  } cases[] = {{0, 0, 0, 0}, {65535, 65535, 1919, 1079}, {(1000 * 65536 + 1919) / 1920, 32768, 1000, 540}};
  for (const auto &c : cases) {
    mouse_event(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, c.dx, c.dy, 0, 0);
    POINT pt;
    GetCursorPos(&pt);
    EXPECT_EQ(c.x, pt.x);
    EXPECT_EQ(c.y, pt.y);
  }
  INPUT in[2] = {};
  in[0].type = INPUT_MOUSE;
  in[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  in[1].type = INPUT_KEYBOARD;
  EXPECT_EQ(1u, SendInput(2, in, sizeof(INPUT)));
  EXPECT_EQ(0u, SendInput(2, in, sizeof(INPUT) - 1));
  PumpInput();
}

}  // namespace
}  // namespace usertest
