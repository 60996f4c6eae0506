// A frame as a list of drawing operations, replayed either through the
// platform's GDI or through cairo, so that both draw the same pixels' worth
// of work. Plain types only: the GDI replay includes windows.h, the cairo
// replay cairo.h, and the two never meet.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace frame {

struct Box {
  int left, top, right, bottom;  // half-open, device pixels
};

// Colours as a COLORREF holds them: 0x00BBGGRR.
using Colour = uint32_t;
constexpr Colour Rgb(int r, int g, int b) { return Colour(r) | Colour(g) << 8 | Colour(b) << 16; }

enum class Align { Left, Centre, Right };

struct Op {
  enum Kind { Fill, Frame, Line, Text, Icon } kind = Fill;
  Box box{};  // Fill, Frame, Text: the rectangle; Line: from (left, top) to (right, bottom); Icon: at (left, top)
  Colour colour = 0;
  int font = 0;  // Text: index into Frame::fontPixels
  Align align = Align::Left;
  std::string gbk;   // Text, as the GDI side draws it
  std::string utf8;  // the same text for cairo
};

struct Frame {
  int width = 0, height = 0;
  std::vector<int> fontPixels;  // character heights of the fonts the texts use
  std::vector<Op> ops;
};

// A frame shaped as the arbitrage view draws one: the background, a 6 x 6
// matrix of cells with headers, spreads, grid lines and arrows on the left,
// and on the right an 8-column order list of 30 rows under a title band
// (rows past the bottom are not drawn).
Frame SyntheticFrame(int width, int height);

// Draws text as a Text op; both encodings must say the same.
void AddText(Frame &f, const Box &b, Colour c, int font, Align a, const std::string &gbk, const std::string &utf8);

}  // namespace frame
