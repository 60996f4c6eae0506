// Where the frame puts its slots: a grid of nColumns x nRows filled row by
// row, with a gap of kSlotGap pixels between slots; the last column and row
// take the pixels the division leaves over.
//
// The view gives its matrix the left part of its slot, kViewMatrixRatio
// times the slot's height wide, and its order list the rest. The grid is
// the one that keeps every slot at least kMinListWidth wide beside its
// matrix and kMinSlotHeight high, taking the fewest columns that allow it
// (two slots are stacked); where no grid allows both, the one that comes
// closest. A slot is no higher than leaves its list kMinListWidth: one slot
// on a wide screen keeps the list readable and leaves the frame below.
#pragma once

#include <windows.h>

#include <vector>

namespace varnel {

constexpr int kSlotGap = 2;
// The matrix's width over the slot's height, five of its six columns (the
// list starts where a sixth would).
constexpr double kViewMatrixRatio = 1.6181229773462784 * 5 / 6;
// Eight columns of the order list stay readable from this width on.
constexpr int kMinListWidth = 400;
// The matrix's six rows stay readable from this height on.
constexpr int kMinSlotHeight = 120;

std::vector<RECT> LayoutSlots(int nCount, int nWidth, int nHeight);

}  // namespace varnel
