// The screen damage the desktop presents from: nothing while nothing
// happens, the views' areas after a quote, and rectangles whose composition
// is the whole screen's composition there.
#include <windows.h>

#include <sstream>

#include <gtest/gtest.h>

#include "commands/CommandSetup.h"
#include "terminal/Terminal.h"

namespace varnel {
namespace {

class TerminalDamageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TerminalOptions options;
    options.strPlugin = DefaultPluginPath();
    options.nWidth = 800;
    options.nHeight = 500;
    options.session.nQuotesPerSecond = 0;
    options.session.nSampleOrders = 0;
    m_pTerminal = std::make_unique<Terminal>(options, m_log);
    std::string strError;
    ASSERT_TRUE(m_pTerminal->Start(strError)) << strError;
    m_pTerminal->MakeSlots(2);
    ASSERT_NE(m_pTerminal->ShowSlot(1), 0);
    ASSERT_NE(m_pTerminal->ShowSlot(2), 0);
    m_pTerminal->TakeScreenDamage();
  }

  // Each rectangle composed alone is what the whole screen shows there.
  void ExpectRectsComposeAsTheScreen(const std::vector<RECT> &rects) {
    std::vector<uint32_t> screen;
    int nWidth = 0, nHeight = 0;
    ASSERT_TRUE(m_pTerminal->ReadScreen(screen, nWidth, nHeight));
    for (const RECT &rc : rects) {
      const int w = rc.right - rc.left, h = rc.bottom - rc.top;
      ASSERT_TRUE(w > 0 && h > 0 && rc.left >= 0 && rc.top >= 0 && rc.right <= nWidth && rc.bottom <= nHeight);
      std::vector<uint32_t> part(static_cast<size_t>(w) * h + 3, 0xDEADBEEF);
      ASSERT_TRUE(m_pTerminal->ReadScreenRect(rc, part.data(), w));
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          ASSERT_EQ(part[static_cast<size_t>(y) * w + x],
                    screen[static_cast<size_t>(rc.top + y) * nWidth + rc.left + x])
              << "at " << rc.left + x << "," << rc.top + y;
      EXPECT_EQ(part.back(), 0xDEADBEEFu) << "nothing written past the rectangle";
    }
  }

  std::ostringstream m_log;
  std::unique_ptr<Terminal> m_pTerminal;
};

TEST_F(TerminalDamageTest, NothingHappensNothingIsDamagedAQuoteDamagesTheViews) {
  m_pTerminal->Advance(2500);  // before the first order load
  EXPECT_TRUE(m_pTerminal->TakeScreenDamage().empty());

  m_pTerminal->QuoteSteps(1);
  const std::vector<RECT> rects = m_pTerminal->TakeScreenDamage();
  ASSERT_FALSE(rects.empty());
  RECT rcViews = {0, 0, 0, 0};
  for (uint32_t nSlot : {1u, 2u}) {
    RECT rc;
    GetWindowRect(m_pTerminal->ViewOf(nSlot), &rc);
    UnionRect(&rcViews, &rcViews, &rc);
  }
  for (const RECT &rc : rects) {
    RECT rcBoth;
    IntersectRect(&rcBoth, &rc, &rcViews);
    EXPECT_TRUE(EqualRect(&rcBoth, &rc)) << "damage only where the views are: " << rc.left << "," << rc.top << ","
                                         << rc.right << "," << rc.bottom;
  }
  ExpectRectsComposeAsTheScreen(rects);
  EXPECT_TRUE(m_pTerminal->TakeScreenDamage().empty()) << "taken once";
}

TEST_F(TerminalDamageTest, AResizeDamagesTheWholeScreenAndBadRectanglesAreRefused) {
  m_pTerminal->Resize(640, 400);
  const std::vector<RECT> rects = m_pTerminal->TakeScreenDamage();
  ASSERT_EQ(rects.size(), 1u);
  const RECT rcScreen = {0, 0, 640, 400};
  EXPECT_TRUE(EqualRect(&rects[0], &rcScreen));
  ExpectRectsComposeAsTheScreen(rects);
  uint32_t pixel = 0;
  for (const RECT &rc : {RECT{0, 0, 0, 1}, RECT{-1, 0, 1, 1}, RECT{639, 399, 641, 400}, RECT{5, 5, 4, 6}}) {
    EXPECT_FALSE(m_pTerminal->ReadScreenRect(rc, &pixel, 4)) << rc.left << "," << rc.top << "," << rc.right;
  }
}

}  // namespace
}  // namespace varnel
