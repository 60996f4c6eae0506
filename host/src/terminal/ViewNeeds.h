// What the plug-in's view needs of its slot, measured with the platform's
// text extents in the scheme's fonts: the list's columns hold their titles,
// the state texts, the contract codes and the figures; the button column
// holds both buttons; the matrix's cells hold a line of figures.
#pragma once

#include <string>
#include <vector>

#include "terminal/SlotLayout.h"
#include "terminal/TerminalScheme.h"

namespace varnel {

// The codes are those the market may list (the widest decides). Where a
// font cannot be made, the needs of the default scheme (宋体 at 12 pixels)
// stand in.
ViewNeeds MeasureViewNeeds(const TerminalScheme &scheme, const std::vector<std::string> &codes);

// A few words for the status line about a grid whose slots do not give the
// views what they need; empty when they do.
std::string GridShortfall(const SlotGrid &grid, const ViewNeeds &needs, int nWidth, int nHeight, int nFontHeight);

}  // namespace varnel
