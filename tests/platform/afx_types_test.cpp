/*
 * Checks the value types and the array template of the MFC layer: rectangles, points and CArray.
 * The rectangle tests compare results with coordinates worked out by hand, including empty and
 * reversed rectangles. The array tests follow sizes and contents through growth, insertion and
 * removal, and use a type that counts its live instances to catch elements constructed or
 * destroyed too often or too seldom.
 */
#include <afxwin.h>
#include <afxtempl.h>
#include <gtest/gtest.h>

#include <string>

namespace {

TEST(AfxCRect, GeometryIsHalfOpen) {
  CRect rc(10, 20, 30, 60);
  EXPECT_EQ(20, rc.Width());
  EXPECT_EQ(40, rc.Height());
  EXPECT_TRUE(rc.PtInRect(CPoint(10, 20)));
  EXPECT_FALSE(rc.PtInRect(CPoint(30, 20)));
  EXPECT_FALSE(rc.PtInRect(CPoint(10, 60)));
  EXPECT_TRUE(rc.PtInRect(CPoint(29, 59)));
  EXPECT_EQ(CPoint(20, 40), rc.CenterPoint());
  // The halves are -1.5 and -2.5; rounding down would give -2 and -3.
  EXPECT_EQ(CPoint(-1, -2), CRect(-3, -5, 0, 0).CenterPoint());  // truncates toward zero

  // The pointer leads to rc itself, not to a copy: writing 31 to right makes the width 31 - 10 =
  // 21. TopLeft likewise gives a reference into the rectangle.
  LPRECT p = rc;  // passes where a RECT * is wanted
  p->right = 31;
  EXPECT_EQ(21, rc.Width());
  rc.TopLeft().x = 0;
  EXPECT_EQ(0, rc.left);
}

TEST(AfxCRect, EditsAndSetOperations) {
  struct Case {
    const char *what;
    CRect result;
    CRect expected;
  };
  // The third rectangle has no width but non-zero coordinates, so it is empty without being null.
  CRect a(0, 0, 10, 10), b(5, 5, 20, 20), empty(3, 3, 3, 9);
  CRect deflated(a), inflated(a), moved(a), moved4(a), normal(10, 10, 0, 0);
  deflated.DeflateRect(1, 2);
  inflated.InflateRect(1, 2, 3, 4);
  moved.OffsetRect(-5, 7);
  moved4.DeflateRect(1, 2, 3, 4);
  normal.NormalizeRect();
  // Two arguments move both opposite sides, so deflating by (1, 2) gives 0 + 1, 0 + 2, 10 - 1, 10
  // - 2. Four arguments are left, top, right and bottom. Rectangles that only touch at x = 10 have
  // no point in common, as the right edge is outside.
  const Case cases[] = {
      {"deflate", deflated, CRect(1, 2, 9, 8)},
      {"inflate 4", inflated, CRect(-1, -2, 13, 14)},
      {"offset", moved, CRect(-5, 7, 5, 17)},
      {"deflate 4", moved4, CRect(1, 2, 7, 6)},
      {"normalize", normal, CRect(0, 0, 10, 10)},
      {"intersect", a & b, CRect(5, 5, 10, 10)},
      {"intersect disjoint", a & CRect(10, 0, 20, 10), CRect(0, 0, 0, 0)},
      {"intersect empty", a & empty, CRect(0, 0, 0, 0)},
      {"union", a | b, CRect(0, 0, 20, 20)},
      {"union skips empty", a | empty, a},
      {"union of empties", empty | CRect(), CRect(0, 0, 0, 0)},
      {"plus point", a + CPoint(1, 1), CRect(1, 1, 11, 11)},
  };
  for (const Case &c : cases) EXPECT_EQ(c.expected, c.result) << c.what;

  CRect out;
  EXPECT_FALSE(out.IntersectRect(&a, &empty));
  EXPECT_TRUE(out.UnionRect(&empty, &b));
  EXPECT_TRUE(empty.IsRectEmpty());
  EXPECT_FALSE(empty.IsRectNull());
  EXPECT_TRUE(CRect().IsRectNull());
}

TEST(AfxCPoint, FromMouseLParamIsSigned) {
  // Each coordinate travels in 16 bits: -5 is packed as 65531 and has to be widened with its sign.
  CPoint pt(MAKELPARAM(-5, -300));
  EXPECT_EQ(-5, pt.x);
  EXPECT_EQ(-300, pt.y);
  EXPECT_EQ(CSize(3, 4), CPoint(5, 6) - CPoint(2, 2));
}

// Counts live instances to prove the array constructs and destroys each once.
struct Tracked {
  static int live;
  std::string text;
  Tracked() { ++live; }
  Tracked(const char *s) : text(s) { ++live; }
  Tracked(const Tracked &o) : text(o.text) { ++live; }
  Tracked(Tracked &&o) noexcept : text(std::move(o.text)) { ++live; }
  // Assignment creates no object, so it leaves the count alone; every constructor adds one, the
  // move constructor too.
  Tracked &operator=(const Tracked &) = default;
  Tracked &operator=(Tracked &&) = default;
  ~Tracked() { --live; }
};
int Tracked::live = 0;

TEST(AfxCArray, AddInsertRemoveKeepOrder) {
  CArray<int, int> arr;
  EXPECT_TRUE(arr.IsEmpty());
  for (int i = 0; i < 100; ++i) EXPECT_EQ(i, arr.Add(i * 10));
  EXPECT_EQ(100, arr.GetSize());
  EXPECT_EQ(100, arr.GetCount());
  // Index i now holds (i - 2) * 10. Removing ten from index 50 leaves 49 with 470 and brings the
  // old index 60, which is 580, down to 50.
  arr.InsertAt(0, -1, 2);
  arr.RemoveAt(50, 10);
  ASSERT_EQ(92, arr.GetSize());
  EXPECT_EQ(-1, arr[0]);
  EXPECT_EQ(-1, arr[1]);
  EXPECT_EQ(0, arr[2]);
  EXPECT_EQ(470, arr[49]);
  EXPECT_EQ(580, arr[50]);
  EXPECT_EQ(990, arr[91]);
  arr.ElementAt(3) = 7;
  EXPECT_EQ(7, arr.GetData()[3]);
  // The size was 92, so 92 to 94 are filled with zeros and 95 takes the 5.
  arr.InsertAt(95, 5);  // past the end: grows with zeros up to it
  ASSERT_EQ(96, arr.GetSize());
  EXPECT_EQ(0, arr[93]);
  EXPECT_EQ(5, arr[95]);
}

TEST(AfxCArray, SetSizeZeroFillsAndKeepsContents) {
  CArray<RECT, RECT &> arr;
  RECT r = {1, 2, 3, 4};
  arr.Add(r);
  arr.SetSize(1000);
  EXPECT_EQ(3, arr[0].right);
  EXPECT_EQ(0, arr[999].left);
  EXPECT_EQ(0, arr[999].bottom);
  arr.SetSize(1);
  EXPECT_EQ(1, arr.GetSize());
  arr.RemoveAll();
  EXPECT_EQ(0, arr.GetSize());
  EXPECT_EQ(nullptr, arr.GetData());
}

TEST(AfxCArray, OwnElementsSurviveReallocation) {
  {
    CArray<Tracked> arr;
    arr.Add(Tracked("first"));
    // Each Add passes an element of the array itself while the array grows.
    for (int i = 0; i < 50; ++i) arr.Add(arr[0]);
    // 1 + 50 + 3 = 54 elements. The source is again an element of the array, which the insertion
    // itself moves.
    arr.InsertAt(0, arr[10], 3);
    EXPECT_EQ(54, arr.GetSize());
    for (INT_PTR i = 0; i < arr.GetSize(); ++i) ASSERT_EQ("first", arr[i].text) << i;
    arr.Append(arr);
    EXPECT_EQ(108, arr.GetSize());
    arr.RemoveAt(0, 100);
    // 108 - 100 = 8: the temporaries are gone and unused capacity holds no live objects. The copy
    // below adds another 8.
    EXPECT_EQ(8, Tracked::live);
    CArray<Tracked> other;
    other.Copy(arr);
    EXPECT_EQ(16, Tracked::live);
  }
  EXPECT_EQ(0, Tracked::live);
}

}  // namespace
