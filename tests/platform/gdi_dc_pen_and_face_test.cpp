// Two pieces of a DC's state: the colour the stock DC_PEN draws in, which
// belongs to the DC, and the face name of the selected font.
#include <windows.h>
#include <gtest/gtest.h>

#include <cstring>

#include "support/pixels.h"

namespace {

TEST(GdiDcPen, DrawsInTheColourOfEachDc) {
  zrtest::Canvas a(8, 4, RGB(255, 255, 255)), b(8, 4, RGB(255, 255, 255));
  SelectObject(a.dc(), GetStockObject(DC_PEN));
  SelectObject(b.dc(), GetStockObject(DC_PEN));
  EXPECT_EQ(SetDCPenColor(a.dc(), RGB(200, 0, 0)), RGB(0, 0, 0));  // black at first
  EXPECT_EQ(SetDCPenColor(a.dc(), RGB(0, 0, 200)), RGB(200, 0, 0));
  SetDCPenColor(b.dc(), RGB(0, 150, 0));
  for (HDC dc : {a.dc(), b.dc()}) {
    MoveToEx(dc, 0, 1, nullptr);
    LineTo(dc, 8, 1);
  }
  EXPECT_EQ(GetPixel(a.dc(), 3, 1), RGB(0, 0, 200));
  EXPECT_EQ(GetPixel(b.dc(), 3, 1), RGB(0, 150, 0));
  // A pen of its own ignores the DC's pen colour.
  HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  HGDIOBJ old = SelectObject(a.dc(), red);
  MoveToEx(a.dc(), 0, 2, nullptr);
  LineTo(a.dc(), 8, 2);
  EXPECT_EQ(GetPixel(a.dc(), 3, 2), RGB(255, 0, 0));
  SelectObject(a.dc(), old);
  DeleteObject(red);
  EXPECT_EQ(SetDCPenColor(reinterpret_cast<HDC>(0x7FFF0), 0), CLR_INVALID);
}

TEST(GdiTextFace, NamesTheSelectedFontsFace) {
  zrtest::Canvas c(4, 4);
  const char songTi[] = "\xCB\xCE\xCC\xE5";  // 宋体
  HFONT font = CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, 0, songTi);
  HGDIOBJ old = SelectObject(c.dc(), font);
  char name[LF_FACESIZE] = {};
  EXPECT_EQ(GetTextFaceA(c.dc(), 0, nullptr), 5);  // the bytes with the NUL
  EXPECT_EQ(GetTextFaceA(c.dc(), sizeof name, name), 5);
  EXPECT_STREQ(name, songTi);
  // Too small a buffer: cut and terminated.
  std::memset(name, 'x', sizeof name);
  EXPECT_EQ(GetTextFaceA(c.dc(), 3, name), 3);
  EXPECT_EQ(std::memcmp(name, "\xCB\xCE\0", 3), 0);
  EXPECT_EQ(GetTextFaceA(c.dc(), 0, name), 0);
  SelectObject(c.dc(), old);
  DeleteObject(font);
  EXPECT_EQ(GetTextFaceA(reinterpret_cast<HDC>(0x7FFF0), sizeof name, name), 0);
}

}  // namespace
