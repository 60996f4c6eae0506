#include "terminal/ViewNeeds.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

namespace varnel {

namespace {

// The order list's titles and state texts (GBK), as the view draws them.
const char *const kListTexts[] = {
    "\xCC\xD7\xC0\xFB\xB1\xE0\xBA\xC5",  // 套利编号
    "\xD7\xB4\xCC\xAC",                  // 状态
    "\xB6\xE0\xCD\xB7\xBA\xCF\xD4\xBC",  // 多头合约
    "\xBF\xD5\xCD\xB7\xBA\xCF\xD4\xBC",  // 空头合约
    "\xB3\xF5\xCA\xBC\xBC\xDB\xB2\xEE",  // 初始价差
    "\xD7\xEE\xD0\xC2\xBC\xDB\xB2\xEE",  // 最新价差
    "\xB2\xCE\xBF\xBC\xD3\xAF\xBF\xF7",  // 参考盈亏
    "\xBD\xA8\xB2\xD6\xD6\xD0",          // 建仓中
    "\xBD\xA8\xB2\xD6\xCD\xEA\xB3\xC9",  // 建仓完成
    "\xC6\xBD\xB2\xD6\xD6\xD0",          // 平仓中
    "\xC6\xBD\xB2\xD6\xCD\xEA\xB3\xC9",  // 平仓完成
    "\xB3\xB7\xCF\xFB\xD6\xD0",          // 撤消中
    "\xD2\xD1\xB3\xB7\xCF\xFB",          // 已撤消
    // Figures: an order number of eight digits, spreads and profits to
    // four digits before the point, either sign.
    "88888888",
    "-8888.88",
};
const char *const kButtonLabels[] = {
    "\xC6\xBD\xB2\xD6",  // 平仓
    "\xB3\xB7\xCF\xFA",  // 撤销
};

// A text clear of the separator line on either side of its column.
constexpr int kColumnMargin = 2;
// Each button sits 4 pixels from the column's middle and is at least 26
// wide; the left one one pixel clear of the separator.
constexpr int kButtonGap = 4;
constexpr int kButtonMinWidth = 26;
// The matrix has at most six rows; a spread is drawn at the top of the
// middle half of its cell.
constexpr int kMatrixRows = 6;

// The default scheme's needs, measured: 宋体 at 12 pixels.
constexpr ViewNeeds kDefaultNeeds = {52, 62, 120};

HFONT CreateViewFont(const std::string &strFace, short nHeight) {
  return CreateFontA(nHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, strFace.c_str());
}

int Extent(HDC hdc, const char *psz) {
  SIZE size = {0, 0};
  return GetTextExtentPoint32A(hdc, psz, static_cast<int>(std::strlen(psz)), &size) ? size.cx : 0;
}

bool MeasureList(HDC hdc, const TerminalScheme &scheme, const std::vector<std::string> &codes, ViewNeeds &needs) {
  const HFONT hFont = CreateViewFont(scheme.strListFace, scheme.nListHeight);
  if (hFont == NULL) return false;
  const HGDIOBJ hOld = SelectObject(hdc, hFont);
  int nWidest = 0;
  for (const char *psz : kListTexts) nWidest = std::max(nWidest, Extent(hdc, psz));
  for (const std::string &strCode : codes) nWidest = std::max(nWidest, Extent(hdc, strCode.c_str()));
  int nButton = kButtonMinWidth;
  for (const char *psz : kButtonLabels) nButton = std::max(nButton, Extent(hdc, psz));
  const bool bMeasured = hOld != NULL && nWidest > 0;
  SelectObject(hdc, hOld);
  DeleteObject(hFont);
  needs.nColumnWidth = nWidest + 2 * kColumnMargin;
  needs.nButtonColumnWidth = 2 * (nButton + kButtonGap) + 2;
  return bMeasured;
}

bool MeasureMatrix(HDC hdc, const TerminalScheme &scheme, ViewNeeds &needs) {
  const HFONT hFont = CreateViewFont(scheme.strMatrixFace, scheme.nMatrixHeight);
  if (hFont == NULL) return false;
  const HGDIOBJ hOld = SelectObject(hdc, hFont);
  TEXTMETRICA tm;
  const bool bMeasured = hOld != NULL && GetTextMetricsA(hdc, &tm);
  SelectObject(hdc, hOld);
  DeleteObject(hFont);
  // Figures stand between the baseline and the top of the character cell
  // less its internal leading; that much of the cell's middle half.
  if (bMeasured) needs.nHeight = kMatrixRows * 2 * std::max(1, static_cast<int>(tm.tmAscent - tm.tmInternalLeading));
  return bMeasured;
}

}  // namespace

ViewNeeds MeasureViewNeeds(const TerminalScheme &scheme, const std::vector<std::string> &codes) {
  ViewNeeds needs = kDefaultNeeds;
  const HDC hdc = CreateCompatibleDC(NULL);
  if (hdc == NULL) return kDefaultNeeds;
  const bool bMeasured = MeasureList(hdc, scheme, codes, needs) && MeasureMatrix(hdc, scheme, needs);
  DeleteDC(hdc);
  return bMeasured ? needs : kDefaultNeeds;
}

std::string GridShortfall(const SlotGrid &grid, const ViewNeeds &needs, int nWidth, int nHeight, int nFontHeight) {
  if (grid.rects.empty() || (grid.bListsHold && grid.bHeightHolds)) return std::string();
  const RECT &rc = grid.rects.front();
  const int w = rc.right - rc.left, h = rc.bottom - rc.top;
  std::string strLine = "too small for " + std::to_string(grid.rects.size()) +
                        (grid.rects.size() == 1 ? " slot" : " slots") + " at font " + std::to_string(nFontHeight) +
                        ": views " + std::to_string(w) + "x" + std::to_string(h);
  if (!grid.bListsHold) {
    const int nColumn = std::max(0, ViewListWidth(w, h) - kViewScrollBarWidth) / kViewListColumns;
    strLine += ", list columns " + std::to_string(nColumn) + " of " + std::to_string(needs.nColumnWidth) + " px";
  }
  if (!grid.bHeightHolds) {
    strLine += ", height " + std::to_string(h) + " of " + std::to_string(needs.nHeight);
  }
  return strLine + " (" + std::to_string(nWidth) + "x" + std::to_string(nHeight) + " for slots)";
}

}  // namespace varnel
