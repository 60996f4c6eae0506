// The text record beside varnel's pictures (util/TextRectRecorder.h): one
// line a DrawTextA call, in the words scripts/picture-check.py reads.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "util/TextRectRecorder.h"

namespace {

TEST(TextRecord, ACallIsItsRectangleFormatColoursFontAndEscapedText) {
  HDC hdc = CreateCompatibleDC(NULL);
  HFONT hFont = CreateFontA(-12, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, GB2312_CHARSET, 0, 0, 0, 0,
                            "\xCB\xCE\xCC\xE5");  // 宋体
  HGDIOBJ hOld = SelectObject(hdc, hFont);
  SetTextColor(hdc, RGB(0x11, 0x22, 0x33));
  SetBkMode(hdc, TRANSPARENT);
  const RECT rc = {-3, 2, 50, 20};
  EXPECT_EQ(
      "-3 2 50 20 format=0x25 color=112233 back=none face=\\xcb\\xce\\xcc\\xe5 height=-12 weight=700 "
      "text=-40.00",
      varnel::DescribeTextCall(hdc, "-40.00", -1, rc, DT_SINGLELINE | DT_VCENTER | DT_CENTER));
  // Spaces, the backslash and GBK bytes escaped; the count, or the NUL when
  // it comes first, ends the text.
  SetBkMode(hdc, OPAQUE);
  SetBkColor(hdc, RGB(0xFA, 0xFA, 0xF5));
  EXPECT_EQ(
      "-3 2 50 20 format=0x0 color=112233 back=fafaf5 face=\\xcb\\xce\\xcc\\xe5 height=-12 weight=700 "
      "text=a\\x20\\x5c\\xb3\\xb7",
      varnel::DescribeTextCall(hdc, "a \\\xB3\xB7xyz", 5, rc, 0));
  EXPECT_EQ("-3 2 50 20 format=0x0 color=112233 back=fafaf5 face=\\xcb\\xce\\xcc\\xe5 height=-12 weight=700 text=ab",
            varnel::DescribeTextCall(hdc, "ab\0cd", 5, rc, 0));
  SelectObject(hdc, hOld);
  DeleteObject(hFont);
  DeleteDC(hdc);
}

}  // namespace
