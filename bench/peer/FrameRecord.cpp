/*
 * Builds a fixed, repeatable frame of drawing operations: a 6 x 6 matrix first, then an order list
 * beside it. Small helpers append each operation to the frame's list, and that order is the
 * painting order, so backgrounds must be added before the text and lines on them. Each text is
 * stored in both GBK and UTF-8, so that a replay can use the encoding its library takes.
 */
#include "FrameRecord.h"

#include <cstdio>

namespace frame {

void AddText(Frame &f, const Box &b, Colour c, int font, Align a, const std::string &gbk, const std::string &utf8) {
  Op op;
  op.kind = Op::Text;
  op.box = b;
  op.colour = c;
  op.font = font;
  op.align = a;
  op.gbk = gbk;
  op.utf8 = utf8;
  f.ops.push_back(op);
}

namespace {

// Sets only what a shape needs; font, alignment and texts keep the defaults of Op.
void Add(Frame &f, Op::Kind k, const Box &b, Colour c) {
  Op op;
  op.kind = k;
  op.box = b;
  op.colour = c;
  f.ops.push_back(op);
}

// ASCII characters have the same bytes in GBK and UTF-8, so one string serves as both.
void Ascii(Frame &f, const Box &b, Colour c, int font, Align a, const std::string &s) {
  AddText(f, b, c, font, a, s, s);
}

struct Words {
  const char *gbk, *utf8;
};

// Column titles of the order list and the state texts.
const Words kTitles[] = {
    {"\xCC\xD7\xC0\xFB\xB1\xE0\xBA\xC5", "\xE5\xA5\x97\xE5\x88\xA9\xE7\xBC\x96\xE5\x8F\xB7"},  // 套利编号
    {"\xD7\xB4\xCC\xAC", "\xE7\x8A\xB6\xE6\x80\x81"},                                          // 状态
    {"\xB6\xE0\xCD\xB7\xBA\xCF\xD4\xBC", "\xE5\xA4\x9A\xE5\xA4\xB4\xE5\x90\x88\xE7\xBA\xA6"},  // 多头合约
    {"\xBF\xD5\xCD\xB7\xBA\xCF\xD4\xBC", "\xE7\xA9\xBA\xE5\xA4\xB4\xE5\x90\x88\xE7\xBA\xA6"},  // 空头合约
    {"\xB3\xF5\xCA\xBC\xBC\xDB\xB2\xEE", "\xE5\x88\x9D\xE5\xA7\x8B\xE4\xBB\xB7\xE5\xB7\xAE"},  // 初始价差
    {"\xD7\xEE\xD0\xC2\xBC\xDB\xB2\xEE", "\xE6\x9C\x80\xE6\x96\xB0\xE4\xBB\xB7\xE5\xB7\xAE"},  // 最新价差
    {"\xB2\xCE\xBF\xBC\xD3\xAF\xBF\xF7", "\xE5\x8F\x82\xE8\x80\x83\xE7\x9B\x88\xE4\xBA\x8F"},  // 参考盈亏
};
const Words kOpened{"\xBD\xA8\xB2\xD6\xCD\xEA\xB3\xC9",
                    "\xE5\xBB\xBA\xE4\xBB\x93\xE5\xAE\x8C\xE6\x88\x90"};  // 建仓完成
const Words kClose{"\xC6\xBD\xB2\xD6", "\xE5\xB9\xB3\xE4\xBB\x93"};       // 平仓
const Words kCancel{"\xB3\xB7\xCF\xFA", "\xE6\x92\xA4\xE9\x94\x80"};      // 撤销
const Words kLong{"\xB6\xE0", "\xE5\xA4\x9A"};                            // 多
const Words kShort{"\xBF\xD5", "\xE7\xA9\xBA"};                           // 空

const Colour kBack = Rgb(0, 0, 0), kHeader = Rgb(25, 25, 25), kGrid = Rgb(51, 51, 51);
const Colour kText = Rgb(200, 200, 200), kUp = Rgb(255, 60, 60), kDown = Rgb(0, 200, 0);

std::string Format(const char *fmt, double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, fmt, v);
  return buf;
}

}  // namespace

Frame SyntheticFrame(int width, int height) {
  Frame f;
  f.width = width;
  f.height = height;
  // The two indices below must follow the order of this list.
  f.fontPixels = {16, 12};  // the matrix font, the list font
  const int matrixFont = 0, listFont = 1;

  Add(f, Op::Fill, Box{0, 0, width, height}, kBack);
  // The matrix width depends on the height alone: a height of 400 gives 647.
  const int w = static_cast<int>(height * 1.6181229773462784);
  const Box matrix{0, 0, w, height};
  Add(f, Op::Fill, matrix, kBack);
  const int n = 6, cellW = w / n, cellH = height / n;
  for (int a = 0; a < n * n; ++a) {
    const int row = a / n, col = a % n;
    // The last column and row take the remainder of the division: at width 647 cells are 107 wide,
    // but the last runs from 535 to 647, which is 112.
    const Box r{col * cellW, row * cellH, col == n - 1 ? matrix.right : (col + 1) * cellW,
                row == n - 1 ? matrix.bottom : (row + 1) * cellH};
    const int h = r.bottom - r.top;
    // For an odd height the halves share a row: with h = 67 the top one covers 34 rows and the
    // bottom one starts at row 33.
    const Box top{r.left, r.top, r.right, r.bottom - h / 2}, bottom{r.left, r.top + h / 2, r.right, r.bottom};
    const Box middle{r.left, r.top + h / 4, r.right, r.bottom - h / 4};
    if (a == 0) {
      Add(f, Op::Fill, r, kHeader);
      Add(f, Op::Line, r, kGrid);
      AddText(f, Box{top.left, top.top + 3, top.right - 2, top.bottom}, kDown, listFont, Align::Right, kShort.gbk,
              kShort.utf8);
      AddText(f, Box{bottom.left + 10, bottom.top + 4, bottom.right, bottom.bottom}, kUp, listFont, Align::Left,
              kLong.gbk, kLong.utf8);
    } else if (row == 0 || col == 0) {
      Add(f, Op::Fill, r, kHeader);
      // Row k and column k name the same contract: a = 3 and a = 18 both give rb2604. Cells on the
      // diagonal would pair a contract with itself, so they get no value.
      Ascii(f, Box{top.left, top.top + 2, top.right, top.bottom - 2}, kText, matrixFont, Align::Centre,
            "rb" + std::to_string(2601 + a % n + a / n));
      Ascii(f, bottom, a % 2 ? kUp : kDown, matrixFont, Align::Centre, Format("%.1f", 3500.0 + 7.5 * a));
    } else if (row != col) {
      // The sign follows the side of the diagonal. Off the diagonal a % 7 runs from 1 to 6, giving
      // sizes from 43.75 to 201.25; those of 100 or more lose their decimals, so 106.75 prints as
      // 107.
      const double v = (row < col ? 1 : -1) * (12.25 + 31.5 * (a % 7));
      // Keeps the text clear of the arrow: in a cell 107 wide it ends at 84 and the icon starts at
      // 87.
      const int shift = (middle.right - middle.left) / 5 + 2;
      Ascii(f, Box{middle.left, middle.top, middle.right - shift, middle.bottom}, v > 0 ? kUp : kDown, matrixFont,
            Align::Right, Format(v >= 100 || v <= -100 ? "%.0f" : "%.2f", v));
      Add(f, Op::Icon, Box{middle.left + 4 * (middle.right - middle.left) / 5 + 2, middle.top + 2, 0, 0}, 0);
    }
    // Added last, so that the cell's fill cannot cover its frame.
    Add(f, Op::Frame, r, kGrid);
  }

  // The order list: a title band and rows of 8 equal columns.
  const Box list{(w / 6) * 5, 0, width, height};
  // The list starts at the matrix's last column and is painted over it; 15 pixels stay free at the
  // right. A 1200 x 400 frame gives a left edge of 535 and columns of 81.
  const int colW = (list.right - list.left - 15) / 8, rowH = 20;
  Add(f, Op::Fill, Box{list.left, list.top, list.right - 15, list.top + rowH}, kHeader);
  for (int c = 0; c < 7; ++c) {
    const Box cell{list.left + c * colW, list.top, list.left + (c + 1) * colW, list.top + rowH};
    AddText(f, Box{cell.left, cell.top + 4, cell.right, cell.bottom}, kText, listFont, Align::Centre, kTitles[c].gbk,
            kTitles[c].utf8);
  }
  Add(f, Op::Line, Box{list.left, list.top + rowH, list.right - 15, list.top + rowH}, kGrid);
  for (int i = 0; i < 30; ++i) {
    const int y = list.top + rowH * (i + 1);
    // Only whole rows are drawn: a height of 400 holds the title and 19 rows.
    if (y + rowH > list.bottom) break;
    const auto cell = [&](int c) {
      // The eighth column runs to the list's right edge and so absorbs the division's remainder.
      return Box{list.left + c * colW, y + 4, c == 7 ? list.right - 15 : list.left + (c + 1) * colW, y + rowH};
    };
    // One row gets a highlight, added before its texts so that they stay on top.
    if (i == 3) Add(f, Op::Fill, Box{list.left, y, list.right - 15, y + rowH}, kHeader);
    Ascii(f, cell(0), kText, listFont, Align::Centre, std::to_string(1000 - i));
    AddText(f, cell(1), kText, listFont, Align::Centre, kOpened.gbk, kOpened.utf8);
    Ascii(f, cell(2), kUp, listFont, Align::Centre, "rb" + std::to_string(2601 + i % 5));
    Ascii(f, cell(3), kDown, listFont, Align::Centre, "rb" + std::to_string(2605 + i % 3));
    for (int c = 4; c < 7; ++c) {
      // The sign alternates by row, so both colours occur: row 0 shows -55.50 in column 4.
      const double v = (i % 2 ? 1 : -1) * (0.5 + 13.75 * c + i);
      Ascii(f, cell(c), v > 0 ? kUp : kDown, listFont, Align::Centre, Format("%.2f", v));
    }
    const Box buttons = cell(7);
    // The last cell is split in the middle between the two button texts.
    const int mid = (buttons.left + buttons.right) / 2;
    AddText(f, Box{buttons.left, buttons.top, mid, buttons.bottom}, kText, listFont, Align::Centre, kClose.gbk,
            kClose.utf8);
    AddText(f, Box{mid, buttons.top, buttons.right, buttons.bottom}, kHeader, listFont, Align::Centre, kCancel.gbk,
            kCancel.utf8);
    Add(f, Op::Line, Box{list.left, y + rowH, list.right - 15, y + rowH}, kGrid);
  }
  return f;
}

}  // namespace frame
