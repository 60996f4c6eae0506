// CMyScrollBar as a window: its class, its state and operations, its
// painting probed on its own surface, and the user's presses, drags and
// clicks delivered as mouse messages.
#include <gtest/gtest.h>

#include <limits.h>

#include <vector>

#include <afxwin.h>

#include "scrollbar/MyScrollBar.h"
#include "scrollbar_fixture.h"

namespace {

// The constructor itself registers the window class, so a bar can be built before any window
// exists. A process holds many bars, and a second registration of the same name must not fail or
// complain.
TEST(ScrollBarClass, EveryConstructorRegistersTheClass) {
  CMyScrollBar first;
  CMyScrollBar second;  // registering again is quiet
  WNDCLASS wc = {};
  // This has to stop the test on failure: wc starts zeroed, so most of the checks below expect
  // zero or NULL and would pass without a registered class.
  ASSERT_TRUE(::GetClassInfo(AfxGetInstanceHandle(), MYSCROLLBAR_CLASSNAME, &wc));
  EXPECT_EQ(wc.style, static_cast<UINT>(CS_DBLCLKS | CS_PARENTDC));
  EXPECT_EQ(wc.style, 0x0088u);
  EXPECT_EQ(wc.cbClsExtra, 0);
  EXPECT_EQ(wc.cbWndExtra, 0);
  EXPECT_EQ(wc.hIcon, static_cast<HICON>(NULL));
  // System cursors are shared, so loading IDC_ARROW again gives the same handle and the two can be
  // compared directly.
  EXPECT_EQ(wc.hCursor, ::LoadCursor(NULL, IDC_ARROW));
  EXPECT_EQ(wc.hbrBackground, static_cast<HBRUSH>(NULL));
  EXPECT_EQ(wc.lpszMenuName, static_cast<LPCSTR>(NULL));
}

TEST(ScrollBarClass, StartingState) {
  CMyScrollBar bar;
  EXPECT_EQ(bar.m_nOrientation, 0);
  EXPECT_TRUE(bar.m_bReleased);
  EXPECT_EQ(bar.m_nPos, 0);
  EXPECT_EQ(bar.m_nMin, 0);
  // m_nEnd is one past the last position, so a new bar has the single position 0 and, by the rule
  // for ranges without a step, no thumb.
  EXPECT_EQ(bar.m_nEnd, 1);
  EXPECT_TRUE(::IsRectEmpty(&bar.m_rcThumb));
  // The loop walks the ten colour fields as an array that starts at m_clrFrame. They must stay
  // adjacent in the class and in this order; a field inserted among them would shift every slot
  // checked here and in the Palettes test.
  const COLORREF *slots = &bar.m_clrFrame;
  for (int i = 0; i < 10; ++i) EXPECT_EQ(slots[i], 0u) << "slot " << i;
  // Without a window the operations still work and paint nothing.
  bar.SetRange(0, 9, TRUE);
  EXPECT_TRUE(bar.SetPos(4, TRUE));
  EXPECT_EQ(bar.m_nPos, 4);
}

// SetRange stores max + 1, held at INT_MAX when the sum would overflow. If that equals min, the
// end becomes min + 1: (5, 4) gives 5, which is raised to 6. A maximum further below min is stored
// as it is, so (0, -5) gives the end -4.
TEST(ScrollBarClass, RangeAndPosition) {
  struct Case {
    int min, max, end;  // SetRange(min, max) and the end it stores
    int pos, result;    // then SetPos(pos)
  } cases[] = {
      {0, 9, 10, 25, 9},
      {0, 9, 10, -3, 0},
      {0, 9, 10, 4, 4},
      {0, -1, 1, 5, 0},
      {0, -5, -4, 3, 0},
      {0, -5, -4, -9, 0},
      {5, 4, 6, 0, 5},
      {-10, 10, 11, -20, -10},
      {0, INT_MAX, INT_MAX, INT_MAX, INT_MAX - 1},
      {INT_MAX, INT_MAX - 1, INT_MAX, 0, INT_MAX},
      {INT_MIN, INT_MIN, INT_MIN + 1, INT_MAX, INT_MIN},
  };
  for (const Case &c : cases) {
    CMyScrollBar bar;
    bar.SetRange(c.min, c.max, FALSE);
    EXPECT_EQ(bar.m_nMin, c.min);
    EXPECT_EQ(bar.m_nEnd, c.end) << c.min << ".." << c.max;
    // SetPos limits to end - 1 first and to the minimum last, so the minimum wins in an inverted
    // range: with 0 and the end -4, position 3 becomes -5 and then 0. With the end held at
    // INT_MAX, the highest position that can be reached is INT_MAX - 1.
    EXPECT_TRUE(bar.SetPos(c.pos, FALSE));
    EXPECT_EQ(bar.m_nPos, c.result) << c.min << ".." << c.max << " pos " << c.pos;
  }
  // The range is not applied to the position until the next SetPos.
  CMyScrollBar bar;
  bar.SetRange(0, 99, FALSE);
  bar.SetPos(80, FALSE);
  bar.SetRange(0, 9, FALSE);
  // Until then the position may lie outside the range, here 80 with an end of 10, so painting and
  // mouse code must cope with that state.
  EXPECT_EQ(bar.m_nPos, 80);
}

TEST(ScrollBarClass, Palettes) {
  CMyScrollBar bar;
  const COLORREF b = RGB(20, 30, 40);
  bar.SetColors(b);
  // A dark base gives a palette derived from it, while the last two slots are constants that do
  // not depend on the base.
  const COLORREF dark[10] = {theDrawKit.LightenColor(60, b),
                             b,
                             theDrawKit.LightenColor(85, b),
                             theDrawKit.LightenColor(80, b),
                             b,
                             theDrawKit.LightenColor(65, b),
                             theDrawKit.LightenColor(35, b),
                             theDrawKit.LightenColor(120, b),
                             RGB(142, 149, 162),
                             RGB(159, 166, 176)};
  const COLORREF *slots = &bar.m_clrFrame;
  for (int i = 0; i < 10; ++i) EXPECT_EQ(slots[i], dark[i]) << "dark slot " << i;

  const COLORREF light[10] = {0xDCDCDC, 0xF3EEEC, 0xFEFBFB, 0xEFEDED, 0xCDBFBE,
                              0xBDB4B4, 0xA29594, 0xF0F0F0, 0xA2958E, 0xFFFFFF};
  // A light base selects a fixed table, whatever its hue. One channel of 100 is enough, even with
  // the other two at zero.
  for (COLORREF base : {RGB(100, 0, 0), RGB(0, 0, 100), RGB(255, 255, 255)}) {
    bar.SetColors(base);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(slots[i], light[i]) << "light slot " << i;
  }
  // A top byte on the base never reaches a colour slot.
  bar.SetColors(0x01000000 | b);
  // These two fields take the base without lightening it, so a stray top byte would show up here
  // first.
  EXPECT_EQ(bar.m_clrTrackFrom, b);
  EXPECT_EQ(bar.m_clrFaceTo, b);
}

// ---- painting ----

TEST_F(ScrollBarWindow, ViewsBarAtForty) {
  UseDistinctColours();
  // The arguments are the end and the position, so this shows positions 0..99 at 40. The thumb's
  // top is 40 * 228/99 + 16 = 108.1, painted at 108.
  ShowRange(100, 40);
  EXPECT_EQ(Pixel(0, 0), kFrame);
  EXPECT_EQ(Pixel(14, 299), kFrame);
  EXPECT_EQ(Pixel(7, 0), kFrame);
  EXPECT_EQ(Pixel(0, 150), kFrame);
  EXPECT_EQ(Pixel(1, 200), kTrackFrom);  // track gradient, first column

  // Up button (1, 1, 14, 16): corners soften the track, edges stop short.
  EXPECT_EQ(Pixel(1, 1), theDrawKit.LightenColor(50, kTrackFrom));
  EXPECT_EQ(Pixel(2, 1), kEdgeLight);
  EXPECT_EQ(Pixel(12, 1), kEdgeLight);
  EXPECT_EQ(Pixel(1, 14), kEdgeLight);
  EXPECT_EQ(Pixel(2, 15), kEdgeDark);
  EXPECT_EQ(Pixel(13, 2), kEdgeDark);
  EXPECT_EQ(Pixel(2, 2), kFaceRing);
  EXPECT_EQ(Pixel(12, 13), kFaceRing);
  EXPECT_EQ(Pixel(3, 3), kFaceFrom);
  // Up glyph at cx = 3, cy = 6: first polyline (3, 9) -> (7, 5) -> (12, 10).
  EXPECT_EQ(Pixel(3, 9), kArrow);
  EXPECT_EQ(Pixel(7, 5), kArrow);
  EXPECT_EQ(Pixel(11, 9), kArrow);
  // GDI leaves the last point of a polyline unpainted, so the stroke ends at (11, 9).
  EXPECT_NE(Pixel(12, 10), kArrow);
  // Down button (1, 284, 14, 299), glyph at cx = 3, cy = 289.
  EXPECT_EQ(Pixel(2, 284), kEdgeLight);
  EXPECT_EQ(Pixel(2, 298), kEdgeDark);
  EXPECT_EQ(Pixel(3, 291), kArrow);   // (cx, cy + 2), third polyline
  EXPECT_EQ(Pixel(7, 295), kArrow);   // (cx + 4, cy + 6) turn
  EXPECT_EQ(Pixel(4, 290), kArrow);   // (cx + 1, cy + 1), first polyline
  EXPECT_NE(Pixel(12, 290), kArrow);  // (cx + 9, cy + 1), end left unpainted

  // Thumb (1, 108, 14, 148) and its grip rows 124..131, x 4..9.
  EXPECT_EQ(Pixel(1, 107), kTrackFrom);
  EXPECT_EQ(Pixel(1, 108), theDrawKit.LightenColor(50, kTrackFrom));
  EXPECT_EQ(Pixel(2, 108), kEdgeLight);
  EXPECT_EQ(Pixel(1, 109), kEdgeLight);
  EXPECT_EQ(Pixel(2, 147), kEdgeDark);
  // The thumb's bottom is exclusive: row 147 carries its dark edge and row 148 is track again.
  EXPECT_EQ(Pixel(1, 148), kTrackFrom);
  EXPECT_EQ(Pixel(3, 110), kFaceFrom);
  // The grip is eight rows in alternating colours, six pixels wide. It starts at 124 because (40 -
  // 8) * 0.5 + 0.5 = 16.5 is cut to 16 and added to the thumb's top, 108.
  for (int y = 124; y <= 131; ++y) {
    const COLORREF grip = (y - 124) % 2 == 0 ? kGrip : theDrawKit.DarkenColor(100, kGrip);
    EXPECT_EQ(Pixel(4, y), grip) << "y=" << y;
    EXPECT_EQ(Pixel(9, y), grip) << "y=" << y;
    EXPECT_NE(Pixel(10, y), grip) << "y=" << y;
    EXPECT_NE(Pixel(3, y), grip) << "y=" << y;
  }
  EXPECT_NE(Pixel(4, 123), kGrip);
  EXPECT_NE(Pixel(4, 132), theDrawKit.DarkenColor(100, kGrip));

  const CRect rcThumb(1, 108, 14, 148);
  EXPECT_EQ(CRect(m_pBar->m_rcThumb), rcThumb);
  EXPECT_EQ(m_pBar->m_nThumbLen, 40);
  // Painting leaves its own step here: 300 - 2 * 16 = 268 pixels of track, less the 40 of the
  // thumb, over 99 gaps. Pointer arithmetic takes a track of 272 and so a step of 232/99; the two
  // must not be mixed.
  EXPECT_EQ(m_pBar->m_fStep, 228.0f / 99);
}

TEST_F(ScrollBarWindow, ThumbPlacesAndSizes) {
  UseDistinctColours();
  struct Case {
    int height, end, pos;
    LONG top, len;
  } cases[] = {
      {300, 100, 0, 16, 40}, {300, 100, 99, 244, 40}, {300, 5, 0, 16, 54},
      {300, 5, 4, 230, 54},  {75, 100, 50, 18, 40},   {75, 2, 1, 19, 40},
  };
  // One bar goes through all the cases, so each must replace the thumb left by the one before. For
  // 5 positions at 4, the step is 53.6 and the top 4 * 53.6 + 16 = 230.4, painted at 230; the
  // thumb then ends at 284, where the down button begins. For 15 x 75 at 50 of 100, the top is 50
  // * 3/99 + 16 = 17.5, which goes up to 18.
  for (const Case &c : cases) {
    Place(15, c.height);
    ShowRange(c.end, c.pos);
    const LONG bottom = c.top + c.len;
    SCOPED_TRACE(testing::Message() << "15x" << c.height << " 0.." << c.end - 1 << " at " << c.pos);
    EXPECT_EQ(CRect(m_pBar->m_rcThumb), CRect(1, c.top, 14, bottom));
    EXPECT_EQ(m_pBar->m_nThumbLen, c.len);
    EXPECT_EQ(Pixel(2, c.top), kEdgeLight);
    EXPECT_EQ(Pixel(2, bottom - 1), kEdgeDark);
    EXPECT_EQ(Pixel(1, c.top + 1), kEdgeLight);
    EXPECT_EQ(Pixel(13, c.top + 1), kEdgeDark);
  }
}

TEST_F(ScrollBarWindow, SizeThresholds) {
  UseDistinctColours();
  // 15 x 74: buttons, no thumb.
  Place(15, 74);
  ShowRange(100, 0);
  EXPECT_EQ(Pixel(2, 1), kEdgeLight);
  EXPECT_EQ(Pixel(2, 58), kEdgeLight);  // down button (1, 58, 14, 73)
  // Column 1 is where a thumb would put its light edge, so plain track in all these rows means
  // that no thumb was painted.
  for (int y = 16; y < 58; ++y) EXPECT_EQ(Pixel(1, y), kTrackFrom) << "y=" << y;
  EXPECT_TRUE(::IsRectEmpty(&m_pBar->m_rcThumb));

  // 15 x 32: frame and track only; 15 x 33: buttons.
  Place(15, 32);
  ShowRange(100, 0);
  EXPECT_EQ(Pixel(0, 0), kFrame);
  EXPECT_EQ(Pixel(14, 31), kFrame);
  for (int y = 1; y < 31; ++y) EXPECT_EQ(Pixel(1, y), kTrackFrom) << "y=" << y;
  Place(15, 33);
  ShowRange(100, 0);
  // With 33 rows the buttons take 1..15 and 17..31, which leaves one row of track between them.
  // With 32 they would touch.
  EXPECT_EQ(Pixel(2, 1), kEdgeLight);

  // A single position never shows a thumb.
  Place(15, 300);
  ShowRange(1, 0);
  for (int y = 16; y < 284; ++y) EXPECT_EQ(Pixel(1, y), kTrackFrom) << "y=" << y;
}

TEST_F(ScrollBarWindow, LightPalette) {
  m_pBar->SetColors(RGB(255, 255, 255));
  ShowRange(100, 40);
  EXPECT_EQ(Pixel(0, 0), RGB(220, 220, 220));
  EXPECT_EQ(Pixel(14, 150), RGB(220, 220, 220));
  for (int y = 124; y <= 131; ++y)
    EXPECT_EQ(Pixel(6, y), (y - 124) % 2 == 0 ? RGB(255, 255, 255) : RGB(155, 155, 155)) << y;
}

TEST_F(ScrollBarWindow, PaintingSurvivesEverySize) {
  UseDistinctColours();
  const int sizes[][2] = {{0, 0},  {15, 0}, {0, 300}, {1, 1},   {2, 2},    {3, 40},
                          {15, 1}, {15, 5}, {15, 31}, {15, 75}, {200, 75}, {15, 4000}};
  const int ranges[][2] = {{100, 40}, {2, 1}, {1, 0}, {0, 0}, {-4, 0}};
  // Counted before the first of the sixty paintings, so a brush, pen or bitmap that any of them
  // fails to release shows in the comparison at the end.
  const DWORD nObjects = zrtest::GdiObjectCount();
  for (const auto &size : sizes) {
    Place(size[0], size[1]);
    for (const auto &range : ranges) ShowRange(range[0], range[1]);
    ::UpdateWindow(m_pBar->m_hWnd);
  }
  EXPECT_EQ(zrtest::GdiObjectCount(), nObjects);
}

TEST_F(ScrollBarWindow, InertBarPaintsNothing) {
  UseDistinctColours();
  // An orientation of -1 makes the bar inert: it neither paints nor reacts to the mouse.
  m_pBar->SetNotify(-1, m_hParent, 2137, 0);
  FillBar(RGB(1, 2, 3));
  ShowRange(100, 40);
  ::InvalidateRect(m_pBar->m_hWnd, NULL, TRUE);
  ::UpdateWindow(m_pBar->m_hWnd);
  // The rows fall on the frame, the up button, the place of the thumb and the frame again. The
  // fill also survives the requested erase, because the class has no background brush.
  for (int y : {0, 5, 120, 299}) EXPECT_EQ(Pixel(7, y), RGB(1, 2, 3));
}

TEST_F(ScrollBarWindow, PaintMessageRedrawsTheWholeBar) {
  UseDistinctColours();
  ShowRange(100, 40);
  FillBar(RGB(1, 2, 3));
  ::InvalidateRect(m_pBar->m_hWnd, NULL, TRUE);
  ::UpdateWindow(m_pBar->m_hWnd);
  EXPECT_EQ(Pixel(0, 0), kFrame);
  EXPECT_EQ(Pixel(2, 108), kEdgeLight);
  // Handling WM_PAINT must validate the window; an update region left behind would make Windows
  // send the message again and again.
  EXPECT_FALSE(::GetUpdateRect(m_pBar->m_hWnd, NULL, FALSE));
}

// ---- the user's actions ----

TEST_F(ScrollBarWindow, PressOnTheThumbsCentreKeepsThePosition) {
  ShowRange(100, 40);
  // The pointer takes the thumb by its centre: 128 - 20 - 14 = 94 pixels, over a step of 232/99,
  // is 40.1 and rounds to the current position. An unchanged position is not notified, but the
  // capture is still taken so that a drag can follow.
  Press(128);
  EXPECT_EQ(m_pBar->m_nPos, 40);
  EXPECT_TRUE(Notifications().empty());
  EXPECT_EQ(::GetCapture(), m_pBar->m_hWnd);
  Release(128);
  EXPECT_EQ(::GetCapture(), static_cast<HWND>(NULL));
}

TEST_F(ScrollBarWindow, PressAboveTheThumbMovesItAndNotifiesOnce) {
  UseDistinctColours();
  m_pBar->SetNotify(0, m_hParent, 2137, 0x5A5A);
  ShowRange(100, 40);
  // The picture is complete before the receiver runs.
  OnNotify([this](WPARAM) { m_nSeenEdge = Pixel(2, m_pBar->m_rcThumb.top); });
  // 100 - 20 - 14 = 66 pixels, over 232/99, is 28.2, hence position 28.
  Press(100);
  EXPECT_EQ(m_pBar->m_nPos, 28);
  ASSERT_EQ(Notifications().size(), 1u);
  EXPECT_EQ(Notifications()[0].wParam, 28u);
  // The last argument of SetNotify comes back unchanged as lParam, while wParam carries the new
  // position.
  EXPECT_EQ(Notifications()[0].lParam, 0x5A5A);
  EXPECT_EQ(m_nSeenEdge, kEdgeLight);
  // Repainted from the painted geometry: 28 * 228/99 + 16.
  EXPECT_EQ(m_pBar->m_rcThumb.top, 80);
  EXPECT_EQ(Pixel(2, 80), kEdgeLight);
}

TEST_F(ScrollBarWindow, DragToTheEndsAndPastThemUnderCapture) {
  ShowRange(100, 40);
  Press(100);
  struct Step {
    int y, pos;
  } steps[] = {{299, 99}, {1000, 99}, {-40, 0}, {20, 0}, {150, 50}, {-30000, 0}, {30000, 99}};
  // Coordinates in a mouse message are signed 16-bit values. Read as unsigned, -30000 would become
  // 35536 and throw the thumb to the far end instead of to 0.
  for (const Step &s : steps) {
    Move(s.y);
    EXPECT_EQ(m_pBar->m_nPos, s.pos) << "y=" << s.y;
  }
  EXPECT_EQ(Notifications().back().wParam, 99u);
  Release(30000);
  const size_t nSent = Notifications().size();
  Move(20);  // no drag: the thumb stays
  EXPECT_EQ(m_pBar->m_nPos, 99);
  EXPECT_EQ(Notifications().size(), nSent);
}

TEST_F(ScrollBarWindow, ArrowsStepOnceAndStopAtTheEnds) {
  struct Case {
    int end, pos, y, result;
  } cases[] = {
      {10, 0, 5, 0}, {10, 9, 295, 9}, {10, 1, 295, 2}, {10, 5, 5, 4}, {10, 5, 14, 4}, {10, 5, 287, 6}, {100, 40, 0, 39},
  };
  // 14 is the last row of the back arrow and 287 the first of the forward arrow. A step blocked at
  // either end sends nothing.
  for (const Case &c : cases) {
    ShowRange(c.end, c.pos);
    ClearNotifications();
    Press(c.y);
    Release(c.y);
    EXPECT_EQ(m_pBar->m_nPos, c.result) << c.pos << " at y=" << c.y;
    EXPECT_EQ(Notifications().size(), c.result != c.pos ? 1u : 0u) << c.pos << " at y=" << c.y;
    // Without this guard a blocked step would index an empty vector.
    if (c.result != c.pos) {
      EXPECT_EQ(Notifications()[0].wParam, static_cast<WPARAM>(c.result));
    }
    EXPECT_EQ(::GetCapture(), static_cast<HWND>(NULL));
  }
}

TEST_F(ScrollBarWindow, HeldArrowMovesOneStep) {
  ShowRange(10, 1);
  Press(295);
  // Moves after a press on an arrow must not count as a drag: y = 295 would then give (295 - 34) /
  // 25.8 = 10.1 and jump to the last position, 9.
  for (int i = 0; i < 5; ++i) Move(295);
  Release(295);
  EXPECT_EQ(m_pBar->m_nPos, 2);
  EXPECT_EQ(Notifications().size(), 1u);
}

TEST_F(ScrollBarWindow, DoubleClickOnAnArrowMovesOneStep) {
  // The class asks for double-clicks, so the second click arrives as
  // WM_LBUTTONDBLCLK, which the bar leaves alone.
  ShowRange(10, 1);
  ClickAt(7, 295);
  ::PlatAdvanceClock(100);
  ClickAt(7, 295);
  EXPECT_EQ(m_pBar->m_nPos, 2);
  ASSERT_EQ(Notifications().size(), 1u);
  EXPECT_EQ(Notifications()[0].wParam, 2u);
  ::PlatAdvanceClock(1000);
  // After the longer wait this is a fresh press and no double-click, so the back arrow steps from
  // 2 to 1.
  ClickAt(7, 5);
  EXPECT_EQ(m_pBar->m_nPos, 1);
  EXPECT_EQ(Notifications().size(), 2u);
}

TEST_F(ScrollBarWindow, InjectedDragLeavesTheBarOnBothEnds) {
  ShowRange(100, 40);
  // Injected input is routed by the system, unlike a message sent straight to the bar, so the
  // moves and the release outside its rectangle arrive only while the capture holds.
  InjectAt(MOUSEEVENTF_LEFTDOWN, 7, 100);
  EXPECT_EQ(m_pBar->m_nPos, 28);
  InjectAt(0, 60, -80);  // above and beside the bar: still captured
  EXPECT_EQ(m_pBar->m_nPos, 0);
  InjectAt(0, -50, 600);
  EXPECT_EQ(m_pBar->m_nPos, 99);
  InjectAt(MOUSEEVENTF_LEFTUP, -50, 600);
  EXPECT_EQ(::GetCapture(), static_cast<HWND>(NULL));
  InjectAt(0, 7, 150);  // over the bar again, no button: nothing moves
  EXPECT_EQ(m_pBar->m_nPos, 99);
  ASSERT_EQ(Notifications().size(), 3u);
  EXPECT_EQ(Notifications()[1].wParam, 0u);
  EXPECT_EQ(Notifications()[2].wParam, 99u);
}

TEST_F(ScrollBarWindow, ReceiverMaySetThePositionFromItsHandler) {
  ShowRange(100, 40);
  // SetPos runs here inside the bar's own notification, in the middle of a press or drag, so the
  // bar must tolerate its position being set and repainted before the send returns.
  OnNotify([this](WPARAM wParam) { m_pBar->SetPos(static_cast<int>(wParam), TRUE); });
  Press(100);
  Move(200);
  Release(200);
  EXPECT_EQ(m_pBar->m_nPos, static_cast<int>(Notifications().back().wParam));
}

TEST_F(ScrollBarWindow, InertBarIgnoresTheMouse) {
  // The range is shown before the bar becomes inert, so there is a real thumb and position that
  // the mouse could have moved.
  ShowRange(100, 40);
  m_pBar->SetNotify(-1, m_hParent, 2137, 0);
  for (int y : {5, 100, 295}) {
    Press(y);
    Move(y + 50);
    Release(y + 50);
  }
  EXPECT_EQ(m_pBar->m_nPos, 40);
  EXPECT_TRUE(Notifications().empty());
  EXPECT_EQ(::GetCapture(), static_cast<HWND>(NULL));
}

TEST_F(ScrollBarWindow, RangesWithoutTwoPositionsAreInertAtEverySize) {
  const int sizes[][2] = {{0, 0}, {15, 0}, {15, 32}, {15, 74}, {15, 75}, {1, 300}, {15, 300}};
  const int ranges[][2] = {{0, -5}, {0, -1}, {0, 0}, {5, 5}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}};
  const int ys[] = {-100000, -1, 0, 14, 15, 128, 286, 287, 299, 100000};
  for (const auto &size : sizes) {
    Place(size[0], size[1]);
    for (const auto &range : ranges) {
      m_pBar->SetRange(range[0], range[1], TRUE);
      m_pBar->SetPos(0, TRUE);
      // Read after SetPos has limited 0 to the range, which gives 5 for {5, 5} and INT_MAX for the
      // range at the top of int.
      const int nPos = m_pBar->m_nPos;
      for (int y : ys) {
        Press(y);
        for (int y2 : ys) Move(y2);
        Release(y);
      }
      EXPECT_EQ(m_pBar->m_nPos, nPos) << range[0] << ".." << range[1];
    }
  }
  // This also shows that SetPos never notifies by itself, since the range {5, 5} moved the
  // position from 0 to 5 without a message.
  EXPECT_TRUE(Notifications().empty());
}

TEST_F(ScrollBarWindow, ExtremeRangesAndSizesStaySound) {
  // Under the sanitizers this proves no conversion or sum overflows for
  // wide ranges, negative minimums and bars shorter than their arrows.
  const int sizes[][2] = {{0, 0}, {15, 10}, {15, 68}, {15, 300}, {15, 40000}, {40000, 15}};
  // The first range spans more positions than an int can count, and the last has only three,
  // because its end is held at INT_MAX.
  const int ranges[][2] = {{INT_MIN, INT_MAX}, {-10, 0}, {0, INT_MAX}, {INT_MAX - 3, INT_MAX}};
  const int ys[] = {-100000, 0, 14, 34, 128, 299, 100000};
  for (const auto &size : sizes) {
    Place(size[0], size[1]);
    for (const auto &range : ranges) {
      m_pBar->SetRange(range[0], range[1], TRUE);
      for (int start : {INT_MIN, -1, 0, 1, INT_MAX}) {
        m_pBar->SetPos(start, TRUE);
        for (int y : ys) {
          Press(y);
          for (int y2 : ys) Move(y2);
          Release(y);
          // The rule after every action: the position stays at or above the minimum and below the
          // exclusive end.
          EXPECT_GE(m_pBar->m_nPos, m_pBar->m_nMin);
          EXPECT_LT(m_pBar->m_nPos, m_pBar->m_nEnd);
        }
      }
    }
  }
}

TEST_F(ScrollBarWindow, HorizontalBarMirrorsTheVerticalRules) {
  UseDistinctColours();
  m_pBar->SetNotify(1, m_hParent, 2137, 0);
  Place(300, 15);
  ShowRange(100, 40);
  // The axes are swapped: the thumb runs from 108 to 148 along x, with the same numbers as the
  // vertical bar has along y.
  EXPECT_EQ(CRect(m_pBar->m_rcThumb), CRect(108, 1, 148, 14));
  EXPECT_EQ(Pixel(108, 2), kEdgeLight);
  EXPECT_EQ(Pixel(1, 2), kEdgeLight);  // left button's left edge
  EXPECT_EQ(Pixel(9, 3), kArrow);      // transposed up glyph: (cy + 3, cx)
  EXPECT_EQ(Pixel(124, 4), kGrip);     // first grip line stands at x = 124
  EXPECT_EQ(Pixel(124, 9), kGrip);
  EXPECT_EQ(Pixel(125, 4), theDrawKit.DarkenColor(100, kGrip));
  PressAt(100, 7);
  EXPECT_EQ(m_pBar->m_nPos, 28);
  ReleaseAt(100, 7);
  PressAt(295, 7);
  EXPECT_EQ(m_pBar->m_nPos, 29);
  // One message for the jump to 28 and one for the step to 29; the release between them adds none.
  ASSERT_EQ(Notifications().size(), 2u);
}

}  // namespace
