// Runs the built varnel (beside the test executable) as a user runs it.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "support/RequiredTools.h"

namespace varneltest {

struct VarnelRun {
  int nExit = -1;
  std::string strOutput;  // stdout and stderr
};

inline VarnelRun RunCommand(const std::string &strCommand) {
  VarnelRun run;
  FILE *p = popen((strCommand + " 2>&1").c_str(), "r");
  if (p == nullptr) return run;
  char buf[512];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) run.strOutput.append(buf, n);
  const int status = pclose(p);
  run.nExit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

inline VarnelRun RunVarnel(const std::string &args) { return RunCommand("./varnel " + args); }

// The environment assignment that turns the leak checker off, for runs that
// try a display: its client libraries keep allocations to the end of the
// process.
inline std::string LeakCheckOff() {
  const char *pszAsan = std::getenv("ASAN_OPTIONS");
  return " ASAN_OPTIONS=" + std::string(pszAsan ? pszAsan : "") + ":detect_leaks=0 ";
}

// A file in the test's temporary folder, named after the running test and
// the test process, so suites of several builds can run side by side.
inline std::string TempPath(const std::string &strSuffix) {
  const ::testing::TestInfo *pInfo = ::testing::UnitTest::GetInstance()->current_test_info();
  return ::testing::TempDir() + "varnel_" + std::to_string(getpid()) + "_" + pInfo->test_suite_name() + "_" +
         pInfo->name() + strSuffix;
}

inline std::string WriteScenario(const std::string &strText) {
  const std::string strPath = TempPath(".scn");
  std::ofstream(strPath) << strText;
  return strPath;
}

}  // namespace varneltest
