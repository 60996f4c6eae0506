#include "terminal/SlotLayout.h"

namespace varnel {

namespace {

// Splits [0, nExtent) into nParts spans with kSlotGap between them; span i
// starts at *pStart and ends before *pEnd. Negative extents come out empty.
void Span(int nExtent, int nParts, int i, LONG *pStart, LONG *pEnd)
{
  const int nUsable = nExtent - kSlotGap * (nParts - 1);
  const int nEach = nUsable > 0 ? nUsable / nParts : 0;
  *pStart = i * (nEach + kSlotGap);
  *pEnd = i == nParts - 1 ? (nUsable > 0 ? nExtent : *pStart) : *pStart + nEach;
}

} // namespace

std::vector<RECT> LayoutSlots(int nCount, int nWidth, int nHeight)
{
  std::vector<RECT> rects;
  if (nCount <= 0) {
    return rects;
  }
  int nRows = 1;
  while (nRows * nRows < nCount) {
    ++nRows;
  }
  const int nColumns = (nCount + nRows - 1) / nRows;
  for (int i = 0; i < nCount; ++i) {
    RECT rc;
    Span(nWidth, nColumns, i % nColumns, &rc.left, &rc.right);
    Span(nHeight, nRows, i / nColumns, &rc.top, &rc.bottom);
    rects.push_back(rc);
  }
  return rects;
}

} // namespace varnel
