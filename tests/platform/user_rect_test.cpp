// USER32's rectangle helpers that the view itself does not call: copying,
// growing and the union, on half-open rectangles, where a rectangle with no
// width or height is empty wherever it lies.
#include <windows.h>
#include <gtest/gtest.h>

namespace {

bool Same(const RECT &a, const RECT &b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(UserRect, UnionLeavesOutEmptyRectangles) {
  struct Case {
    const char *what;
    RECT a, b;
    BOOL ok;
    RECT expected;
  };
  const Case cases[] = {
      {"overlapping", {0, 0, 10, 10}, {5, 5, 20, 15}, TRUE, {0, 0, 20, 15}},
      {"apart", {-5, -5, 0, 0}, {10, 10, 11, 11}, TRUE, {-5, -5, 11, 11}},
      {"first empty far away", {100, 100, 100, 200}, {0, 0, 10, 10}, TRUE, {0, 0, 10, 10}},
      {"second inverted", {0, 0, 10, 10}, {50, 50, 40, 60}, TRUE, {0, 0, 10, 10}},
      {"both empty", {1, 1, 1, 5}, {7, 7, 9, 7}, FALSE, {0, 0, 0, 0}},
  };
  for (const Case &c : cases) {
    RECT out{9, 9, 9, 9};
    EXPECT_EQ(UnionRect(&out, &c.a, &c.b), c.ok) << c.what;
    EXPECT_TRUE(Same(out, c.expected)) << c.what;
    // The destination may be one of the sources.
    RECT a = c.a;
    UnionRect(&a, &a, &c.b);
    EXPECT_TRUE(Same(a, c.expected)) << c.what << " in place";
  }
  RECT out{};
  EXPECT_FALSE(UnionRect(&out, nullptr, &cases[0].a));
  EXPECT_FALSE(UnionRect(nullptr, &cases[0].a, &cases[0].b));
}

TEST(UserRect, CopyAndInflate) {
  const RECT src{3, 4, 10, 20};
  RECT r{};
  EXPECT_TRUE(CopyRect(&r, &src));
  EXPECT_TRUE(Same(r, src));
  EXPECT_FALSE(CopyRect(&r, nullptr));
  EXPECT_FALSE(CopyRect(nullptr, &src));

  EXPECT_TRUE(InflateRect(&r, 2, -1));
  EXPECT_TRUE(Same(r, RECT{1, 5, 12, 19}));
  // Shrinking past the middle is not normalised: the rectangle turns inside
  // out and is empty.
  EXPECT_TRUE(InflateRect(&r, -8, 0));
  EXPECT_TRUE(Same(r, RECT{9, 5, 4, 19}));
  EXPECT_TRUE(IsRectEmpty(&r));
  EXPECT_FALSE(InflateRect(nullptr, 1, 1));
}

}  // namespace
