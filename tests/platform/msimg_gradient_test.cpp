// GradientFill of msimg32.dll, reached as a program reaches it on Windows.
#include <windows.h>
#include <gtest/gtest.h>

#include "support/pixels.h"

namespace {

using GradientFillFn = BOOL(WINAPI *)(HDC, PTRIVERTEX, ULONG, LPVOID, ULONG, ULONG);

class GradientFillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_hLib = LoadLibraryA("msimg32.dll");
    ASSERT_NE(m_hLib, nullptr);
    m_pfnFill = reinterpret_cast<GradientFillFn>(reinterpret_cast<void (*)()>(GetProcAddress(m_hLib, "GradientFill")));
    ASSERT_NE(m_pfnFill, nullptr);
  }
  void TearDown() override {
    if (m_hLib) FreeLibrary(m_hLib);
  }
  // Red from `from` to `to` across `length` columns of row 0.
  BOOL Across(HDC dc, int length, COLOR16 from, COLOR16 to) {
    TRIVERTEX v[2] = {{0, 0, from, 0, 0, 0}, {length, 1, to, 0, 0, 0}};
    GRADIENT_RECT mesh{0, 1};
    return m_pfnFill(dc, v, 2, &mesh, 1, GRADIENT_FILL_RECT_H);
  }
  HMODULE m_hLib = nullptr;
  GradientFillFn m_pfnFill = nullptr;
};

TEST_F(GradientFillTest, StartsAtTheFirstColourAndStopsShortOfTheSecond) {
  zrtest::Canvas c(5, 1);
  ASSERT_TRUE(Across(c.dc(), 4, 0x0000, 0xff00));
  EXPECT_EQ(GetPixel(c.dc(), 0, 0), RGB(0x00, 0, 0));
  EXPECT_EQ(GetPixel(c.dc(), 1, 0), RGB(0x3f, 0, 0));
  EXPECT_EQ(GetPixel(c.dc(), 3, 0), RGB(0xbf, 0, 0));
  EXPECT_EQ(GetPixel(c.dc(), 4, 0), RGB(255, 255, 255));
}

TEST_F(GradientFillTest, FallingChannelsRoundDownAsRisingOnesDo) {
  // Over 257 columns from 0x8100 down to 0x8000, every column after the first
  // lies below 0x8100 and reads 0x80; rising the other way, even the last
  // column stays under 0x8100.
  zrtest::Canvas c(257, 1);
  ASSERT_TRUE(Across(c.dc(), 257, 0x8100, 0x8000));
  EXPECT_EQ(GetPixel(c.dc(), 0, 0), RGB(0x81, 0, 0));
  EXPECT_EQ(GetPixel(c.dc(), 1, 0), RGB(0x80, 0, 0));
  EXPECT_EQ(GetPixel(c.dc(), 256, 0), RGB(0x80, 0, 0));
  ASSERT_TRUE(Across(c.dc(), 257, 0x8000, 0x8100));
  EXPECT_EQ(GetPixel(c.dc(), 256, 0), RGB(0x80, 0, 0));
  // A full fall over 512 columns steps at every odd column.
  zrtest::Canvas wide(512, 1);
  ASSERT_TRUE(Across(wide.dc(), 512, 0xff00, 0x0000));
  EXPECT_EQ(GetPixel(wide.dc(), 1, 0), RGB(0xfe, 0, 0));
  EXPECT_EQ(GetPixel(wide.dc(), 2, 0), RGB(0xfe, 0, 0));
  EXPECT_EQ(GetPixel(wide.dc(), 3, 0), RGB(0xfd, 0, 0));
  EXPECT_EQ(GetPixel(wide.dc(), 511, 0), RGB(0x00, 0, 0));
}

}  // namespace
