// Scenarios that run the whole product: varnel, the real plug-in, the
// platform. They check the requests the views make, the links the mouse
// sends and the pixels on the screen.
#include <windows.h>

#include <plathost.h>

#include <unistd.h>

#include "VarnelProcess.h"

using varneltest::RunVarnel;
using varneltest::TempPath;
using varneltest::WriteScenario;

namespace {

// With slots 1 and 2 shown, slot 1 on the default 1280x800 screen is the
// top half, 1280x389: the
// order list starts at x = 520, its first order row at y = 20..40, and the
// close button of a row spans x = 1188..1213. Sample orders with seed 1:
// row 0 is order 122 (opened), row 2 order 119 (cancelled).
const char kOptions[] = " --rate 0 --orders 8 --seed 1";

varneltest::VarnelRun RunScenario(const std::string &strText) {
  return RunVarnel("script " + WriteScenario(strText) + kOptions);
}

COLORREF PixelOfPng(const std::string &strPath, int x, int y) {
  HBITMAP hBitmap = PlatLoadPngBitmap(strPath.c_str());
  if (hBitmap == NULL) return CLR_INVALID;
  HDC hdc = CreateCompatibleDC(NULL);
  HGDIOBJ hOld = SelectObject(hdc, hBitmap);
  const COLORREF clr = GetPixel(hdc, x, y);
  SelectObject(hdc, hOld);
  DeleteDC(hdc);
  DeleteObject(hBitmap);
  return clr;
}

TEST(VarnelScenario, ViewsRequestTheirDataAtShowQuoteReloadAndEveryThreeSeconds) {
  const auto run = RunScenario(
      "show 1\nexpect requests 116 104*5 117*2\n"
      "show 2\nexpect requests 116 104*5 117*2\n"
      "show 1          # shown already: only repainted\nexpect requests none\n"
      "quote 3\nexpect requests 104*10\n"
      "reload 4\nexpect requests 116 104*4 116 104*4\n"
      "advance 2999\nexpect requests none\n"
      "advance 1\nexpect requests 117*4\n");
  EXPECT_EQ(run.nExit, 0) << run.strOutput;
}

TEST(VarnelScenario, OrderButtonsSendTheirLinksOnlyForOrdersInTheRightState) {
  const auto run = RunScenario(
      "show 1\nshow 2\n"
      "move 1200 30 @1\nclick 1200 30 @1\nexpect link tlfinish_122\n"
      "advance 1000\n"
      "move 1200 70 @1\nclick 1200 70 @1\nexpect link none      # order 119 is cancelled\n"
      "advance 1000\n"
      "move 1160 30 @1\nclick 1160 30 @1\nexpect link none      # beside the buttons\n");
  EXPECT_EQ(run.nExit, 0) << run.strOutput;
}

TEST(VarnelScenario, ALinkTheBookRefusesIsLoggedWithItsReason) {
  // Until the next order load the view still shows order 122 opened, so a
  // second click asks again to close an order that is closing already.
  const auto run = RunScenario(
      "show 1\nshow 2\n"
      "move 1200 30 @1\nclick 1200 30 @1\nexpect link tlfinish_122\n"
      "advance 1000\nclick 1200 30 @1\nexpect link tlfinish_122\n");
  EXPECT_EQ(run.nExit, 0) << run.strOutput;
  EXPECT_NE(run.strOutput.find("link tlfinish_122: refused, "), std::string::npos) << run.strOutput;
  EXPECT_EQ(run.strOutput.find("link tlfinish_122: refused", run.strOutput.find("refused") + 1), std::string::npos)
      << "only the second is refused: " << run.strOutput;
}

TEST(VarnelScenario, CornerDoubleClickMenuAndPairLinks) {
  // Cells are 104x64: the corner at 0..103 x 0..63; row 1 (vx2501, long)
  // and column 2 (vx2503, short) meet at 208..311 x 64..127.
  const auto run = RunScenario(
      "show 1\nshow 2\n"
      "dblclick 50 30 @1\nexpect link TLCFG\n"
      "advance 1000\n"
      "dblclick 250 100 @1\nexpect link tloverlap_30#vx2503_30#vx2501\n"
      "advance 1000\n"
      "menu 32772\nrclick 250 100 @1\nexpect link TLCFG\n"
      // A second apart: two right clicks within the double-click time make
      // a right double-click, which opens no menu.
      "advance 1000\n"
      "menu none\nrclick 250 100 @1\nexpect link none\n"
      "advance 1000\n"
      "menu 32771\nrclick 250 100 @1\nexpect link tloverlap_30#vx2503_30#vx2501\n");
  EXPECT_EQ(run.nExit, 0) << run.strOutput;
}

TEST(VarnelScenario, TheScenariosShippedForBugReportsPass) {
  char szCwd[4096] = {};
  ASSERT_NE(getcwd(szCwd, sizeof szCwd), nullptr);
  for (const char *pszName : {"requests", "links"}) {
    // Run where their snapshots may go, as their header comments say.
    const std::string strScenario = std::string(ZR_SOURCE_DIR) + "/host/scenarios/" + pszName + ".scn";
    const auto run = varneltest::RunCommand("cd " + ::testing::TempDir() + " && " + szCwd + "/varnel script " +
                                            strScenario + " --plugin " + szCwd + "/ZR_Arbitrage.so" + kOptions);
    EXPECT_EQ(run.nExit, 0) << pszName << ": " << run.strOutput;
  }
}

TEST(VarnelScenario, AFailedExpectationNamesItsLineAndWhatCame) {
  const auto run = RunScenario("show 1\nexpect requests 116 104*4 117*2\n");
  EXPECT_EQ(run.nExit, 1);
  EXPECT_NE(run.strOutput.find(":2: expected requests 116 104*4 117*2, got 116 104*5 117*2"), std::string::npos)
      << run.strOutput;
}

// Expectations a scenario cannot meet are failures at the line that made
// them, not silent passes.
TEST(VarnelScenario, ExpectationsThatCannotHoldFailAtTheirLine) {
  const std::pair<const char *, const char *> cases[] = {
      {"show 1\nshow 2\nmenu 999\nrclick 250 100 @1\n",
       ":3: menu 999: the popup menu has no item 999 (it has 32771, 32772)"},
      {"show 1\nmenu 32771\nadvance 10\n", ":2: menu 32771: no popup menu opened to take this answer"},
      {"show 1\nmenu none\nmenu 32771\nrclick 250 100 @1\n", ":2: menu none: no popup menu opened"},
      {"show 1\nclick 99999 99999\n", ":2: point 99999,99999 is off the screen (1280x800)"},
      {"show 1\nmove -1 5\n", ":2: point -1,5 is off the screen"},
      {"show 1\nshow 2\ndblclick 5000 5 @1\n", ":3: point 5000,5 is outside the view of slot 1 (1280x389)"},
  };
  for (const auto &c : cases) {
    const auto run = RunScenario(c.first);
    EXPECT_EQ(run.nExit, 1) << c.first << run.strOutput;
    EXPECT_NE(run.strOutput.find(c.second), std::string::npos) << c.first << run.strOutput;
  }
}

// A day of quotes in scenario time: the requests come in their hundreds of
// thousands, and the record of them stops at its bound and says so.
TEST(VarnelScenario, ADayOfScenarioTimeKeepsTheRequestRecordBounded) {
  const auto run = RunVarnel("script " + WriteScenario("show 1\nadvance 86400s\nexpect requests 117*2\n") +
                             " --rate 2 --orders 6 --seed 1");
  EXPECT_EQ(run.nExit, 1);
  EXPECT_NE(run.strOutput.find(":3: more than 100000 requests since the last expect requests"), std::string::npos)
      << run.strOutput;
}

TEST(VarnelScenario, ClickedOrderRowIsHighlightedOnTheScreen) {
  const std::string strBefore = TempPath("_before.png"), strAfter = TempPath("_after.png");
  const auto run = RunScenario("show 1\nshow 2\nsnapshot " + strBefore +
                               "\nmove 600 30 @1\nclick 600 30 @1\nsnapshot " + strAfter + "\n");
  ASSERT_EQ(run.nExit, 0) << run.strOutput;
  // The dark scheme's selection colour fills the row; the background before.
  EXPECT_EQ(PixelOfPng(strBefore, 540, 35), RGB(0, 0, 0));
  EXPECT_EQ(PixelOfPng(strAfter, 540, 35), RGB(0, 0, 128));
  // The status line at the bottom is the frame's.
  EXPECT_EQ(PixelOfPng(strAfter, 1279, 799), RGB(48, 48, 48));
}

}  // namespace

// The settings panel's scheme choice from a scenario: the new background
// closes the views and shows them again (each a first show's requests), and
// the screen takes the light background.
TEST(VarnelScenario, SchemeChoiceShowsTheViewsAgainInTheNewColours) {
  const std::string strLight = TempPath("_light.png");
  const auto run = RunScenario(
      "show 1\nshow 2\nexpect requests 116 104*5 117*2 116 104*5 117*2\n"
      "scheme light\nexpect requests 116 104*5 117*2 116 104*5 117*2\nsnapshot " +
      strLight + "\nscheme light\nexpect requests none\n");
  ASSERT_EQ(run.nExit, 0) << run.strOutput;
  EXPECT_EQ(PixelOfPng(strLight, 540, 35), RGB(255, 255, 255));
}
