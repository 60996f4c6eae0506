#include "user_recorder.h"

#include <vector>

namespace usertest {
namespace {

class Desktop : public UserTest {
 protected:
  void SetUp() override {
    UserTest::SetUp();
    const struct {
      const char *name;
      COLORREF color;
    } classes[] = {{"RedBrush", RGB(255, 0, 0)}, {"BlueBrush", RGB(0, 0, 255)}, {"GreenBrush", RGB(0, 255, 0)}};
    for (int i = 0; i < 3; ++i) {
      brushes[i] = CreateSolidBrush(classes[i].color);
      WNDCLASSA wc = {};
      wc.lpfnWndProc = DefWindowProcA;
      wc.hbrBackground = brushes[i];
      wc.lpszClassName = classes[i].name;
      RegisterClassA(&wc);
    }
    ASSERT_TRUE(PlatSetScreenSize(64, 48));
  }
  void TearDown() override {
    UserTest::TearDown();
    for (const char *name : {"RedBrush", "BlueBrush", "GreenBrush"}) UnregisterClassA(name, nullptr);
    for (HBRUSH b : brushes) DeleteObject(b);
    PlatSetScreenSize(1920, 1080);
  }
  std::vector<uint32_t> Screen() {
    std::vector<uint32_t> px(64 * 48, 0xDEADBEEF);
    int w = 0, h = 0;
    EXPECT_TRUE(PlatReadScreenPixels(px.data(), 64, &w, &h));
    EXPECT_EQ(64, w);
    EXPECT_EQ(48, h);
    return px;
  }
  HBRUSH brushes[3] = {};
};

constexpr uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kGreen = 0x00FF00, kBlack = 0;

TEST_F(Desktop, ScreenComposesWindowsInZOrderWithChildrenClipped) {
  HWND back = MakeTop("RedBrush", 0, 0, 20, 20);
  HWND front = MakeTop("BlueBrush", 10, 10, 20, 20);            // a new top-level window goes on top
  HWND child = MakeChild("GreenBrush", front, 15, 15, 20, 20);  // sticks out of its parent
  Pump();
  std::vector<uint32_t> px = Screen();
  auto at = [&](int x, int y) { return px[static_cast<size_t>(y) * 64 + x]; };
  EXPECT_EQ(kRed, at(5, 5));
  EXPECT_EQ(kBlue, at(12, 12));   // the overlap shows the front window
  EXPECT_EQ(kGreen, at(26, 26));  // the child over its parent
  EXPECT_EQ(kBlack, at(31, 31));  // the child's part outside its parent is cut
  EXPECT_EQ(kBlack, at(40, 5));

  SetWindowPos(back, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  ShowWindow(child, SW_HIDE);
  px = Screen();
  EXPECT_EQ(kRed, at(12, 12));
  EXPECT_EQ(kBlue, at(26, 26));

  // One window's own pixels, children left out, and composed with them.
  ShowWindow(child, SW_SHOW);
  Pump();
  std::vector<uint32_t> own(20 * 20);
  int w = 0, h = 0;
  ASSERT_TRUE(PlatReadWindowPixels(front, own.data(), 20, &w, &h));
  EXPECT_EQ(kBlue, own[19 * 20 + 19]);
  ASSERT_TRUE(PlatComposeWindowPixels(front, own.data(), 20, &w, &h));
  EXPECT_EQ(kGreen, own[19 * 20 + 19]);
  EXPECT_FALSE(PlatReadWindowPixels(front, own.data(), 19, &w, &h));  // stride too small
  EXPECT_FALSE(PlatReadWindowPixels(nullptr, own.data(), 20, &w, &h));
}

TEST_F(Desktop, DefaultEraseFillsOnlyTheUpdateRectWithTheClassBrush) {
  HWND w = MakeTop("RedBrush", 0, 0, 20, 20);
  Pump();
  // Paint the window black through a DC, then erase a part of it.
  HDC dc = GetDC(w);
  RECT all = {0, 0, 20, 20};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  ReleaseDC(w, dc);
  RECT part = {5, 5, 10, 10};
  InvalidateRect(w, &part, TRUE);
  Pump();
  std::vector<uint32_t> px = Screen();
  EXPECT_EQ(kRed, px[5 * 64 + 5]);
  EXPECT_EQ(kRed, px[9 * 64 + 9]);
  EXPECT_EQ(kBlack, px[10 * 64 + 10]);
  EXPECT_EQ(kBlack, px[4 * 64 + 4]);
  EXPECT_EQ(0, ReleaseDC(w, dc));  // given back once only
}

}  // namespace
}  // namespace usertest
