// Where the frame puts its slots, the scheme blocks a plug-in is handed,
// and the pair chart's points.
#include <cstring>

#include <gtest/gtest.h>

#include "panels/PairAnalysisPanel.h"
#include "terminal/SlotLayout.h"
#include "terminal/TerminalScheme.h"

namespace varnel {
namespace {

// Checks the slot rectangles, the bytes of the two scheme blocks and the chart's pixel mapping
// against worked numbers, without opening a window. Each test hands fixed input to the code under
// test and compares what comes back. Rectangles follow the Win32 convention: right and bottom lie
// one past the last pixel. The tests share no state, so their order does not matter.
TEST(SlotLayout, StacksTwoAndCoversTheArea) {
  struct Case {
    int nCount, nWidth, nHeight;
    std::vector<RECT> expected;
  };
  // Slots stand 2 pixels apart. Three in 101 pixels leave 101 - 4 = 97, shared as 32, 32 and 33,
  // so the last slot takes the remainder and ends on the edge.
  const Case cases[] = {
      {1, 1280, 780, {{0, 0, 1280, 652}}},  // the list keeps 400 pixels
      {2, 1280, 780, {{0, 0, 1280, 389}, {0, 391, 1280, 780}}},
      {3, 101, 101, {{0, 0, 101, 32}, {0, 34, 101, 66}, {0, 68, 101, 101}}},
      {2, 1, 1, {{0, 0, 1, 0}, {0, 2, 1, 2}}},  // too small: empty slots
  };
  for (const Case &c : cases) {
    const std::vector<RECT> rects = LayoutSlots(c.nCount, c.nWidth, c.nHeight);
    ASSERT_EQ(rects.size(), c.expected.size()) << c.nCount;
    for (size_t i = 0; i < rects.size(); ++i) {
      EXPECT_TRUE(EqualRect(&rects[i], &c.expected[i]))
          << c.nCount << " slots, slot " << i << ": " << rects[i].left << "," << rects[i].top << "," << rects[i].right
          << "," << rects[i].bottom;
    }
  }
  EXPECT_TRUE(LayoutSlots(0, 100, 100).empty());
}

// At the default screens every count from 1 to 9 leaves each view a
// readable list and matrix, and no two slots overlap.
TEST(SlotLayout, EveryCountKeepsEachViewAReadableListAndMatrix) {
  for (const SIZE area : {SIZE{1280, 780}, SIZE{1920, 1060}}) {
    for (int nCount = 1; nCount <= 9; ++nCount) {
      const std::vector<RECT> rects = LayoutSlots(nCount, area.cx, area.cy);
      ASSERT_EQ(rects.size(), static_cast<size_t>(nCount));
      for (size_t i = 0; i < rects.size(); ++i) {
        const RECT &rc = rects[i];
        const int w = rc.right - rc.left, h = rc.bottom - rc.top;
        // The matrix is as wide as the ratio times the slot's height, and the list gets the rest
        // of w. A taller slot therefore means a narrower list, so both limits have to be checked
        // together.
        EXPECT_GE(w - kViewMatrixRatio * h, kMinListWidth) << nCount << " slots at " << area.cx << ", slot " << i;
        EXPECT_GE(h, kMinSlotHeight) << nCount << " slots at " << area.cx << ", slot " << i;
        EXPECT_TRUE(rc.left >= 0 && rc.top >= 0 && rc.right <= area.cx && rc.bottom <= area.cy);
        for (size_t j = 0; j < i; ++j) {
          RECT rcBoth;
          EXPECT_FALSE(IntersectRect(&rcBoth, &rc, &rects[j])) << nCount << ": " << i << " and " << j;
        }
      }
    }
  }
}

TEST(TerminalScheme, BlocksCarryTheSixColoursAndBothFontsAtTheirOffsets) {
  TerminalScheme scheme = MakeScheme(SchemeKind::Light);
  scheme.strListFace = std::string(60, 'F');  // longer than the field
  scheme.nListHeight = -16;
  PluginColourBlock colours;
  PluginFontBlock fonts;
  EncodeScheme(scheme, colours, fonts);
  // Each colour takes four bytes, and the offsets leave gaps: bytes 0 to 3, then 8 to 11. Byte 4,
  // checked below, belongs to no colour and must stay zero.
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
  // A font record is 42 bytes, a 40-byte face name and a two-byte height. The second name fills
  // bytes 42 to 81, so 60 letters become 39 and a terminator; without that zero the string would
  // run on into the height and differ.
  EXPECT_EQ(std::string(reinterpret_cast<const char *>(fonts.abyData + 42)), std::string(39, 'F'));
  std::memcpy(&nHeight, fonts.abyData + 82, 2);
  EXPECT_EQ(nHeight, -16);
  for (int i = 84; i < 126; ++i) EXPECT_EQ(fonts.abyData[i], 0) << i;
}

TEST(PairChart, PointsSpanTheChartByTimeAndSpread) {
  const RECT rc = {10, 20, 111, 71};  // 101 x 51
  const std::vector<SpreadPoint> series = {{0, 5.0}, {500, 15.0}, {1000, 10.0}};
  // x follows time: 500 of 1000 gives 10 + 100 / 2 = 60. Rows grow downwards, so the lowest
  // spread, 5, is on row 70, the highest, 15, on row 20, and 10 halfway at 45.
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
