// GDI objects: selection, deletion, stock objects, the live-object count and
// handles that are not what they claim to be.
#include <windows.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include "support/gui_resources.h"

using zrtest::GdiObjectCount;

namespace {

TEST(GdiObjects, CountReturnsToWhereItWasAfterManyPaintCycles) {
  // Tests compare against this baseline because the process may already hold GDI objects.
  const DWORD before = GdiObjectCount();
  for (int i = 0; i < 500; ++i) {
    HDC dc = CreateCompatibleDC(NULL);
    // Sizes and colours change with i: round 300 makes a bitmap 26 wide (300 % 7 = 6), a pen with
    // red 44 and a font of height -12.
    HBITMAP bmp = CreateCompatibleBitmap(dc, 20 + i % 7, 10);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(i % 256, 0, 0));
    HBRUSH brush = CreateSolidBrush(RGB(0, i % 256, 0));
    HFONT font = CreateFontA(-12 - i % 3, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0x20, "\xCB\xCE\xCC\xE5" /* 宋体 */);
    HGDIOBJ oldBmp = SelectObject(dc, bmp), oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, brush), oldFont = SelectObject(dc, font);
    // The five are the DC, bitmap, pen, brush and font; the stock objects they displaced add
    // nothing.
    EXPECT_EQ(GdiObjectCount(), before + 5);
    RECT r{0, 0, 5, 5};
    DrawTextA(dc, "12", -1, &r, DT_LEFT);
    LineTo(dc, 4, 4);
    // The old objects go back first, since deleting a selected one is refused and the count would
    // then grow each round.
    SelectObject(dc, oldBmp);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldFont);
    EXPECT_TRUE(DeleteObject(font));
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_TRUE(DeleteObject(bmp));
    EXPECT_TRUE(DeleteDC(dc));
  }
  EXPECT_EQ(GdiObjectCount(), before);
}

TEST(GdiObjects, MfcWrappersFreeWhatTheyMake) {
  const DWORD before = GdiObjectCount();
  {
    CDC mem;
    ASSERT_TRUE(mem.CreateCompatibleDC(NULL));
    CBitmap bmp;
    ASSERT_TRUE(bmp.CreateCompatibleBitmap(&mem, 8, 8));
    CPen pen(PS_SOLID, 1, RGB(1, 2, 3));
    CBrush brush(RGB(4, 5, 6));
    CFont font;
    ASSERT_TRUE(font.CreateFont(-12, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0x20, "Arial"));
    CBitmap *oldBmp = mem.SelectObject(&bmp);
    CPen *oldPen = mem.SelectObject(&pen);
    CFont *oldFont = mem.SelectObject(&font);
    ASSERT_NE(oldBmp, nullptr);
    ASSERT_NE(oldPen, nullptr);
    // The previous objects come back as wrappers of their own handles.
    EXPECT_EQ(oldPen->GetSafeHandle(), GetStockObject(BLACK_PEN));
    // The pen coming out has a permanent wrapper, so its own address is returned and not that of a
    // temporary.
    EXPECT_EQ(mem.SelectObject(oldPen), &pen);
    RECT r{0, 0, 8, 8};
    // FillRect takes the brush directly, so it is never selected and needs no restoring. The right
    // and bottom edges are excluded, which makes (7, 7) the last pixel filled.
    mem.FillRect(&r, &brush);
    EXPECT_EQ(mem.GetPixel(7, 7), RGB(4, 5, 6));
    // Locals are destroyed in reverse order, so font, pen and bmp go before mem. Left selected,
    // they would be deleted while the DC still held them, and GDI would refuse.
    mem.SelectObject(oldFont);
    mem.SelectObject(oldBmp);
    EXPECT_EQ(GdiObjectCount(), before + 5);
  }
  EXPECT_EQ(GdiObjectCount(), before);
}

TEST(GdiObjects, SelectedObjectsAndStockObjectsAreNotDeleted) {
  const DWORD before = GdiObjectCount();
  HDC dc = CreateCompatibleDC(NULL);
  HPEN pen = CreatePen(PS_SOLID, 1, 0);
  HGDIOBJ old = SelectObject(dc, pen);
  EXPECT_EQ(old, GetStockObject(BLACK_PEN));
  EXPECT_FALSE(DeleteObject(pen));  // still selected
  // Getting pen back shows that the refused delete left it selected and intact.
  EXPECT_EQ(SelectObject(dc, old), pen);
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_FALSE(DeleteObject(pen));  // gone
  // Deleting a stock object reports success but does nothing, as the next two checks show.
  EXPECT_TRUE(DeleteObject(GetStockObject(WHITE_BRUSH)));
  EXPECT_EQ(GetObjectType(GetStockObject(WHITE_BRUSH)), static_cast<DWORD>(OBJ_BRUSH));
  EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
  DeleteDC(dc);
  EXPECT_EQ(GdiObjectCount(), before);
}

TEST(GdiObjects, ABitmapSitsInOneDcAtATime) {
  HDC a = CreateCompatibleDC(NULL), b = CreateCompatibleDC(NULL);
  HBITMAP bmp = CreateCompatibleBitmap(a, 4, 4);
  HGDIOBJ oldA = SelectObject(a, bmp);
  EXPECT_NE(oldA, nullptr);
  // The refusal leaves b with the bitmap it already had.
  EXPECT_EQ(SelectObject(b, bmp), nullptr);
  EXPECT_FALSE(DeleteObject(bmp));
  DeleteDC(a);  // deleting the DC frees the bitmap for another
  EXPECT_NE(SelectObject(b, bmp), nullptr);
  DeleteDC(b);
  EXPECT_TRUE(DeleteObject(bmp));
}

TEST(GdiObjects, BitmapSizes) {
  HDC dc = CreateCompatibleDC(NULL);
  // Each row holds the sides asked for, then the width, height and bits per pixel expected: {0, 5,
  // 1, 1, 1} asks for 0 x 5 and expects 1 x 1 at 1 bit.
  struct Case {
    int cx, cy;
    LONG w, h;
    WORD bits;
  } cases[] = {{3, 2, 3, 2, 32}, {0, 5, 1, 1, 1}, {7, 0, 1, 1, 1}};  // a zero side: 1 x 1 monochrome
  for (const Case &c : cases) {
    HBITMAP bmp = CreateCompatibleBitmap(dc, c.cx, c.cy);
    BITMAP bm{};
    ASSERT_EQ(GetObjectA(bmp, sizeof bm, &bm), static_cast<int>(sizeof bm));
    EXPECT_EQ(bm.bmWidth, c.w);
    EXPECT_EQ(bm.bmHeight, c.h);
    EXPECT_EQ(bm.bmBitsPixel, c.bits);
    DeleteObject(bmp);
  }
  EXPECT_EQ(CreateCompatibleBitmap(dc, -1, 5), nullptr);
  // The sides multiply to 2^40 pixels, more than a 32-bit int can hold, so the size must be
  // refused and not wrapped to a small one.
  EXPECT_EQ(CreateCompatibleBitmap(dc, 1 << 20, 1 << 20), nullptr);
  DeleteDC(dc);
}

TEST(GdiObjects, HandlesOfTheWrongKindOrMadeUpFailQuietly) {
  HANDLE bogus = reinterpret_cast<HANDLE>(0x7777);
  HDC dc = CreateCompatibleDC(NULL);
  HBRUSH brush = CreateSolidBrush(0);
  RECT r{0, 0, 1, 1};
  EXPECT_EQ(SelectObject(static_cast<HDC>(bogus), brush), nullptr);
  EXPECT_EQ(SelectObject(dc, bogus), nullptr);
  // A DC is a live handle, but not of a kind that can be selected.
  EXPECT_EQ(SelectObject(dc, dc), nullptr);
  EXPECT_EQ(FillRect(dc, &r, reinterpret_cast<HBRUSH>(dc)), 0);
  EXPECT_EQ(FillRect(dc, NULL, brush), 0);
  // DeleteObject refuses a DC, and DeleteDC below refuses a brush. Both objects therefore survive
  // the checks and are freed by the matching calls at the end.
  EXPECT_FALSE(DeleteObject(dc));
  EXPECT_FALSE(DeleteObject(bogus));
  EXPECT_FALSE(DeleteDC(static_cast<HDC>(static_cast<HGDIOBJ>(brush))));
  EXPECT_FALSE(LineTo(static_cast<HDC>(bogus), 1, 1));
  EXPECT_EQ(GetPixel(static_cast<HDC>(bogus), 0, 0), CLR_INVALID);
  EXPECT_EQ(DrawTextA(dc, NULL, 3, &r, DT_LEFT), 0);
  EXPECT_EQ(DrawTextA(dc, "x", 0, &r, DT_LEFT), 0);  // nothing to draw
  EXPECT_FALSE(DrawIcon(dc, 0, 0, static_cast<HICON>(bogus)));
  EXPECT_EQ(GetObjectType(bogus), 0u);
  // 99 is no pen style, so no pen is made.
  EXPECT_EQ(CreatePen(99, 1, 0), nullptr);
  DeleteObject(brush);
  DeleteDC(dc);
}

TEST(GdiObjects, FontFaceNamesAreCutToTheirField) {
  char longName[100];
  // With no terminator, only the field's own limit can stop the copy of the name.
  memset(longName, 'A', sizeof longName);  // no NUL anywhere
  HFONT font = CreateFontA(-12, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, longName);
  LOGFONTA lf{};
  ASSERT_EQ(GetObjectA(font, sizeof lf, &lf), static_cast<int>(sizeof lf));
  // The field holds LF_FACESIZE (32) bytes with the NUL, so 31 of the 100 letters remain.
  EXPECT_EQ(strlen(lf.lfFaceName), static_cast<size_t>(LF_FACESIZE - 1));
  DeleteObject(font);
}

}  // namespace
