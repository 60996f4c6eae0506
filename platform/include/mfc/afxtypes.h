// MFC's geometry helpers: CPoint, CSize and CRect.
//
// Each derives from its Win32 structure and adds nothing to its layout, so a
// CRect passes wherever a RECT * is wanted. Rectangles are half-open as in
// GDI: left and top inside, right and bottom outside. Everything is inline
// and does integer arithmetic only.
#pragma once

#include <windows.h>

// Does integer arithmetic on points, sizes and rectangles, with each class deriving from its Win32
// structure so that values pass both ways between them. Points and sizes combine with each other,
// and CRect uses both to build, move, resize and compare itself. Most rectangle operators copy the
// rectangle and hand the work to a named method such as OffsetRect or InflateRect. Edges are
// stored as given, so code that may hold swapped edges calls NormalizeRect before it relies on
// widths or emptiness. CSize is declared here because CPoint returns it before its definition.
class CSize;
class CRect;

// Must stay exactly two LONGs, with no data member or virtual function added: CRect::TopLeft and
// BottomRight overlay a CPoint on two adjacent fields of a RECT.
class CPoint : public tagPOINT {
 public:
  CPoint() : tagPOINT{0, 0} {}
  CPoint(int initX, int initY) : tagPOINT{initX, initY} {}
  CPoint(POINT initPt) : tagPOINT(initPt) {}
  CPoint(SIZE initSize) : tagPOINT{initSize.cx, initSize.cy} {}
  // The low word is x, the high word y, both signed (as in a mouse lParam).
  explicit CPoint(LPARAM dwPoint) : tagPOINT{(SHORT)LOWORD(dwPoint), (SHORT)HIWORD(dwPoint)} {}

  void Offset(int xOffset, int yOffset) {
    x += xOffset;
    y += yOffset;
  }
  void Offset(POINT point) { Offset(point.x, point.y); }
  void Offset(SIZE size) { Offset(size.cx, size.cy); }
  void SetPoint(int X, int Y) {
    x = X;
    y = Y;
  }

  BOOL operator==(POINT point) const { return x == point.x && y == point.y; }
  BOOL operator!=(POINT point) const { return !(*this == point); }
  void operator+=(SIZE size) { Offset(size); }
  // Subtraction negates both parts and goes through Offset, so all the moving operators share one
  // addition.
  void operator-=(SIZE size) { Offset(-size.cx, -size.cy); }
  void operator+=(POINT point) { Offset(point); }
  void operator-=(POINT point) { Offset(-point.x, -point.y); }

  inline CPoint operator+(SIZE size) const;
  inline CPoint operator-(SIZE size) const;
  inline CPoint operator-() const;
  inline CPoint operator+(POINT point) const;
  // The operand's type picks the result: a point minus a size is a point, but a point minus a
  // point is the distance between them, a CSize. The body has to wait until CSize is complete.
  inline CSize operator-(POINT point) const;
};

class CSize : public tagSIZE {
 public:
  CSize() : tagSIZE{0, 0} {}
  CSize(int initCX, int initCY) : tagSIZE{initCX, initCY} {}
  CSize(SIZE initSize) : tagSIZE(initSize) {}
  CSize(POINT initPt) : tagSIZE{initPt.x, initPt.y} {}

  BOOL operator==(SIZE size) const { return cx == size.cx && cy == size.cy; }
  BOOL operator!=(SIZE size) const { return !(*this == size); }
  void operator+=(SIZE size) {
    cx += size.cx;
    cy += size.cy;
  }
  void operator-=(SIZE size) {
    cx -= size.cx;
    cy -= size.cy;
  }
  void SetSize(int CX, int CY) {
    cx = CX;
    cy = CY;
  }

  CSize operator+(SIZE size) const { return CSize(cx + size.cx, cy + size.cy); }
  CSize operator-(SIZE size) const { return CSize(cx - size.cx, cy - size.cy); }
  CSize operator-() const { return CSize(-cx, -cy); }
  CPoint operator+(POINT point) const { return CPoint(cx + point.x, cy + point.y); }
  // Subtracts the point from the size, not the reverse: CSize(10, 10) - CPoint(3, 4) gives
  // CPoint(7, 6).
  CPoint operator-(POINT point) const { return CPoint(cx - point.x, cy - point.y); }
};

inline CPoint CPoint::operator+(SIZE size) const { return CPoint(x + size.cx, y + size.cy); }
inline CPoint CPoint::operator-(SIZE size) const { return CPoint(x - size.cx, y - size.cy); }
inline CPoint CPoint::operator-() const { return CPoint(-x, -y); }
inline CPoint CPoint::operator+(POINT point) const { return CPoint(x + point.x, y + point.y); }
// For example (30, 40) - (10, 15) gives a size of 20 by 25; a part is negative when the operand
// lies further right or down.
inline CSize CPoint::operator-(POINT point) const { return CSize(x - point.x, y - point.y); }

class CRect : public tagRECT {
 public:
  CRect() : tagRECT{0, 0, 0, 0} {}
  // Takes four edges, not a position and an extent, and keeps them unsorted.
  CRect(int l, int t, int r, int b) : tagRECT{l, t, r, b} {}
  CRect(const RECT &srcRect) : tagRECT(srcRect) {}
  // Reads through the pointer at once, so it must not be NULL.
  CRect(LPCRECT lpSrcRect) : tagRECT(*lpSrcRect) {}
  // Turns the extent into outer edges: point (10, 20) with size (30, 40) gives (10, 20, 40, 60),
  // whose Width is 30 again.
  CRect(POINT point, SIZE size) : tagRECT{point.x, point.y, point.x + size.cx, point.y + size.cy} {}
  CRect(POINT topLeft, POINT bottomRight) : tagRECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}

  // Negative while the edges are swapped: left 30 and right 10 give -20. Height and Size behave
  // the same way.
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  CSize Size() const { return CSize(Width(), Height()); }
  // Refers to left and top in place, not to a copy, so writing through the result moves those
  // edges. It relies on left and top being adjacent and laid out as a CPoint; BottomRight does the
  // same with right and bottom.
  CPoint &TopLeft() { return *reinterpret_cast<CPoint *>(&left); }
  CPoint &BottomRight() { return *reinterpret_cast<CPoint *>(&right); }
  const CPoint &TopLeft() const { return *reinterpret_cast<const CPoint *>(&left); }
  const CPoint &BottomRight() const { return *reinterpret_cast<const CPoint *>(&right); }
  // Halves truncate toward zero, as MFC's does.
  CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }

  operator LPRECT() { return this; }
  operator LPCRECT() const { return this; }

  // Empty: no area (right <= left or bottom <= top). Null: all four are 0.
  BOOL IsRectEmpty() const { return right <= left || bottom <= top; }
  // Stricter than empty: (5, 5, 5, 5) is empty but not null.
  BOOL IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
  // Left and top edges inside, right and bottom edges outside.
  BOOL PtInRect(POINT point) const { return point.x >= left && point.x < right && point.y >= top && point.y < bottom; }

  void SetRect(int x1, int y1, int x2, int y2) {
    left = x1;
    top = y1;
    right = x2;
    bottom = y2;
  }
  void SetRect(POINT topLeft, POINT bottomRight) { SetRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y); }
  void SetRectEmpty() { SetRect(0, 0, 0, 0); }
  // The cast picks the plain RECT assignment. Assigning to *this directly would call
  // operator=(const RECT &), which calls CopyRect again without end.
  void CopyRect(LPCRECT lpSrcRect) { *static_cast<RECT *>(this) = *lpSrcRect; }
  // Compares edges, not areas, so two empty rectangles at different places are unequal.
  BOOL EqualRect(LPCRECT lpRect) const {
    return left == lpRect->left && top == lpRect->top && right == lpRect->right && bottom == lpRect->bottom;
  }

  // Each side moves, so the width grows by twice x and the height by twice y: (10, 10, 20, 20)
  // inflated by (2, 3) becomes (8, 7, 22, 23). Negative amounts shrink, which DeflateRect builds
  // on.
  void InflateRect(int x, int y) {
    left -= x;
    top -= y;
    right += x;
    bottom += y;
  }
  void InflateRect(SIZE size) { InflateRect(size.cx, size.cy); }
  // The four fields are read as margins for each side, not as a position; positive ones push that
  // side outwards.
  void InflateRect(LPCRECT lpRect) {
    left -= lpRect->left;
    top -= lpRect->top;
    right += lpRect->right;
    bottom += lpRect->bottom;
  }
  void InflateRect(int l, int t, int r, int b) {
    left -= l;
    top -= t;
    right += r;
    bottom += b;
  }
  // Nothing stops the edges from crossing: (0, 0, 10, 10) deflated by (6, 6) becomes (6, 6, 4, 4),
  // which counts as empty and has a Width of -2.
  void DeflateRect(int x, int y) { InflateRect(-x, -y); }
  void DeflateRect(SIZE size) { InflateRect(-size.cx, -size.cy); }
  void DeflateRect(LPCRECT lpRect) {
    left += lpRect->left;
    top += lpRect->top;
    right -= lpRect->right;
    bottom -= lpRect->bottom;
  }
  void DeflateRect(int l, int t, int r, int b) {
    left += l;
    top += t;
    right -= r;
    bottom -= b;
  }

  // Opposite edges move by the same amount, so width and height stay as they are.
  void OffsetRect(int x, int y) {
    left += x;
    top += y;
    right += x;
    bottom += y;
  }
  void OffsetRect(POINT point) { OffsetRect(point.x, point.y); }
  void OffsetRect(SIZE size) { OffsetRect(size.cx, size.cy); }
  void MoveToX(int x) {
    // The right edge must be set first, because Width() still needs the old left. With left 10 and
    // right 30, MoveToX(5) gives 5 and 25; setting left first would leave right at 30. MoveToY
    // keeps the same order.
    right = x + Width();
    left = x;
  }
  void MoveToY(int y) {
    bottom = y + Height();
    top = y;
  }
  void MoveToXY(int x, int y) {
    MoveToX(x);
    MoveToY(y);
  }
  void MoveToXY(POINT point) { MoveToXY(point.x, point.y); }

  // Swaps the edges where needed so that left <= right and top <= bottom.
  void NormalizeRect() {
    // The axes are handled separately, so (30, 0, 10, 5) becomes (10, 0, 30, 5) with top and
    // bottom untouched.
    if (left > right) {
      LONG t = left;
      left = right;
      right = t;
    }
    if (top > bottom) {
      LONG t = top;
      top = bottom;
      bottom = t;
    }
  }

  // As the Win32 functions: no overlap (or an empty source) gives an empty
  // (all-zero) rectangle and FALSE.
  BOOL IntersectRect(LPCRECT lpRect1, LPCRECT lpRect2) {
    // The overlap runs from the larger left and top to the smaller right and bottom: (0, 0, 10,
    // 10) and (5, 5, 20, 20) give (5, 5, 10, 10). It is built in a local, so either source may be
    // this rectangle.
    CRect r(lpRect1->left > lpRect2->left ? lpRect1->left : lpRect2->left,
            lpRect1->top > lpRect2->top ? lpRect1->top : lpRect2->top,
            lpRect1->right < lpRect2->right ? lpRect1->right : lpRect2->right,
            lpRect1->bottom < lpRect2->bottom ? lpRect1->bottom : lpRect2->bottom);
    // Rectangles that merely touch do not overlap: right 10 against left 10 leaves no width.
    if (CRect(lpRect1).IsRectEmpty() || CRect(lpRect2).IsRectEmpty() || r.IsRectEmpty()) {
      SetRectEmpty();
      return FALSE;
    }
    *this = r;
    return TRUE;
  }
  // Empty sources are left out; both empty gives an empty rectangle and FALSE.
  BOOL UnionRect(LPCRECT lpRect1, LPCRECT lpRect2) {
    // Both tests are made before anything is written, since a source may be this rectangle.
    const BOOL e1 = CRect(lpRect1).IsRectEmpty(), e2 = CRect(lpRect2).IsRectEmpty();
    if (e1 && e2) {
      SetRectEmpty();
      return FALSE;
    }
    // An empty source must not stretch the result: (0, 0, 0, 0) joined with (50, 50, 60, 60) stays
    // (50, 50, 60, 60), not (0, 0, 60, 60).
    if (e1) {
      *this = CRect(lpRect2);
      return TRUE;
    }
    if (e2) {
      *this = CRect(lpRect1);
      return TRUE;
    }
    // The result is the bounding box, gaps included: (0, 0, 10, 10) and (20, 5, 30, 8) give (0, 0,
    // 30, 10). All four arguments are worked out before SetRect writes, so a source may be this
    // rectangle.
    SetRect(lpRect1->left < lpRect2->left ? lpRect1->left : lpRect2->left,
            lpRect1->top < lpRect2->top ? lpRect1->top : lpRect2->top,
            lpRect1->right > lpRect2->right ? lpRect1->right : lpRect2->right,
            lpRect1->bottom > lpRect2->bottom ? lpRect1->bottom : lpRect2->bottom);
    return TRUE;
  }

  void operator=(const RECT &srcRect) { CopyRect(&srcRect); }
  BOOL operator==(const RECT &rect) const { return EqualRect(&rect); }
  BOOL operator!=(const RECT &rect) const { return !EqualRect(&rect); }
  void operator+=(POINT point) { OffsetRect(point); }
  void operator+=(SIZE size) { OffsetRect(size); }
  // Unlike the POINT and SIZE forms, which move the rectangle, a rectangle operand resizes it by
  // margins. The same split holds for -=, + and -.
  void operator+=(LPCRECT lpRect) { InflateRect(lpRect); }
  void operator-=(POINT point) { OffsetRect(-point.x, -point.y); }
  void operator-=(SIZE size) { OffsetRect(-size.cx, -size.cy); }
  void operator-=(LPCRECT lpRect) { DeflateRect(lpRect); }
  void operator&=(const RECT &rect) {
    CRect a(*this);
    // The BOOL result is dropped, so callers see a missing overlap only as an all-zero rectangle.
    IntersectRect(&a, &rect);
  }
  void operator|=(const RECT &rect) {
    CRect a(*this);
    UnionRect(&a, &rect);
  }

  CRect operator+(POINT pt) const {
    CRect r(*this);
    r.OffsetRect(pt);
    return r;
  }
  CRect operator-(POINT pt) const {
    CRect r(*this);
    r.OffsetRect(-pt.x, -pt.y);
    return r;
  }
  CRect operator+(SIZE size) const {
    CRect r(*this);
    r.OffsetRect(size);
    return r;
  }
  CRect operator-(SIZE size) const {
    CRect r(*this);
    r.OffsetRect(-size.cx, -size.cy);
    return r;
  }
  CRect operator+(LPCRECT lpRect) const {
    CRect r(*this);
    r.InflateRect(lpRect);
    return r;
  }
  CRect operator-(LPCRECT lpRect) const {
    CRect r(*this);
    r.DeflateRect(lpRect);
    return r;
  }
  CRect operator&(const RECT &rect2) const {
    CRect r;
    r.IntersectRect(this, &rect2);
    return r;
  }
  CRect operator|(const RECT &rect2) const {
    CRect r;
    r.UnionRect(this, &rect2);
    return r;
  }
};
