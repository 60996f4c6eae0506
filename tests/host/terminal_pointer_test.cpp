// The terminal's mouse buttons land where its pointer was moved to, even
// when the system's cursor has been put elsewhere since (as a late pointer
// motion of a display server does under Wine): slot 1 of a 1280x800
// screen, whose view has its corner cell at 0..103 x 0..63 and the close
// button of the first order row (order 122, opened, with seed 1) at
// 1188..1213 x 20..39.
#include <windows.h>

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "commands/CommandSetup.h"
#include "terminal/Terminal.h"
#include "util/MouseInput.h"

namespace varnel {
namespace {

class TerminalPointer : public ::testing::Test {
 protected:
  void SetUp() override {
    TerminalOptions options;
    options.strPlugin = DefaultPluginPath();
    options.session.nQuotesPerSecond = 0;
    options.session.nSampleOrders = 8;
    options.session.nSeed = 1;
    m_pTerminal = std::make_unique<Terminal>(options, m_log);
    std::string strError;
    ASSERT_TRUE(m_pTerminal->Start(strError)) << strError;
    ASSERT_NE(m_pTerminal->ShowSlot(1), 0);
  }

  std::string LastLink() const {
    const std::vector<std::string> &links = m_pTerminal->Links();
    return links.empty() ? "none" : links.back();
  }

  std::ostringstream m_log;
  std::unique_ptr<Terminal> m_pTerminal;
};

TEST_F(TerminalPointer, ADoubleClickLandsWhereThePointerWasMovedThoughTheCursorDriftedBetween) {
  Terminal &terminal = *m_pTerminal;
  terminal.MoveTo(50, 30);
  for (int i = 0; i < 2; ++i) {
    // The cursor put over the order list, far from the corner.
    SetCursorPos(1200, 30);
    terminal.Button(MOUSEEVENTF_LEFTDOWN);
    SetCursorPos(1200, 30);
    terminal.Button(MOUSEEVENTF_LEFTUP);
  }
  EXPECT_EQ(LastLink(), "TLCFG");
  EXPECT_EQ(terminal.Links().size(), 1u);
}

TEST_F(TerminalPointer, AButtonPutsTheCursorOnTheExactPixelUpToTheScreensEdges) {
  Terminal &terminal = *m_pTerminal;
  const POINT points[] = {{0, 0}, {1279, 799}, {1279, 0}, {0, 799}, {639, 399}, {1, 1}, {1200, 30}};
  for (const POINT &pt : points) {
    terminal.MoveTo(pt.x, pt.y);
    SetCursorPos(700, 500);
    terminal.Button(MOUSEEVENTF_MIDDLEDOWN);
    POINT ptCursor = {-1, -1};
    ASSERT_TRUE(GetCursorPos(&ptCursor));
    EXPECT_EQ(ptCursor.x, pt.x) << pt.x << "," << pt.y;
    EXPECT_EQ(ptCursor.y, pt.y) << pt.x << "," << pt.y;
    terminal.Button(MOUSEEVENTF_MIDDLEUP);
  }
}

// Wine maps a normalised coordinate back by 65536 across the screen,
// Windows by 65535: every pixel of every screen width must come back as
// itself either way, and a place off the screen as its nearest edge.
TEST(MouseCoordinate, EveryPixelComesBackAsItselfOnBothScalings) {
  for (int nExtent = 1; nExtent <= 4096; ++nExtent) {
    for (int nPixel = -2; nPixel < nExtent + 2; ++nPixel) {
      const LONGLONG nNorm = NormalisedMouseCoordinate(nPixel, nExtent);
      const int nExpected = nPixel < 0 ? 0 : nPixel >= nExtent ? nExtent - 1 : nPixel;
      ASSERT_GE(nNorm, 0);
      ASSERT_LE(nNorm, 65535);
      ASSERT_EQ(nNorm * nExtent / 65536, nExpected) << nPixel << " of " << nExtent;
      ASSERT_EQ(nNorm * nExtent / 65535, nExpected) << nPixel << " of " << nExtent;
    }
  }
}

}  // namespace
}  // namespace varnel
