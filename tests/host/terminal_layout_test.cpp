// Where the frame puts its slots, the scheme blocks a plug-in is handed,
// and the pair chart's points.
#include <cstring>

#include <gtest/gtest.h>

#include "panels/PairAnalysisPanel.h"
#include "terminal/SlotLayout.h"
#include "terminal/TerminalScheme.h"

namespace varnel {
namespace {

// What the default scheme's views need (宋体 at 12 pixels): list columns of
// 52, a button column of 62, a slot 120 high.
constexpr ViewNeeds kNeeds12 = {52, 62, 120};

std::string Describe(const RECT &rc) {
  return std::to_string(rc.left) + "," + std::to_string(rc.top) + "," + std::to_string(rc.right) + "," +
         std::to_string(rc.bottom);
}

TEST(SlotLayout, ShapesSlotsSoThatTheListHoldsAndSaysWhenTheyCannot) {
  struct Case {
    int nCount, nWidth, nHeight;
    std::vector<RECT> expected;
    bool bListsHold, bHeightHolds;
  };
  const Case cases[] = {
      // One slot is kept low enough for its list: 1280 - (977 / 6) * 5 = 470
      // leaves seven columns of 56 and 63 for the buttons.
      {1, 1280, 780, {{0, 0, 1280, 604}}, true, true},
      {2, 1280, 780, {{0, 0, 1280, 389}, {0, 391, 1280, 780}}, true, true},
      // Nine: stacked they would be 84 high; in two columns of 639 their
      // lists hold at 129; rows packed at the top.
      {9,
       1280,
       780,
       {{0, 0, 639, 129},
        {641, 0, 1280, 129},
        {0, 131, 639, 260},
        {641, 131, 1280, 260},
        {0, 262, 639, 391},
        {641, 262, 1280, 391},
        {0, 393, 639, 522},
        {641, 393, 1280, 522},
        {0, 524, 639, 653}},
       true,
       true},
      // Six in 1280x300: stacked they would be 48 high, in two columns 98,
      // their lists holding, short of the matrix's 120.
      {6,
       1280,
       300,
       {{0, 0, 639, 98},
        {641, 0, 1280, 98},
        {0, 100, 639, 198},
        {641, 100, 1280, 198},
        {0, 200, 639, 298},
        {641, 200, 1280, 298}},
       true,
       false},
      // Too narrow for any list that holds: the height balances the list's
      // shortfall against the matrix's.
      {1, 480, 300, {{0, 0, 480, 100}}, false, false},
      {2, 1, 1, {{0, 0, 1, 0}, {0, 2, 1, 2}}, false, false},
  };
  for (const Case &c : cases) {
    const SlotGrid grid = LayoutSlots(c.nCount, c.nWidth, c.nHeight, kNeeds12);
    ASSERT_EQ(grid.rects.size(), c.expected.size()) << c.nCount;
    for (size_t i = 0; i < grid.rects.size(); ++i) {
      EXPECT_TRUE(EqualRect(&grid.rects[i], &c.expected[i])) << c.nCount << " slots in " << c.nWidth << "x" << c.nHeight
                                                             << ", slot " << i << ": " << Describe(grid.rects[i]);
    }
    EXPECT_EQ(grid.bListsHold, c.bListsHold) << c.nCount << " slots in " << c.nWidth << "x" << c.nHeight;
    EXPECT_EQ(grid.bHeightHolds, c.bHeightHolds) << c.nCount << " slots in " << c.nWidth << "x" << c.nHeight;
  }
  EXPECT_TRUE(LayoutSlots(0, 100, 100, kNeeds12).rects.empty());
}

// The list's width does not grow steadily with the slot's: a column's
// remainder pixels go to the button column, so one pixel more can take 7
// from it.
TEST(SlotLayout, ListHoldsOnTheColumnsTheViewDraws) {
  const ViewNeeds needs = {52, 62, 120};
  EXPECT_TRUE(ListHolds(needs, 15 + 7 * 55 + 62));  // columns of 55, buttons 62
  EXPECT_FALSE(ListHolds(needs, 15 + 8 * 56));      // columns of 56, buttons 56
  EXPECT_TRUE(ListHolds(needs, 15 + 8 * 62));
  EXPECT_FALSE(ListHolds(needs, 15 + 8 * 51 + 7));  // columns of 51
  EXPECT_EQ(ViewListWidth(1150, 300), 750);         // w = 485: the list from 400
}

TEST(TerminalScheme, BlocksCarryTheSixColoursAndBothFontsAtTheirOffsets) {
  TerminalScheme scheme = MakeScheme(SchemeKind::Light);
  scheme.strListFace = std::string(60, 'F');  // longer than the field
  scheme.nListHeight = -16;
  PluginColourBlock colours;
  PluginFontBlock fonts;
  EncodeScheme(scheme, colours, fonts);
  const std::pair<int, COLORREF> slots[] = {{0, scheme.clrBack},  {8, scheme.clrText},  {20, scheme.clrUp},
                                            {28, scheme.clrDown}, {32, scheme.clrFlat}, {44, scheme.clrSelect}};
  for (const auto &slot : slots) {
    DWORD dw = 0;
    std::memcpy(&dw, colours.abyData + slot.first, 4);
    EXPECT_EQ(dw, slot.second) << "offset " << slot.first;
  }
  EXPECT_EQ(colours.abyData[4], 0);
  // Red for a rise, green for a fall.
  EXPECT_GT(GetRValue(scheme.clrUp), GetGValue(scheme.clrUp));
  EXPECT_GT(GetGValue(scheme.clrDown), GetRValue(scheme.clrDown));
  EXPECT_STREQ(reinterpret_cast<const char *>(fonts.abyData), "\xCB\xCE\xCC\xE5");
  short nHeight = 0;
  std::memcpy(&nHeight, fonts.abyData + 40, 2);
  EXPECT_EQ(nHeight, -12);
  EXPECT_EQ(std::string(reinterpret_cast<const char *>(fonts.abyData + 42)), std::string(39, 'F'));
  std::memcpy(&nHeight, fonts.abyData + 82, 2);
  EXPECT_EQ(nHeight, -16);
  for (int i = 84; i < 126; ++i) EXPECT_EQ(fonts.abyData[i], 0) << i;
}

TEST(PairChart, PointsSpanTheChartByTimeAndSpread) {
  const RECT rc = {10, 20, 111, 71};  // 101 x 51
  const std::vector<SpreadPoint> series = {{0, 5.0}, {500, 15.0}, {1000, 10.0}};
  const std::vector<POINT> points = PairAnalysisPanel::ChartPoints(series, rc);
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(points[0].x, 10);
  EXPECT_EQ(points[0].y, 70);
  EXPECT_EQ(points[1].x, 60);
  EXPECT_EQ(points[1].y, 20);
  EXPECT_EQ(points[2].x, 110);
  EXPECT_EQ(points[2].y, 45);
  // A flat series sits in the middle; one point is no chart.
  const std::vector<POINT> flat = PairAnalysisPanel::ChartPoints({{0, 3.0}, {0, 3.0}}, rc);
  ASSERT_EQ(flat.size(), 2u);
  EXPECT_EQ(flat[1].x, 110);
  EXPECT_EQ(flat[0].y, 45);
  EXPECT_TRUE(PairAnalysisPanel::ChartPoints({{0, 1.0}}, rc).empty());
}

}  // namespace
}  // namespace varnel
