// The desktop window started for real on a virtual X display: what it
// presents is the snapshot of the same state, pixel for pixel.
#include <windows.h>

#include <plathost.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "PngPixels.h"
#include "VarnelProcess.h"

namespace {

using varneltest::LeakCheckOff;

// varnel run on a virtual display of its own, with the leak checker off.
varneltest::VarnelRun RunOnXvfb(const std::string &strArgs) {
  return varneltest::RunCommand("env" + LeakCheckOff() + "xvfb-run -a -s '-screen 0 800x600x24' ./varnel run " +
                                strArgs);
}

// Reads "N frames" and "over T ticks" of the measurement line.
bool ReadMeasure(const std::string &strOutput, int &nFrames, int &nTicks) {
  const size_t nAt = strOutput.find(" frames in ");
  const size_t nOver = strOutput.find(" over ");
  if (nAt == std::string::npos || nOver == std::string::npos) return false;
  const size_t nStart = strOutput.rfind(' ', nAt - 1) + 1;
  nFrames = std::atoi(strOutput.c_str() + nStart);
  nTicks = std::atoi(strOutput.c_str() + nOver + 6);
  return true;
}

using varneltest::PngPixels;

TEST(VarnelDesktop, WindowUnderXvfbShowsTheSnapshotOfTheSameState) {
  ZR_REQUIRE_TOOLS("Xvfb xvfb-run");
  const std::string strShown = varneltest::TempPath("_window.png"), strSnapshot = varneltest::TempPath("_snap.png");
  // No quotes move (rate 0) and no order load falls due in the first frames,
  // so the window shows the state right after the first loads.
  const std::string strOptions = " --size 640x400 --rate 0 --orders 6 --seed 3";
  const auto run = RunOnXvfb("--frames 3 --out " + strShown + strOptions);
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

// A still screen presents nothing after its first frame; a moving one one
// frame per quote tick at most. (Real time passes here: the window runs on
// a real display for two seconds each.)
TEST(VarnelDesktop, FramesComeOnlyWhenPixelsChange) {
  ZR_REQUIRE_TOOLS("Xvfb xvfb-run");
  // --out with --measure: the window's picture after the measurement.
  const std::string strShown = varneltest::TempPath(".png");
  const auto still = RunOnXvfb("--size 640x400 --orders 0 --rate 0 --measure 2 --out " + strShown);
  ASSERT_EQ(still.nExit, 0) << still.strOutput;
  int nWidth = 0, nHeight = 0;
  EXPECT_FALSE(PngPixels(strShown, nWidth, nHeight).empty());
  EXPECT_EQ(nWidth, 640);
  EXPECT_EQ(nHeight, 400);
  int nFrames = -1, nTicks = -1;
  ASSERT_TRUE(ReadMeasure(still.strOutput, nFrames, nTicks)) << still.strOutput;
  EXPECT_EQ(nFrames, 1) << "only the first: " << still.strOutput;
  EXPECT_EQ(nTicks, 0);

  const auto moving = RunOnXvfb("--size 640x400 --orders 0 --rate 5 --measure 2");
  ASSERT_EQ(moving.nExit, 0) << moving.strOutput;
  ASSERT_TRUE(ReadMeasure(moving.strOutput, nFrames, nTicks)) << moving.strOutput;
  EXPECT_GE(nTicks, 5) << moving.strOutput;
  EXPECT_GE(nFrames, 2) << moving.strOutput;
  EXPECT_LE(nFrames, nTicks + 1) << moving.strOutput;
}

// A window larger than the display's usable area is cut to it: the screen
// takes the size that fits, each pixel still shown twice.
TEST(VarnelDesktop, AWindowTooLargeForTheDisplayIsFittedToIt) {
  ZR_REQUIRE_TOOLS("Xvfb xvfb-run");
  const std::string strShown = varneltest::TempPath(".png");
  const auto run = RunOnXvfb("--scale 2 --size 640x400 --rate 0 --frames 1 --out " + strShown);
  ASSERT_EQ(run.nExit, 0) << run.strOutput;
  int nWidth = 0, nHeight = 0;
  EXPECT_FALSE(PngPixels(strShown, nWidth, nHeight).empty());
  EXPECT_EQ(nWidth, 800) << "the display is 800x600";
  EXPECT_EQ(nHeight, 600);
  EXPECT_NE(
      run.strOutput.find("varnel run: the screen 640x400 at --scale 2 does not fit the display; shrunk to 400x300"),
      std::string::npos)
      << run.strOutput;
}

// Ctrl+Q and Ctrl+W end the run as closing the window does, and --out then
// holds what the window showed. (xdotool types the keys; the key's release
// may find the window gone, which it reports and the test ignores.)
TEST(VarnelDesktop, CtrlQAndCtrlWQuitAndOutHoldsTheLastPicture) {
  ZR_REQUIRE_TOOLS("Xvfb xvfb-run xdotool");
  for (const char *pszKey : {"ctrl+q", "ctrl+w"}) {
    const std::string strShown = varneltest::TempPath(std::string("_") + pszKey + ".png");
    std::remove(strShown.c_str());
    const std::string strScript = "./varnel run --size 640x400 --rate 0 --out " + strShown +
                                  " & p=$!; w=$(xdotool search --sync --onlyvisible --pid $p | head -1); "
                                  "xdotool key --window \"$w\" " +
                                  pszKey + " 2>/dev/null; wait $p";
    const auto run = varneltest::RunCommand(
        "env" + LeakCheckOff() + "timeout 60 xvfb-run -a -s '-screen 0 800x600x24' sh -c '" + strScript + "'");
    EXPECT_EQ(run.nExit, 0) << pszKey << ": " << run.strOutput;
    int nWidth = 0, nHeight = 0;
    EXPECT_FALSE(PngPixels(strShown, nWidth, nHeight).empty()) << pszKey;
    EXPECT_EQ(nWidth, 640);
  }
}

// What a run changes (here the window's size, and the slot count given on
// its command line) is kept in the settings file, and the next run starts
// from it.
TEST(VarnelDesktop, WhatARunChangesIsKeptForTheNext) {
  ZR_REQUIRE_TOOLS("Xvfb xvfb-run xdotool");
  const std::string strSettings = std::string(std::getenv("XDG_CONFIG_HOME")) + "/varnel/settings.toml";
  std::remove(strSettings.c_str());
  const std::string strScript =
      "./varnel run --size 640x400 --rate 0 --slots 3 & p=$!; "
      "w=$(xdotool search --sync --onlyvisible --pid $p | head -1); "
      "xdotool windowsize --sync \"$w\" 700 450; xdotool key --window \"$w\" ctrl+q 2>/dev/null; wait $p";
  const auto run = varneltest::RunCommand("env" + LeakCheckOff() +
                                          "timeout 60 xvfb-run -a -s '-screen 0 800x600x24' sh -c '" + strScript + "'");
  ASSERT_EQ(run.nExit, 0) << run.strOutput;
  std::ifstream in(strSettings);
  const std::string strText((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(strText.find("width = 700"), std::string::npos) << strText;
  EXPECT_NE(strText.find("height = 450"), std::string::npos) << strText;
  EXPECT_NE(strText.find("slots = 3"), std::string::npos) << strText;
  EXPECT_EQ(strText.find("rate"), std::string::npos) << "only what changed: " << strText;

  const std::string strShown = varneltest::TempPath(".png");
  const auto next = RunOnXvfb("--frames 1 --out " + strShown);
  ASSERT_EQ(next.nExit, 0) << next.strOutput;
  int nWidth = 0, nHeight = 0;
  EXPECT_FALSE(PngPixels(strShown, nWidth, nHeight).empty());
  EXPECT_EQ(nWidth, 700);
  EXPECT_EQ(nHeight, 450);
  std::remove(strSettings.c_str());
}

}  // namespace
