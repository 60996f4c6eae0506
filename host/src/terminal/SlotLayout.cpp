#include "terminal/SlotLayout.h"

#include <algorithm>
#include <cstdint>

namespace varnel {

namespace {

// The width each of nParts spans of [0, nExtent) gets with kSlotGap
// between them; 0 when they do not fit.
int Each(int nExtent, int nParts) { return std::max(0, (nExtent - kSlotGap * (nParts - 1)) / nParts); }

// The list's column width and its button column's width (the last column
// takes what the division leaves).
void ListColumns(int nListWidth, int &nColumn, int &nButtons) {
  const int nDrawn = std::max(0, nListWidth - kViewScrollBarWidth);
  nColumn = nDrawn / kViewListColumns;
  nButtons = nDrawn - nColumn * (kViewListColumns - 1);
}

// What share of nNeed nHave is, in millionths, at most a whole: integers,
// so that every build compares the same.
constexpr int kWhole = 1000000;
int Share(int nHave, int nNeed) {
  if (nNeed <= 0 || nHave >= nNeed) return kWhole;
  return nHave <= 0 ? 0 : static_cast<int>(static_cast<int64_t>(nHave) * kWhole / nNeed);
}

// How well a slot of w x h shows the view when its list does not hold: the
// smallest share of what the list's columns, its buttons and the matrix
// need.
int Balance(const ViewNeeds &needs, int w, int h) {
  int nColumn = 0, nButtons = 0;
  ListColumns(ViewListWidth(w, h), nColumn, nButtons);
  return std::min(
      {Share(nColumn, needs.nColumnWidth), Share(nButtons, needs.nButtonColumnWidth), Share(h, needs.nHeight)});
}

struct Choice {
  int nColumns = 1;
  int nRows = 1;
  int nSlotWidth = 0;
  int nSlotHeight = 0;
  bool bListHolds = false;
  int nScore = -1;

  bool Beats(const Choice &other) const {
    if (bListHolds != other.bListHolds) return bListHolds;
    return nScore > other.nScore;
  }
};

Choice Arrange(int nCount, int nColumns, int nWidth, int nHeight, const ViewNeeds &needs) {
  Choice choice;
  choice.nColumns = nColumns;
  choice.nRows = (nCount + nColumns - 1) / nColumns;
  choice.nSlotWidth = Each(nWidth, nColumns);
  const int nRoom = Each(nHeight, choice.nRows);
  // The tallest slot whose list holds; the list's width does not fall
  // steadily with the height (the columns' remainder), so each is tried.
  for (int h = nRoom; h >= kMinListHeight; --h) {
    if (ListHolds(needs, ViewListWidth(choice.nSlotWidth, h))) {
      choice.nSlotHeight = h;
      choice.bListHolds = true;
      choice.nScore = Share(h, needs.nHeight);
      return choice;
    }
  }
  choice.nSlotHeight = nRoom;
  choice.nScore = 0;
  for (int h = nRoom; h >= 1; --h) {
    const int nScore = Balance(needs, choice.nSlotWidth, h);
    if (nScore > choice.nScore) {
      choice.nScore = nScore;
      choice.nSlotHeight = h;
    }
  }
  return choice;
}

}  // namespace

int ViewListWidth(int nWidth, int nHeight) {
  const int w = static_cast<int>(nHeight * kViewGoldenRatio);
  return nWidth - w / 6 * 5;
}

bool ListHolds(const ViewNeeds &needs, int nListWidth) {
  int nColumn = 0, nButtons = 0;
  ListColumns(nListWidth, nColumn, nButtons);
  return nColumn >= needs.nColumnWidth && nButtons >= needs.nButtonColumnWidth;
}

SlotGrid LayoutSlots(int nCount, int nWidth, int nHeight, const ViewNeeds &needs) {
  SlotGrid grid;
  if (nCount <= 0) {
    return grid;
  }
  Choice best;
  for (int nColumns = 1; nColumns <= nCount; ++nColumns) {
    const int nRows = (nCount + nColumns - 1) / nColumns;
    if (nColumns > 1 && (nCount + nColumns - 2) / (nColumns - 1) == nRows) continue;  // same rows, fewer columns
    const Choice choice = Arrange(nCount, nColumns, nWidth, nHeight, needs);
    if (choice.Beats(best)) best = choice;
  }
  grid.nColumns = best.nColumns;
  grid.nRows = best.nRows;
  grid.bListsHold = best.bListHolds;
  grid.bHeightHolds = best.nSlotHeight >= needs.nHeight;
  for (int i = 0; i < nCount; ++i) {
    RECT rc;
    rc.left = (i % best.nColumns) * (best.nSlotWidth + kSlotGap);
    rc.top = (i / best.nColumns) * (best.nSlotHeight + kSlotGap);
    rc.right = rc.left + best.nSlotWidth;
    rc.bottom = rc.top + best.nSlotHeight;
    grid.rects.push_back(rc);
  }
  return grid;
}

}  // namespace varnel
