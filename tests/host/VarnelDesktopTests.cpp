// The desktop window started for real on a virtual X display: what it
// presents is the snapshot of the same state, pixel for pixel.
#include <windows.h>

#include <plathost.h>

#include <cstdlib>

#include "VarnelProcess.h"

namespace {

bool HaveXvfb() { return varneltest::RunCommand("command -v Xvfb >/dev/null && command -v xvfb-run").nExit == 0; }

// Pixels of a PNG as COLORREFs, rows top down; empty when unreadable.
std::vector<COLORREF> PngPixels(const std::string &strPath, int &nWidth, int &nHeight)
{
  std::vector<COLORREF> pixels;
  HBITMAP hBitmap = PlatLoadPngBitmap(strPath.c_str());
  if (hBitmap == NULL) return pixels;
  HDC hdc = CreateCompatibleDC(NULL);
  HGDIOBJ hOld = SelectObject(hdc, hBitmap);
  SIZE size = {0, 0};
  PlatGetDCSize(hdc, &size);
  nWidth = size.cx;
  nHeight = size.cy;
  for (int y = 0; y < nHeight; ++y)
    for (int x = 0; x < nWidth; ++x) pixels.push_back(GetPixel(hdc, x, y));
  SelectObject(hdc, hOld);
  DeleteDC(hdc);
  DeleteObject(hBitmap);
  return pixels;
}

TEST(VarnelDesktop, WindowUnderXvfbShowsTheSnapshotOfTheSameState)
{
  if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup.sh installs it)";
  const std::string strShown = varneltest::TempPath("_window.png"), strSnapshot = varneltest::TempPath("_snap.png");
  // No quotes move (rate 0) and no order load falls due in the first frames,
  // so the window shows the state right after the first loads.
  const std::string strOptions = " --size 640x400 --rate 0 --orders 6 --seed 3";
  // The display's client libraries (D-Bus, X11) keep allocations to the end
  // of the process; under the leak checker only this child ignores them.
  const char *pszAsan = std::getenv("ASAN_OPTIONS");
  const std::string strEnv = "env ASAN_OPTIONS=" + std::string(pszAsan ? pszAsan : "") + ":detect_leaks=0 ";
  const auto run = varneltest::RunCommand(strEnv + "xvfb-run -a -s '-screen 0 800x600x24' ./varnel run --frames 3 --out " +
                                          strShown + strOptions);
  if (run.strOutput.find("built without the desktop window") != std::string::npos) {
    GTEST_SKIP() << "this varnel has no desktop window: " << run.strOutput;
  }
  ASSERT_EQ(run.nExit, 0) << run.strOutput;
  ASSERT_EQ(varneltest::RunVarnel("snapshot --out " + strSnapshot + strOptions).nExit, 0);
  int nShownWidth = 0, nShownHeight = 0, nSnapWidth = 0, nSnapHeight = 0;
  const std::vector<COLORREF> shown = PngPixels(strShown, nShownWidth, nShownHeight);
  const std::vector<COLORREF> snapshot = PngPixels(strSnapshot, nSnapWidth, nSnapHeight);
  ASSERT_EQ(nShownWidth, 640);
  ASSERT_EQ(nShownHeight, 400);
  ASSERT_EQ(nSnapWidth, 640);
  ASSERT_EQ(nSnapHeight, 400);
  size_t nDiffer = 0, nFirst = 0;
  for (size_t i = 0; i < shown.size(); ++i) {
    if (shown[i] != snapshot[i] && nDiffer++ == 0) nFirst = i;
  }
  EXPECT_EQ(nDiffer, 0u) << "first at (" << nFirst % 640 << ", " << nFirst / 640 << "); window " << strShown
                         << ", snapshot " << strSnapshot;
}

} // namespace
