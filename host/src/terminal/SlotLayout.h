// Where the frame puts its slots: a grid as near square as the count
// allows, with rows before columns (two slots are stacked: the view wants a
// slot about 1.6 times wider than high for its matrix, and as much again for
// its order list), filled row by row, with a gap of kSlotGap pixels between
// slots.
// The last column and row take the pixels the division leaves over.
#pragma once

#include <windows.h>

#include <vector>

namespace varnel {

constexpr int kSlotGap = 2;

std::vector<RECT> LayoutSlots(int nCount, int nWidth, int nHeight);

} // namespace varnel
