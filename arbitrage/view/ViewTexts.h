// The texts the view shows, as GBK bytes (code page 936).
#pragma once

#include "view/OrderListLayout.h"

// 空: the corner's label of the columns, the short leg.
const char TEXT_SHORT_LEG[] = "\xBF\xD5";
// 多: the corner's label of the rows, the long leg.
const char TEXT_LONG_LEG[] = "\xB6\xE0";

// The titles of the order list's first seven columns; the button column has
// none.
const char *const ORDER_COLUMN_TITLES[ORDER_BUTTON_COLUMN] = {
    "\xCC\xD7\xC0\xFB\xB1\xE0\xBA\xC5",  // 套利编号: arbitrage number
    "\xD7\xB4\xCC\xAC",                  // 状态: state
    "\xB6\xE0\xCD\xB7\xBA\xCF\xD4\xBC",  // 多头合约: long contract
    "\xBF\xD5\xCD\xB7\xBA\xCF\xD4\xBC",  // 空头合约: short contract
    "\xB3\xF5\xCA\xBC\xBC\xDB\xB2\xEE",  // 初始价差: initial spread
    "\xD7\xEE\xD0\xC2\xBC\xDB\xB2\xEE",  // 最新价差: latest spread
    "\xB2\xCE\xBF\xBC\xD3\xAF\xBF\xF7",  // 参考盈亏: reference profit or loss
};

// 平仓: close the arbitrage position.
const char TEXT_CLOSE_BUTTON[] = "\xC6\xBD\xB2\xD6";
// 撤销: cancel the pending operation.
const char TEXT_CANCEL_BUTTON[] = "\xB3\xB7\xCF\xFA";
// The buttons' labels where the whole label does not fit its place: their
// first characters, 平 and 撤, which a trader knows them by.
const char TEXT_CLOSE_BUTTON_SHORT[] = "\xC6\xBD";
const char TEXT_CANCEL_BUTTON_SHORT[] = "\xB3\xB7";

// The popup menu of a data cell.
// 品种分析: analysis of the cell's pair of contracts.
const char TEXT_PAIR_ANALYSIS[] = "\xC6\xB7\xD6\xD6\xB7\xD6\xCE\xF6";
// 套利设置: the arbitrage settings.
const char TEXT_ARB_SETTINGS[] = "\xCC\xD7\xC0\xFB\xC9\xE8\xD6\xC3";

// Length of a text held in a fixed field of cbField bytes: up to its NUL, or
// the whole field when the NUL is missing.
inline int BoundedTextLength(const char *psz, int cbField) {
  int n = 0;
  while (n < cbField && psz[n]) ++n;
  return n;
}
