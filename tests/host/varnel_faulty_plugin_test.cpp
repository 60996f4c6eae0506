// varnel with a plug-in that faults (tests/host/fixtures/faulty_plugin.cpp):
// a crash is reported with the export or message that was running and a
// backtrace that reaches into the plug-in, and ends with exit code 4; a
// plug-in that shows no view makes snapshot and run exit 3.
#include <cstdio>
#include <fstream>

#include "VarnelProcess.h"

namespace {

const std::string kFaultyPlugin = " --plugin ./libzrtest_faulty_plugin.so";

// varnel without a display, the plug-in faulting as strFault says. (A run
// tries the display, whose client libraries keep allocations: no leak
// check for it.)
varneltest::VarnelRun RunWithFault(const std::string &strFault, const std::string &strArgs) {
  return varneltest::RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER" +
                                (strArgs.compare(0, 4, "run ") == 0 ? varneltest::LeakCheckOff() : std::string(" ")) +
                                "ZRTEST_PLUGIN_FAULT=" + strFault + " ./varnel " + strArgs);
}

TEST(VarnelFaultyPlugin, ACrashNamesTheRunningCallShowsABacktraceAndExitsFour) {
  struct Case {
    const char *pszFault;
    std::string strArgs;
    const char *pszSignal;  // after "varnel: crashed with "
    const char *pszIn;      // what was running, after the signal's words
  };
  const std::string strSnapshot = "snapshot --out " + varneltest::TempPath(".png") + kFaultyPlugin;
  const std::string strScript = "script " + varneltest::WriteScenario("show 1\nquote 1\n") + kFaultyPlugin;
  const Case cases[] = {
      {"init-abort", "info ./libzrtest_faulty_plugin.so", "SIGABRT (aborted)", " in ZR_InitModule\n"},
      {"info-bus", strSnapshot, "SIGBUS (a bus error at address 0x", ") in ZR_GetModuleInfo\n"},
      {"show-segv", strSnapshot, "SIGSEGV (an invalid memory access at address 0x0)", " in ZR_ShowModule (slot 1)\n"},
      {"paint-segv", strSnapshot, "SIGSEGV (an invalid memory access at address 0x0)",
       " in WM_PAINT (0x000F) to window 0x"},
      {"timer-ill", "run --out " + varneltest::TempPath("_run.png") + kFaultyPlugin, "SIGILL (an illegal instruction)",
       " in WM_TIMER (0x0113) to window 0x"},
      {"refresh-fpe", strScript, "SIGFPE (an arithmetic fault)", " in ZR_ProcMsg (slot 0)\n"},
  };
  for (const Case &c : cases) {
    const auto run = RunWithFault(c.pszFault, c.strArgs);
    EXPECT_EQ(run.nExit, 4) << c.pszFault << ": " << run.strOutput;
    const size_t nLine = run.strOutput.find(std::string("varnel: crashed with ") + c.pszSignal);
    ASSERT_NE(nLine, std::string::npos) << c.pszFault << ": " << run.strOutput;
    const std::string strLine = run.strOutput.substr(nLine, run.strOutput.find('\n', nLine) + 1 - nLine);
    EXPECT_NE(strLine.find(c.pszIn), std::string::npos) << c.pszFault << ": " << strLine;
    // The backtrace names the plug-in's frame and ends the report.
    const size_t nTrace = run.strOutput.find("varnel: backtrace:\n");
    EXPECT_NE(nTrace, std::string::npos) << c.pszFault << ": " << run.strOutput;
    EXPECT_NE(run.strOutput.find("libzrtest_faulty_plugin.so(", nTrace), std::string::npos)
        << c.pszFault << ": " << run.strOutput;
    const std::string strEnd = "varnel: ending with exit code 4\n";
    EXPECT_EQ(run.strOutput.rfind(strEnd), run.strOutput.size() - strEnd.size()) << c.pszFault << ": " << run.strOutput;
  }
}

TEST(VarnelFaultyPlugin, WithoutAFaultThePlugInRunsAndEndsWell) {
  const auto run =
      RunWithFault("none", "snapshot --out " + varneltest::TempPath(".png") + " --slots 3" + kFaultyPlugin);
  EXPECT_EQ(run.nExit, 0) << run.strOutput;
  EXPECT_EQ(run.strOutput.find("crashed"), std::string::npos) << run.strOutput;
}

// The picture is still written: it shows what the terminal had.
TEST(VarnelFaultyPlugin, APlugInThatShowsNoViewMakesSnapshotAndRunWithoutADisplayExitThree) {
  const std::string strShot = varneltest::TempPath("_snapshot.png"), strRun = varneltest::TempPath("_run.png");
  const std::pair<std::string, std::string> cases[] = {
      {"snapshot --out " + strShot, strShot},
      {"run --out " + strRun, strRun},
  };
  for (const auto &c : cases) {
    std::remove(c.second.c_str());
    const auto run = RunWithFault("no-view", c.first + kFaultyPlugin);
    EXPECT_EQ(run.nExit, 3) << c.first << ": " << run.strOutput;
    EXPECT_NE(run.strOutput.find("the plug-in shows no view in slot 1 (ZR_ShowModule returned 0)\n"), std::string::npos)
        << c.first << ": " << run.strOutput;
    EXPECT_TRUE(std::ifstream(c.second).good()) << c.first;
  }
}

}  // namespace
