// The status line: what it says about the quotes while a replay runs and
// once it has ended.
#include <windows.h>

#include <sstream>

#include <gtest/gtest.h>

#include "commands/CommandSetup.h"
#include "terminal/Terminal.h"

namespace varnel {
namespace {

TEST(TerminalStatus, TheEndOfAReplayIsSaidOnTheStatusLine) {
  TerminalOptions options;
  options.strPlugin = DefaultPluginPath();
  options.nWidth = 640;
  options.nHeight = 400;
  options.session.nQuotesPerSecond = 1;
  options.session.nSampleOrders = 0;
  options.strReplay = std::string(ZR_SOURCE_DIR) + "/host/data/sample_replay.csv";
  std::ostringstream log;
  Terminal terminal(options, log);
  std::string strError;
  ASSERT_TRUE(terminal.Start(strError)) << strError;
  terminal.MakeSlots(1);
  terminal.ShowSlot(1);
  terminal.Advance(5000);
  EXPECT_EQ(terminal.StatusText(), "last link: none   quotes: replay of " + options.strReplay);
  terminal.TakeScreenDamage();
  // The sample replay spans 20 s.
  terminal.Advance(30000);
  EXPECT_EQ(terminal.StatusText(), "last link: none   quotes: replay of " + options.strReplay + " ended");
  // The line is drawn again: the damage reaches the bottom row.
  bool bStatusDamaged = false;
  for (const RECT &rc : terminal.TakeScreenDamage()) {
    bStatusDamaged = bStatusDamaged || (rc.bottom == 400 && rc.top <= 400 - kStatusHeight);
  }
  EXPECT_TRUE(bStatusDamaged);
}

}  // namespace
}  // namespace varnel
