// The scroll bar's pure geometry: zones, thumb metrics, the painted thumb's
// placement and the arithmetic of the user's actions, for the view's
// 15-pixel bar and for ranges and sizes where naive arithmetic breaks.
#include <gtest/gtest.h>

#include <limits.h>
#include <math.h>

#include "scrollbar/ScrollBarGeometry.h"

namespace {

TEST(ScrollBarGeometry, ZonesOfTheViewsBar) {
  // 15 x 300: arrows at y <= 14 and y >= 287; the painted up button's last
  // row (15) and the down button's first three rows (284..286) are track.
  struct Case {
    LONGLONG y;
    ScrollZone zone;
  } cases[] = {{-40, SZ_BACK},  {0, SZ_BACK},    {14, SZ_BACK},     {15, SZ_TRACK},    {150, SZ_TRACK},
               {284, SZ_TRACK}, {286, SZ_TRACK}, {287, SZ_FORWARD}, {299, SZ_FORWARD}, {5000, SZ_FORWARD}};
  for (const Case &c : cases) EXPECT_EQ(HitTestScrollZone(15, 300, c.y), c.zone) << "y=" << c.y;
  // A bar too short for a track: the back zone wins the overlap.
  EXPECT_EQ(HitTestScrollZone(15, 10, 5), SZ_BACK);
  EXPECT_EQ(HitTestScrollZone(15, 10, 20), SZ_FORWARD);
}

TEST(ScrollBarGeometry, SizeThresholds) {
  EXPECT_FALSE(ScrollBarHasButtons(15, 32));
  EXPECT_TRUE(ScrollBarHasButtons(15, 33));
  EXPECT_FALSE(ScrollBarHasThumb(15, 74, 100));
  EXPECT_TRUE(ScrollBarHasThumb(15, 75, 100));
  EXPECT_TRUE(ScrollBarHasThumb(15, 75, 2));
  EXPECT_FALSE(ScrollBarHasThumb(15, 300, 1));
  EXPECT_FALSE(ScrollBarHasThumb(15, 300, -4));
  EXPECT_FALSE(ScrollBarHasThumb(0, 0, 100));
}

TEST(ScrollBarGeometry, ThumbMetrics) {
  struct Case {
    LONGLONG track;
    int end;
    int len;
    double step;
  } cases[] = {
      {268, 100, 40, 228.0 / 99},      // painted, 15 x 300, positions 0..99
      {272, 100, 40, 232.0 / 99},      // the pointer track of the same bar
      {268, 5, 54, (268 - 53.6) / 4},  // 53.6 pixels, painted 54 long
      {43, 100, 40, 3.0 / 99},         // 15 x 75
      {-18, 10, 40, -58.0 / 9},        // a bar shorter than its arrows
      {80, 2, 40, 40.0},
  };
  for (const Case &c : cases) {
    float fStep = 0;
    int nLen = 0;
    ASSERT_TRUE(ComputeThumbMetrics(c.track, c.end, &fStep, &nLen)) << c.track << "/" << c.end;
    EXPECT_EQ(nLen, c.len) << c.track << "/" << c.end;
    EXPECT_EQ(fStep, static_cast<float>(c.step)) << c.track << "/" << c.end;
  }
}

TEST(ScrollBarGeometry, ThumbMetricsRefuseRangesWithoutAStep) {
  const struct {
    LONGLONG track;
    int end;
  } cases[] = {{268, 1}, {268, 0}, {0, 0}, {268, -4}, {268, INT_MIN}, {1LL << 40, 2}};
  for (const auto &c : cases) {
    float fStep = 7.0f;
    int nLen = 7;
    EXPECT_FALSE(ComputeThumbMetrics(c.track, c.end, &fStep, &nLen)) << c.track << "/" << c.end;
    EXPECT_EQ(fStep, 7.0f);
    EXPECT_EQ(nLen, 7);
  }
}

TEST(ScrollBarGeometry, PaintedThumbPlacement) {
  const float fStep100 = 228.0f / 99;
  const float fStep5 = static_cast<float>((268 - 53.6) / 4);
  struct Case {
    LONGLONG length;
    int pos;
    float step;
    int len;
    LONG lead;
  } cases[] = {
      {300, 40, fStep100, 40, 108}, {300, 0, fStep100, 40, 16},
      {300, 99, fStep100, 40, 244}, {300, 4, fStep5, 54, 230},
      {300, -3, fStep100, 40, 16},  {300, 500, fStep100, 40, 244},
      {300, INT_MIN, 1e9f, 40, 16}, {300, INT_MAX, 1e9f, 40, 244},
      {60, 0, 0.0f, 40, 4},  // thumb longer than the track: the far end wins
  };
  for (const Case &c : cases) {
    LONG nLead = -1;
    ASSERT_TRUE(PlacePaintedThumb(15, c.length, c.pos, c.step, c.len, &nLead)) << c.pos;
    EXPECT_EQ(nLead, c.lead) << "pos " << c.pos;
  }
  LONG nLead = 5;
  EXPECT_FALSE(PlacePaintedThumb(15, 300, 1, NAN, 40, &nLead));
  EXPECT_EQ(nLead, 5);
}

// The view's 15 x 300 bar with positions 0..99, as a press leaves it: the
// pointer metrics (step 232/99, 40 pixels) and the thumb painted at 40.
ScrollTrackInput ViewBarAt40() {
  ScrollTrackInput in = {};
  in.nThick = 15;
  in.nLength = 300;
  in.nPos = 40;
  in.nMin = 0;
  in.nEnd = 100;
  in.fStep = 232.0f / 99;
  in.nThumbLen = 40;
  in.nThumbLead = 108;
  in.nThumbTrail = 148;
  return in;
}

TEST(ScrollBarGeometry, TrackingThePointer) {
  struct Case {
    LONGLONG y;
    int pos;
    LONG lead;
  } cases[] = {
      {128, 40, 108},  // the thumb's centre: no move
      {100, 28, 80},  {299, 99, 246}, {5000, 99, 246}, {20, 0, 14}, {-70000, 0, 14},
  };
  for (const Case &c : cases) {
    ScrollTrackInput in = ViewBarAt40();
    in.nPointer = c.y;
    ScrollTrackResult r = {};
    ASSERT_TRUE(ComputeTrackAction(SA_TRACK, in, &r)) << "y=" << c.y;
    EXPECT_EQ(r.nPos, c.pos) << "y=" << c.y;
    EXPECT_EQ(r.nThumbLead, c.lead) << "y=" << c.y;
    EXPECT_EQ(r.nThumbTrail, c.lead + 40) << "y=" << c.y;
  }
}

TEST(ScrollBarGeometry, TrackingUsesTheStoredThumbSpanForTheFarClamp) {
  // A drag right after the press, before any repaint, clamps with the span
  // the press left; a never-painted bar has an empty span.
  ScrollTrackInput in = ViewBarAt40();
  in.nThumbLead = in.nThumbTrail = 0;
  in.nPointer = 299;
  ScrollTrackResult r = {};
  ASSERT_TRUE(ComputeTrackAction(SA_TRACK, in, &r));
  EXPECT_EQ(r.nPos, 99);  // 279 - 14 over the step, clamped to the last position
}

TEST(ScrollBarGeometry, ArrowSteps) {
  struct Case {
    ScrollAction action;
    int pos, min, end, result;
  } cases[] = {
      {SA_BACK, 0, 0, 100, 0},
      {SA_BACK, 40, 0, 100, 39},
      {SA_FORWARD, 99, 0, 100, 99},
      {SA_FORWARD, 1, 0, 10, 2},
      {SA_FORWARD, 40, 0, 100, 41},
      {SA_BACK, -5, -10, 10, -5},  // back stops at 0, not at the minimum
      {SA_FORWARD, 30, 0, 10, 9},  // a range shrunk under the position
      {SA_FORWARD, INT_MAX - 1, INT_MAX - 5, INT_MAX, INT_MAX - 1},
  };
  for (const Case &c : cases) {
    ScrollTrackInput in = ViewBarAt40();
    in.nPos = c.pos;
    in.nMin = c.min;
    in.nEnd = c.end;
    in.fStep = 1e-6f;
    ScrollTrackResult r = {};
    ASSERT_TRUE(ComputeTrackAction(c.action, in, &r)) << c.pos << " in " << c.min << ".." << c.end;
    EXPECT_EQ(r.nPos, c.result) << c.pos << " in " << c.min << ".." << c.end;
  }
  // The snap of an arrow step uses the stored step from the pointer track.
  ScrollTrackInput in = ViewBarAt40();
  ScrollTrackResult r = {};
  ASSERT_TRUE(ComputeTrackAction(SA_FORWARD, in, &r));
  EXPECT_EQ(r.nThumbLead, 110);  // 41 * 232/99 + 14, rounded half up
  EXPECT_EQ(r.nThumbTrail, 150);
}

TEST(ScrollBarGeometry, ActionsThatCannotBeComputedChangeNothing) {
  struct Case {
    const char *what;
    ScrollAction action;
    int pos, min, end;
    float step;
    LONGLONG y;
  } cases[] = {
      {"single position", SA_FORWARD, 0, 0, 1, 2.3f, 0},
      {"empty range", SA_FORWARD, 0, 0, 0, 2.3f, 0},
      {"range below its minimum", SA_FORWARD, 0, 0, -4, 2.3f, 0},
      {"range at the top of int", SA_BACK, INT_MAX, INT_MAX, INT_MAX, 2.3f, 0},
      {"zero step, pointer on the start", SA_TRACK, 40, 0, 100, 0.0f, 34},
      {"zero step", SA_TRACK, 40, 0, 100, 0.0f, 128},
      {"NaN step", SA_TRACK, 40, 0, 100, NAN, 128},
      {"infinite step", SA_FORWARD, 40, 0, 100, INFINITY, 0},
      {"tiny step", SA_TRACK, 40, 0, 100, 1e-30f, 200},
      {"thumb outside int", SA_FORWARD, INT_MAX - 10, 0, INT_MAX, 1e3f, 0},
  };
  for (const Case &c : cases) {
    ScrollTrackInput in = ViewBarAt40();
    in.nPos = c.pos;
    in.nMin = c.min;
    in.nEnd = c.end;
    in.fStep = c.step;
    in.nPointer = c.y;
    ScrollTrackResult r = {123, 456, 789};
    EXPECT_FALSE(ComputeTrackAction(c.action, in, &r)) << c.what;
    EXPECT_EQ(r.nPos, 123) << c.what;
    EXPECT_EQ(r.nThumbLead, 456) << c.what;
  }
}

TEST(ScrollBarGeometry, GlyphAndGripBases) {
  // Up button (1, 1, 14, 16) and down button (1, 284, 14, 299) of the view's
  // bar; thumb (1, 108, 14, 148).
  POINT pt = ArrowGlyphBase(1, 14, 1, 16);
  EXPECT_EQ(pt.x, 3);
  EXPECT_EQ(pt.y, 6);
  pt = ArrowGlyphBase(1, 14, 284, 299);
  EXPECT_EQ(pt.y, 289);
  pt = GripBase(1, 14, 108, 148);
  EXPECT_EQ(pt.x, 4);
  EXPECT_EQ(pt.y, 124);
  // Boxes smaller than the glyph round toward zero, never away from it.
  pt = ArrowGlyphBase(1, 4, 1, 3);
  EXPECT_EQ(pt.x, 1 + (-5) / 2);
  EXPECT_EQ(pt.y, 1 + (-3) / 2);
  pt = GripBase(0, 5, 0, 6);
  EXPECT_EQ(pt.x, 0);  // (-2) * 0.5 + 0.5 = -0.5, truncated to 0
  EXPECT_EQ(pt.y, 0);
  pt = GripBase(0, 3, 0, 2);
  EXPECT_EQ(pt.x, -1);
  EXPECT_EQ(pt.y, -2);  // (-6) * 0.5 + 0.5 = -2.5, truncated to -2
}

}  // namespace
