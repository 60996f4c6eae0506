// Where the frame puts its slots: a grid of nColumns x nRows filled row by
// row from the top left, kSlotGap pixels between slots, every slot of one
// size.
//
// The view splits its slot by the slot's height: its matrix takes the left
// (h * 1.618...) / 6 * 5 pixels, its order list the rest, eight columns of
// (list width - 15) / 8 with the buttons in the last (ViewListWidth,
// ListHolds). So a slot's shape decides whether the list can be read. The
// grid is chosen from what the view needs in the scheme's fonts
// (ViewNeeds, measured by MeasureViewNeeds):
//
// - each arrangement of columns and rows gives its slots the tallest height
//   (up to what the frame leaves them) at which the list still holds its
//   titles, figures and buttons, and at least kMinListHeight;
// - an arrangement whose lists hold beats one whose lists do not; then the
//   one whose slots come closer to the height the matrix needs; then the
//   one with fewer columns;
// - where no arrangement lets the lists hold, the slots take the height
//   that balances the list's shortfall against the matrix's.
//
// Pixels a slot does not take (below a slot kept low so that its list
// holds, and the division's remainder) stay the frame's.
#pragma once

#include <windows.h>

#include <vector>

namespace varnel {

constexpr int kSlotGap = 2;
// The view's split: the matrix is five of six columns of h * this wide.
constexpr double kViewGoldenRatio = 1.6181229773462784;
// The strip at the list's right edge that the scroll bar lies in.
constexpr int kViewScrollBarWidth = 15;
constexpr int kViewListColumns = 8;
// The list's header band and one row of orders: a lower list shows none.
constexpr int kMinListHeight = 40;

// What the view needs of its slot to show what a trader reads.
struct ViewNeeds {
  // The narrowest list column that holds its title and figures clear of the
  // separator lines.
  int nColumnWidth = 0;
  // The narrowest button column that holds both buttons clear of the
  // separator and of the scroll bar.
  int nButtonColumnWidth = 0;
  // The lowest slot whose matrix cells hold a line of figures.
  int nHeight = 0;
};

// The view's order list width (scroll bar strip included) in a slot of
// nWidth x nHeight, as the view computes it.
int ViewListWidth(int nWidth, int nHeight);

// Whether a list nListWidth wide holds every column's texts and the buttons.
bool ListHolds(const ViewNeeds &needs, int nListWidth);

struct SlotGrid {
  std::vector<RECT> rects;  // frame client coordinates, one per slot
  int nColumns = 0;
  int nRows = 0;
  bool bListsHold = false;    // every slot's list holds its texts and buttons
  bool bHeightHolds = false;  // every slot is as high as its matrix needs
};

// nCount slots in an area of nWidth x nHeight pixels.
SlotGrid LayoutSlots(int nCount, int nWidth, int nHeight, const ViewNeeds &needs);

}  // namespace varnel
