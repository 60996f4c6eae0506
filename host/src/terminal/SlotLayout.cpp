#include "terminal/SlotLayout.h"

#include <algorithm>

namespace varnel {

namespace {

// Splits [0, nExtent) into nParts spans with kSlotGap between them; span i
// starts at *pStart and ends before *pEnd. Negative extents come out empty.
void Span(int nExtent, int nParts, int i, LONG *pStart, LONG *pEnd) {
  const int nUsable = nExtent - kSlotGap * (nParts - 1);
  const int nEach = nUsable > 0 ? nUsable / nParts : 0;
  *pStart = i * (nEach + kSlotGap);
  *pEnd = i == nParts - 1 ? (nUsable > 0 ? nExtent : *pStart) : *pStart + nEach;
}

int Each(int nExtent, int nParts) { return std::max(0, (nExtent - kSlotGap * (nParts - 1)) / nParts); }

// A slot of width w is no higher than leaves its list kMinListWidth (and
// never less high than kMinSlotHeight for it).
int CappedHeight(int w, int h) {
  const int nMax = static_cast<int>((w - kMinListWidth) / kViewMatrixRatio);
  return std::min(h, std::max(nMax, kMinSlotHeight));
}

// How well a slot of w x h shows the view: 1 when both the list and the
// matrix are readable, else the smaller of the two shares.
double Fit(int w, int h) {
  h = CappedHeight(w, h);
  const double dList = (w - kViewMatrixRatio * h) / kMinListWidth;
  const double dHeight = static_cast<double>(h) / kMinSlotHeight;
  return std::min(std::min(dList, dHeight), 1.0);
}

}  // namespace

std::vector<RECT> LayoutSlots(int nCount, int nWidth, int nHeight) {
  std::vector<RECT> rects;
  if (nCount <= 0) {
    return rects;
  }
  int nBestColumns = 1;
  double dBest = -1e300;
  for (int nColumns = 1; nColumns <= nCount; ++nColumns) {
    const int nRows = (nCount + nColumns - 1) / nColumns;
    if (nColumns > 1 && (nCount + nColumns - 2) / (nColumns - 1) == nRows) continue;  // same rows, fewer columns
    const double dFit = Fit(Each(nWidth, nColumns), Each(nHeight, nRows));
    if (dFit > dBest) {
      dBest = dFit;
      nBestColumns = nColumns;
    }
  }
  const int nRows = (nCount + nBestColumns - 1) / nBestColumns;
  for (int i = 0; i < nCount; ++i) {
    RECT rc;
    Span(nWidth, nBestColumns, i % nBestColumns, &rc.left, &rc.right);
    Span(nHeight, nRows, i / nBestColumns, &rc.top, &rc.bottom);
    rc.bottom = rc.top + CappedHeight(rc.right - rc.left, rc.bottom - rc.top);
    rects.push_back(rc);
  }
  return rects;
}

}  // namespace varnel
