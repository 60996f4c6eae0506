// The module's icons and cursor: the files as an independent reader sees
// them, and the images loaded by id from the built plug-in.
#include <unistd.h>
#include <windows.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/RequiredTools.h"
#include "support/pixels.h"

namespace {

const std::string kResDir = ZR_SOURCE_DIR "/arbitrage/res/";

std::string Shell(const std::string &command) {
  std::string out;
  if (FILE *p = popen(command.c_str(), "r")) {
    char buf[256];
    while (fgets(buf, sizeof buf, p)) out += buf;
    pclose(p);
  }
  return out;
}

TEST(GdiResources, ImageMagickReadsThirtyTwoSquareSixteenColourImages) {
  ZR_REQUIRE_TOOLS("identify");
  for (const char *name : {"arrow_up.ico", "arrow_down.ico", "order_button.cur"})
    EXPECT_EQ(Shell("identify -format '%w %h %z' '" + kResDir + name + "'"), "32 32 4") << name;
}

TEST(GdiResources, TheCursorFileNamesItsHotSpot) {
  // Read straight from the directory entry: planes and bit count hold x and y.
  std::ifstream f(kResDir + "order_button.cur", std::ios::binary);
  std::vector<unsigned char> b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  ASSERT_GE(b.size(), 22u);
  EXPECT_EQ(b[2], 2);  // a cursor file
  EXPECT_EQ(b[10] | b[11] << 8, 12);
  EXPECT_EQ(b[12] | b[13] << 8, 4);
}

class GdiModuleResources : public ::testing::Test {
 protected:
  void SetUp() override {
    m_module = LoadLibraryA("ZR_Arbitrage.so");
    ASSERT_NE(m_module, nullptr) << "the plug-in is not built beside the tests";
  }
  void TearDown() override {
    if (m_module) FreeLibrary(m_module);
  }
  HMODULE m_module = nullptr;
};

TEST_F(GdiModuleResources, IconsAndCursorLoadByIdAsSharedHandles) {
  HICON up = LoadIconA(m_module, MAKEINTRESOURCE(16002));
  HICON down = LoadIconA(m_module, MAKEINTRESOURCE(16003));
  HCURSOR cursor = LoadCursorA(m_module, MAKEINTRESOURCE(16011));
  ASSERT_NE(up, nullptr);
  ASSERT_NE(down, nullptr);
  ASSERT_NE(cursor, nullptr);
  EXPECT_EQ(LoadIconA(m_module, MAKEINTRESOURCE(16002)), up);
  EXPECT_NE(up, down);
  EXPECT_EQ(LoadIconA(m_module, MAKEINTRESOURCE(16011)), nullptr);    // a cursor, not an icon
  EXPECT_EQ(LoadCursorA(m_module, MAKEINTRESOURCE(16002)), nullptr);  // an icon, not a cursor
  EXPECT_EQ(LoadIconA(m_module, MAKEINTRESOURCE(1)), nullptr);
  // Destroying a shared icon or cursor leaves it usable for everyone else.
  EXPECT_TRUE(DestroyIcon(up));
  EXPECT_EQ(LoadIconA(m_module, MAKEINTRESOURCE(16002)), up);
  EXPECT_TRUE(DestroyCursor(cursor));
  EXPECT_EQ(LoadCursorA(m_module, MAKEINTRESOURCE(16011)), cursor);
  EXPECT_FALSE(DestroyCursor(reinterpret_cast<HCURSOR>(0x7FFF0)));

  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(cursor, &info));
  EXPECT_FALSE(info.fIcon);
  EXPECT_EQ(info.xHotspot, 12u);
  EXPECT_EQ(info.yHotspot, 4u);
  BITMAP bm{};
  GetObjectA(info.hbmColor, sizeof bm, &bm);
  EXPECT_EQ(bm.bmWidth, 32);
  // The outline is blue, the fill pale, and the tip sits on the hot spot.
  HDC dc = CreateCompatibleDC(NULL);
  HGDIOBJ old = SelectObject(dc, info.hbmColor);
  EXPECT_EQ(GetPixel(dc, 12, 4), RGB(0, 0, 255));
  EXPECT_EQ(GetPixel(dc, 13, 7), RGB(255, 255, 225));
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);

  zrtest::Canvas c(32, 32, RGB(0, 0, 0));
  DrawIcon(c.dc(), 0, 0, down);
  EXPECT_EQ(zrtest::Picture(c.dc(), RECT{0, 0, 10, 10}, {{0, '.'}, {RGB(0, 255, 0), 'g'}}),
            "....gg....\n....gg....\n....gg....\n....gg....\n....gg....\n"
            ".gggggggg.\n..gggggg..\n...gggg...\n....gg....\n..........\n");
}

TEST(GdiResources, SystemImagesAndMalformedFiles) {
  HCURSOR arrow = LoadCursorA(NULL, IDC_ARROW);
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(LoadCursorA(NULL, IDC_ARROW), arrow);
  EXPECT_NE(LoadIconA(NULL, IDI_APPLICATION), nullptr);
  EXPECT_EQ(LoadIconA(NULL, MAKEINTRESOURCE(5)), nullptr);
  EXPECT_EQ(LoadImageA(NULL, "/nonexistent.ico", IMAGE_ICON, 0, 0, LR_LOADFROMFILE), nullptr);

  // Every cut of a good file is refused, never read past its end.
  std::ifstream f(kResDir + "arrow_up.ico", std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  const std::string path = testing::TempDir() + "cut_" + std::to_string(getpid()) + ".ico";
  for (size_t n : {size_t(0), size_t(5), size_t(21), size_t(60), bytes.size() - 1}) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(n));
    EXPECT_EQ(LoadImageA(NULL, path.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE), nullptr) << n << " bytes";
  }
  // An entry that points outside the file.
  std::vector<char> bad = bytes;
  bad[18] = '\x7F';
  std::ofstream(path, std::ios::binary).write(bad.data(), static_cast<std::streamsize>(bad.size()));
  EXPECT_EQ(LoadImageA(NULL, path.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE), nullptr);
  std::remove(path.c_str());
}

}  // namespace
