// Fills and copies of rows wide enough to take the pixel engine's block and
// long-row paths: whole rows back to back, rows 1025 pixels wide (a stride
// four bytes past a page), and overlaps within and across rows.
#include <windows.h>
#include <gtest/gtest.h>

#include <vector>

#include "support/pixels.h"

using zrtest::Canvas;

namespace {

// A value of its own for every pixel of a canvas up to 4096 x 256.
COLORREF Numbered(int x, int y) { return RGB(x & 0xFF, (x >> 8) | ((y & 0xF) << 4), y >> 4); }

void Number(Canvas &c) {
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) SetPixel(c.dc(), x, y, Numbered(x, y));
}

// The first pixel that is not as expected, or "" when all are.
template <class Expected>
std::string FirstMismatch(const Canvas &c, Expected expected) {
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x)
      if (GetPixel(c.dc(), x, y) != expected(x, y)) return "at " + std::to_string(x) + ", " + std::to_string(y);
  return "";
}

struct WideBlit {
  const char *name;
  int width, height;
  int x, y, w, h, sx, sy;
};

class WideSelfBlitTest : public ::testing::TestWithParam<WideBlit> {};

TEST_P(WideSelfBlitTest, ReadsTheSourceAsItWasBefore) {
  const WideBlit &b = GetParam();
  Canvas c(b.width, b.height);
  Number(c);
  ASSERT_TRUE(BitBlt(c.dc(), b.x, b.y, b.w, b.h, c.dc(), b.sx, b.sy, SRCCOPY));
  EXPECT_EQ(FirstMismatch(c,
                          [&](int x, int y) {
                            const bool inside = x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h;
                            return inside ? Numbered(x - b.x + b.sx, y - b.y + b.sy) : Numbered(x, y);
                          }),
            "");
}

INSTANTIATE_TEST_SUITE_P(Gdi, WideSelfBlitTest,
                         ::testing::Values(WideBlit{"whole_rows_down", 300, 12, 0, 3, 300, 9, 0, 0},
                                           WideBlit{"whole_rows_up", 300, 12, 0, 0, 300, 9, 0, 3},
                                           WideBlit{"long_rows_one_down", 1025, 6, 0, 1, 1024, 5, 0, 0},
                                           WideBlit{"long_rows_one_up", 1025, 6, 1, 0, 1024, 5, 1, 1},
                                           WideBlit{"long_rows_right_within_rows", 1100, 4, 3, 0, 1090, 4, 0, 0},
                                           WideBlit{"long_rows_left_within_rows", 1100, 4, 0, 0, 1090, 4, 7, 0}),
                         [](const ::testing::TestParamInfo<WideBlit> &i) { return std::string(i.param.name); });

TEST(GdiWideRows, CopiesWholeAndLongRowsBetweenBitmaps) {
  for (int width : {300, 1025, 2000}) {
    Canvas src(width, 5), dst(width, 5);
    Number(src);
    ASSERT_TRUE(BitBlt(dst.dc(), 0, 0, width, 5, src.dc(), 0, 0, SRCCOPY));
    EXPECT_EQ(FirstMismatch(dst, Numbered), "") << "whole, width " << width;
    dst.Fill(RGB(255, 255, 255));
    ASSERT_TRUE(BitBlt(dst.dc(), 1, 1, width - 2, 3, src.dc(), 0, 1, SRCCOPY));
    EXPECT_EQ(FirstMismatch(dst,
                            [&](int x, int y) {
                              return x >= 1 && x < width - 1 && y >= 1 && y < 4 ? Numbered(x - 1, y)
                                                                                : RGB(255, 255, 255);
                            }),
              "")
        << "inner, width " << width;
  }
}

TEST(GdiWideRows, FillsCoverExactlyTheirRectangle) {
  const COLORREF ink = RGB(1, 2, 3), paper = RGB(255, 255, 255);
  HBRUSH brush = CreateSolidBrush(ink);
  const RECT cases[] = {{0, 1, 1030, 3}, {0, 0, 1030, 4}, {5, 1, 1029, 3}, {0, 2, 1, 3}};
  for (const RECT &r : cases) {
    Canvas c(1030, 4, paper);
    FillRect(c.dc(), &r, brush);
    EXPECT_EQ(
        FirstMismatch(
            c, [&](int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom ? ink : paper; }),
        "")
        << r.left << "," << r.top << "," << r.right << "," << r.bottom;
  }
  DeleteObject(brush);
}

}  // namespace

namespace {

struct PenLine {
  const char *name;
  int width, x0, y0, x1, y1;
  const char *picture;
};

class WidePenLineTest : public ::testing::TestWithParam<PenLine> {};

// A pen wider than one pixel stamps a square of its width on every pixel of
// the thin line, centred (the extra column or row of an even width going
// right and down).
TEST_P(WidePenLineTest, StampsSquaresAlongLevelAndUprightLines) {
  const PenLine &l = GetParam();
  const COLORREF ink = RGB(10, 20, 30);
  Canvas c(6, 6);
  HPEN pen = CreatePen(PS_SOLID, l.width, ink);
  HGDIOBJ old = SelectObject(c.dc(), pen);
  MoveToEx(c.dc(), l.x0, l.y0, NULL);
  LineTo(c.dc(), l.x1, l.y1);
  SelectObject(c.dc(), old);
  DeleteObject(pen);
  EXPECT_EQ(zrtest::Picture(c.dc(), RECT{0, 0, 6, 6}, {{RGB(255, 255, 255), '.'}, {ink, '#'}}), l.picture);
}

INSTANTIATE_TEST_SUITE_P(
    Gdi, WidePenLineTest,
    ::testing::Values(
        PenLine{"level_width_3", 3, 1, 2, 4, 2, "......\n#####.\n#####.\n#####.\n......\n......\n"},
        PenLine{"level_leftwards_width_2", 2, 4, 2, 1, 2, "......\n......\n..####\n..####\n......\n......\n"},
        PenLine{"upright_upwards_width_2", 2, 2, 4, 2, 1, "......\n......\n..##..\n..##..\n..##..\n..##..\n"},
        PenLine{"upright_clipped_width_3", 3, 0, -5, 0, 9, "##....\n##....\n##....\n##....\n##....\n##....\n"},
        PenLine{"point_width_3", 3, 3, 3, 3, 3, "......\n......\n......\n......\n......\n......\n"}),
    [](const ::testing::TestParamInfo<PenLine> &i) { return std::string(i.param.name); });

}  // namespace
