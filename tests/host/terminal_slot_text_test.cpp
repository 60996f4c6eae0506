// The slot grid as a trader reads it: the real plug-in in every slot, each
// DrawText of its view recorded with the DC's own text extent, for 1
// to 9 slots at the offered font heights on the default screen and on
// small ones.
#include <windows.h>

#include <plathost.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/drawn_text.h"
#include "commands/CommandSetup.h"
#include "terminal/Terminal.h"

namespace varnel {
namespace {

const char *const kTitles[] = {
    "\xCC\xD7\xC0\xFB\xB1\xE0\xBA\xC5",  // 套利编号
    "\xD7\xB4\xCC\xAC",                  // 状态
    "\xB6\xE0\xCD\xB7\xBA\xCF\xD4\xBC",  // 多头合约
    "\xBF\xD5\xCD\xB7\xBA\xCF\xD4\xBC",  // 空头合约
    "\xB3\xF5\xCA\xBC\xBC\xDB\xB2\xEE",  // 初始价差
    "\xD7\xEE\xD0\xC2\xBC\xDB\xB2\xEE",  // 最新价差
    "\xB2\xCE\xBF\xBC\xD3\xAF\xBF\xF7",  // 参考盈亏
};
const char kSongTi[] = "\xCB\xCE\xCC\xE5";                 // 宋体
const char kYaHei[] = "\xCE\xA2\xC8\xED\xD1\xC5\xBA\xDA";  // 微软雅黑
const char kClose[] = "\xC6\xBD\xB2\xD6";                  // 平仓
const char kCancel[] = "\xB3\xB7\xCF\xFA";                 // 撤销
// Where the whole label does not fit its button, the view shows its first
// character.
const char kCloseShort[] = "\xC6\xBD";   // 平
const char kCancelShort[] = "\xB3\xB7";  // 撤

struct DrawnText {
  std::string strText;
  RECT rc;
  UINT nFormat;
  int nExtent;  // the DC's text extent of the string, in its selected font
};

void RecordText(HDC hdc, LPCSTR pszText, int nCount, const RECT *pRect, UINT nFormat, void *pContext) {
  if (pszText == nullptr) return;
  const std::string strText = nCount < 0 ? std::string(pszText) : std::string(pszText, nCount);
  SIZE size = {0, 0};
  GetTextExtentPoint32A(hdc, strText.c_str(), static_cast<int>(strText.size()), &size);
  static_cast<std::vector<DrawnText> *>(pContext)->push_back({strText, *pRect, nFormat, size.cx});
}

// What one view draws in a whole paint.
std::vector<DrawnText> PaintOf(HWND hWndView) {
  std::vector<DrawnText> texts;
  InvalidateRect(hWndView, NULL, FALSE);
  zrtest::SetDrawnTextObserver(&RecordText, &texts);
  UpdateWindow(hWndView);
  zrtest::SetDrawnTextObserver(NULL, NULL);
  return texts;
}

std::string Describe(const DrawnText &text) {
  std::ostringstream s;
  s << "\"" << text.strText << "\" " << text.nExtent << " px wide in " << text.rc.left << "," << text.rc.top << ","
    << text.rc.right << "," << text.rc.bottom;
  return s.str();
}

const DrawnText *Find(const std::vector<DrawnText> &texts, const char *pszText) {
  for (const DrawnText &text : texts)
    if (text.strText == pszText) return &text;
  return nullptr;
}

// The view's scroll bar in the view's client coordinates (placed in its
// strip whether or not it is shown).
RECT ScrollBarOf(HWND hWndView) {
  RECT rc = {0, 0, 0, 0};
  const HWND hWndBar = GetWindow(hWndView, GW_CHILD);
  if (hWndBar != NULL) {
    GetWindowRect(hWndBar, &rc);
    MapWindowPoints(NULL, hWndView, reinterpret_cast<POINT *>(&rc), 2);
  }
  return rc;
}

// A figure of the matrix (a price, a spread, or the mark of one that cannot
// be shown): digits, a sign, a point, or a run of '#'.
bool IsFigure(const std::string &strText) {
  return !strText.empty() && strText.find_first_not_of("0123456789.-#") == std::string::npos;
}

// Every text of the order list is whole in its rectangle, a pixel clear of
// the separator lines on either side; each row's two buttons hold their
// labels side by side within the button column and clear of the scroll bar.
void ExpectTheListReads(HWND hWndView, const std::string &strCase) {
  const std::vector<DrawnText> texts = PaintOf(hWndView);
  const DrawnText *pFirst = Find(texts, kTitles[0]);
  const DrawnText *pLast = Find(texts, kTitles[6]);
  ASSERT_TRUE(pFirst && pLast) << strCase << ": the list's titles are drawn";
  const LONG nListLeft = pFirst->rc.left, nButtonsLeft = pLast->rc.right;
  const RECT rcBar = ScrollBarOf(hWndView);
  ASSERT_FALSE(IsRectEmpty(&rcBar)) << strCase << ": the view has its scroll bar";
  std::vector<const DrawnText *> closes, cancels;
  int nListTexts = 0;
  for (const DrawnText &text : texts) {
    if (text.rc.left < nListLeft) {  // the matrix: its figures are whole
      if (IsFigure(text.strText)) {
        EXPECT_LE(text.nExtent, text.rc.right - text.rc.left) << strCase << ": " << Describe(text);
      }
      continue;
    }
    ++nListTexts;
    if (text.strText == kClose || text.strText == kCloseShort) {
      closes.push_back(&text);
    } else if (text.strText == kCancel || text.strText == kCancelShort) {
      cancels.push_back(&text);
    } else {
      EXPECT_LE(text.nExtent + 2, text.rc.right - text.rc.left) << strCase << ": " << Describe(text);
    }
  }
  EXPECT_GE(nListTexts, 7 + 7);  // the titles and at least one order
  ASSERT_EQ(closes.size(), cancels.size()) << strCase;
  ASSERT_FALSE(closes.empty()) << strCase << ": every row has its buttons";
  for (size_t i = 0; i < closes.size(); ++i) {
    const DrawnText &close = *closes[i], &cancel = *cancels[i];
    ASSERT_EQ(close.rc.top, cancel.rc.top) << strCase;
    EXPECT_LE(close.nExtent, close.rc.right - close.rc.left) << strCase << ": " << Describe(close);
    EXPECT_LE(cancel.nExtent, cancel.rc.right - cancel.rc.left) << strCase << ": " << Describe(cancel);
    EXPECT_GT(close.rc.left, nButtonsLeft) << strCase << ": " << Describe(close);
    EXPECT_LE(close.rc.left + close.nExtent, cancel.rc.left) << strCase << ": " << Describe(close);
    EXPECT_GE(cancel.rc.right - cancel.nExtent, close.rc.right) << strCase << ": " << Describe(cancel);
    EXPECT_LE(cancel.rc.right, rcBar.left)
        << strCase << ": " << Describe(cancel) << " under the scroll bar from " << rcBar.left;
  }
}

struct GridCase {
  int nWidth, nHeight;
  int nFirstCount, nLastCount;
  bool bListsHold;  // else the status line says the frame is too small
};

// nCount slots of the real plug-in on the case's screen in the font: inside
// the frame, apart, and each view's list read whole (or the status line
// says why not).
void ExpectTheGridReads(const GridCase &c, const char *pszFace, short nFont, int nCount) {
  const std::string strCase = std::to_string(nCount) + " slots in " + std::to_string(c.nWidth) + "x" +
                              std::to_string(c.nHeight) + " at font height " + std::to_string(nFont) +
                              (pszFace == kYaHei ? " (YaHei)" : " (Song)");
  TerminalOptions options;
  options.strPlugin = DefaultPluginPath();
  options.nWidth = c.nWidth;
  options.nHeight = c.nHeight;
  options.scheme.strListFace = options.scheme.strMatrixFace = pszFace;
  options.scheme.nListHeight = options.scheme.nMatrixHeight = static_cast<short>(-nFont);
  options.session.nQuotesPerSecond = 0;
  options.session.nSampleOrders = 40;  // more than a list shows: the scroll bar is there
  std::ostringstream log;
  Terminal terminal(options, log);
  std::string strError;
  ASSERT_TRUE(terminal.Start(strError)) << strError;
  terminal.MakeSlots(nCount);
  for (int nSlot = 1; nSlot <= nCount; ++nSlot) {
    ASSERT_NE(terminal.ShowSlot(static_cast<uint32_t>(nSlot)), 0) << strCase;
  }
  terminal.Advance(3500);  // the orders are loaded
  std::vector<RECT> slots;
  for (int nSlot = 1; nSlot <= nCount; ++nSlot) {
    RECT rc;
    GetWindowRect(terminal.SlotWindow(static_cast<uint32_t>(nSlot)), &rc);
    EXPECT_TRUE(rc.left >= 0 && rc.top >= 0 && rc.right <= c.nWidth && rc.bottom <= c.nHeight - kStatusHeight)
        << strCase << ", slot " << nSlot;
    for (const RECT &rcOther : slots) {
      RECT rcBoth;
      EXPECT_FALSE(IntersectRect(&rcBoth, &rc, &rcOther)) << strCase << ", slot " << nSlot << " overlaps";
    }
    slots.push_back(rc);
    if (c.bListsHold) {
      ExpectTheListReads(terminal.ViewOf(static_cast<uint32_t>(nSlot)), strCase + ", slot " + std::to_string(nSlot));
    }
  }
  if (!c.bListsHold) {
    EXPECT_NE(terminal.StatusText().find("too small for " + std::to_string(nCount)), std::string::npos)
        << strCase << ": " << terminal.StatusText();
  }
}

TEST(TerminalSlotText, EveryViewsOrderListReadsWholeOrTheStatusSaysTheFrameIsTooSmall) {
  const GridCase cases[] = {
      {1280, 800, 1, 9, true},  // the default screen
      {640, 400, 1, 3, true},
      {480, 320, 1, 2, false},  // the desktop window's smallest
  };
  for (const GridCase &c : cases) {
    for (const char *pszFace : {kSongTi, kYaHei}) {
      for (const short nFont : {12, 14, 16}) {
        for (int nCount = c.nFirstCount; nCount <= c.nLastCount; ++nCount) {
          ExpectTheGridReads(c, pszFace, nFont, nCount);
          if (::testing::Test::HasFatalFailure()) return;
        }
      }
    }
  }
}

// A font chosen while the terminal runs lays the slots out again for it.
TEST(TerminalSlotText, AFontChangeLaysTheSlotsOutAgain) {
  TerminalOptions options;
  options.strPlugin = DefaultPluginPath();
  options.session.nQuotesPerSecond = 0;
  options.session.nSampleOrders = 40;
  std::ostringstream log;
  Terminal terminal(options, log);
  std::string strError;
  ASSERT_TRUE(terminal.Start(strError)) << strError;
  terminal.MakeSlots(1);
  ASSERT_NE(terminal.ShowSlot(1), 0);
  terminal.Advance(3500);
  RECT rcBefore;
  GetWindowRect(terminal.SlotWindow(1), &rcBefore);
  TerminalScheme scheme = terminal.Scheme();
  scheme.nListHeight = scheme.nMatrixHeight = -16;
  terminal.ApplyScheme(scheme);
  RECT rcAfter;
  GetWindowRect(terminal.SlotWindow(1), &rcAfter);
  EXPECT_LT(rcAfter.bottom - rcAfter.top, rcBefore.bottom - rcBefore.top) << "a wider list, a lower slot";
  ExpectTheListReads(terminal.ViewOf(1), "one slot after the font became 16");
}

}  // namespace
}  // namespace varnel
