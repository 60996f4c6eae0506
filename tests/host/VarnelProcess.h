// Runs the built varnel (beside the test executable) as a user runs it.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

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

// The programs of strNames (separated by spaces) that are not on PATH,
// separated by spaces; empty when all are there.
inline std::string MissingTools(const std::string &strNames) {
  std::istringstream names(strNames);
  std::string strName, strMissing;
  while (names >> strName) {
    if (RunCommand("command -v " + strName + " >/dev/null").nExit != 0)
      strMissing += (strMissing.empty() ? "" : " ") + strName;
  }
  return strMissing;
}

// Whether a missing tool fails the test: scripts/test.sh sets
// ZR_REQUIRE_TOOLS=1, since scripts/setup.sh installs every tool a test
// runs. Run by hand without it, such a test skips.
inline bool ToolsRequired() {
  const char *psz = std::getenv("ZR_REQUIRE_TOOLS");
  return psz != nullptr && std::strcmp(psz, "1") == 0;
}

}  // namespace varneltest

// The tools of pszNames (a string literal: names separated by spaces) are
// there, or the test fails (ZR_REQUIRE_TOOLS=1) or skips, naming them.
#define VARNEL_REQUIRE_TOOLS(pszNames)                                                                                 \
  do {                                                                                                                 \
    const std::string strMissing_ = ::varneltest::MissingTools(pszNames);                                              \
    if (!strMissing_.empty() && ::varneltest::ToolsRequired())                                                         \
      FAIL() << "not installed: " << strMissing_ << " (scripts/setup.sh installs them)";                               \
    if (!strMissing_.empty()) GTEST_SKIP() << "not installed: " << strMissing_ << " (scripts/setup.sh installs them)"; \
  } while (0)

namespace varneltest {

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
