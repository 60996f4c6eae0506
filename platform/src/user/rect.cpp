// The rectangle helpers of USER32. Rectangles are half-open: the right
// column and the bottom row lie outside.
#include <windows.h>

#include <algorithm>

// Fills, tests, shifts and combines rectangles in the caller's memory, keeping no state of its
// own. IsRectEmpty sets the meaning of empty for IntersectRect and UnionRect, which clear the
// destination through SetRectEmpty when nothing is left. A null rectangle gives FALSE, except from
// IsRectEmpty, which counts it as empty.
BOOL WINAPI SetRect(LPRECT lprc, int xLeft, int yTop, int xRight, int yBottom) {
  if (lprc == nullptr) return FALSE;
  *lprc = RECT{xLeft, yTop, xRight, yBottom};
  return TRUE;
}

BOOL WINAPI SetRectEmpty(LPRECT lprc) { return SetRect(lprc, 0, 0, 0, 0); }

BOOL WINAPI CopyRect(LPRECT lprcDst, const RECT *lprcSrc) {
  if (lprcDst == nullptr || lprcSrc == nullptr) return FALSE;
  *lprcDst = *lprcSrc;
  return TRUE;
}

BOOL WINAPI IsRectEmpty(const RECT *lprc) {
  // Inverted edges count as empty, and one flat axis is enough: {5, 0, 5, 10} has no columns.
  return lprc == nullptr || lprc->right <= lprc->left || lprc->bottom <= lprc->top;
}

BOOL WINAPI PtInRect(const RECT *lprc, POINT pt) {
  return lprc && pt.x >= lprc->left && pt.x < lprc->right && pt.y >= lprc->top && pt.y < lprc->bottom;
}

BOOL WINAPI OffsetRect(LPRECT lprc, int dx, int dy) {
  if (lprc == nullptr) return FALSE;
  lprc->left += dx;
  lprc->right += dx;
  lprc->top += dy;
  lprc->bottom += dy;
  return TRUE;
}

BOOL WINAPI InflateRect(LPRECT lprc, int dx, int dy) {
  if (lprc == nullptr) return FALSE;
  // Negative amounts shrink, and the edges may cross: {0, 0, 10, 10} with dx -6 gets left 6 and
  // right 4, which IsRectEmpty reports as empty.
  lprc->left -= dx;
  lprc->right += dx;
  lprc->top -= dy;
  lprc->bottom += dy;
  return TRUE;
}

// No overlap, or an empty source, gives an empty (all-zero) rectangle.
BOOL WINAPI IntersectRect(LPRECT lprcDst, const RECT *lprcSrc1, const RECT *lprcSrc2) {
  if (lprcDst == nullptr) return FALSE;
  if (lprcSrc1 == nullptr || lprcSrc2 == nullptr || IsRectEmpty(lprcSrc1) || IsRectEmpty(lprcSrc2)) {
    SetRectEmpty(lprcDst);
    return FALSE;
  }
  // Built in a local, so the destination may also be a source.
  const RECT r = {std::max(lprcSrc1->left, lprcSrc2->left), std::max(lprcSrc1->top, lprcSrc2->top),
                  std::min(lprcSrc1->right, lprcSrc2->right), std::min(lprcSrc1->bottom, lprcSrc2->bottom)};
  // Rectangles that only touch end here: right 10 against left 10 leaves no column.
  if (IsRectEmpty(&r)) {
    SetRectEmpty(lprcDst);
    return FALSE;
  }
  *lprcDst = r;
  return TRUE;
}

// Empty sources are left out; both empty gives an empty rectangle.
BOOL WINAPI UnionRect(LPRECT lprcDst, const RECT *lprcSrc1, const RECT *lprcSrc2) {
  // Unlike in IntersectRect, a null source leaves the destination untouched.
  if (lprcDst == nullptr || lprcSrc1 == nullptr || lprcSrc2 == nullptr) return FALSE;
  // An empty source's coordinates would stretch the bounds: {0, 0, 0, 0} with {50, 50, 60, 60}
  // would give {0, 0, 60, 60}.
  const bool e1 = IsRectEmpty(lprcSrc1), e2 = IsRectEmpty(lprcSrc2);
  if (e1 && e2) {
    SetRectEmpty(lprcDst);
    return FALSE;
  }
  if (e1 || e2) {
    *lprcDst = e1 ? *lprcSrc2 : *lprcSrc1;
    return TRUE;
  }
  *lprcDst = RECT{std::min(lprcSrc1->left, lprcSrc2->left), std::min(lprcSrc1->top, lprcSrc2->top),
                  std::max(lprcSrc1->right, lprcSrc2->right), std::max(lprcSrc1->bottom, lprcSrc2->bottom)};
  return TRUE;
}

BOOL WINAPI EqualRect(const RECT *lprc1, const RECT *lprc2) {
  // Compares edges, not areas: empty rectangles at different places differ, and two nulls are not
  // equal.
  return lprc1 && lprc2 && lprc1->left == lprc2->left && lprc1->top == lprc2->top && lprc1->right == lprc2->right &&
         lprc1->bottom == lprc2->bottom;
}
