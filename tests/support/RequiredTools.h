// Tests that run a tool scripts/setup.sh installs (Xvfb, xdotool,
// ImageMagick, ...). Where scripts/test.sh runs them it sets
// ZR_REQUIRE_TOOLS=1, and a missing tool fails the test; run by hand
// without it, the test skips and names the tool.
#pragma once

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace zrtest {

// The programs of strNames (separated by spaces) that are not on PATH,
// separated by spaces; empty when all are there.
inline std::string MissingTools(const std::string &strNames) {
  std::istringstream names(strNames);
  std::string strName, strMissing;
  while (names >> strName) {
    const std::string strCommand = "command -v '" + strName + "' >/dev/null 2>&1";
    if (std::system(strCommand.c_str()) != 0) strMissing += (strMissing.empty() ? "" : " ") + strName;
  }
  return strMissing;
}

inline bool ToolsRequired() {
  const char *psz = std::getenv("ZR_REQUIRE_TOOLS");
  return psz != nullptr && std::strcmp(psz, "1") == 0;
}

}  // namespace zrtest

// In a test's body: the tools of pszNames are there, or the test fails
// (ZR_REQUIRE_TOOLS=1) or skips, naming those missing.
#define ZR_REQUIRE_TOOLS(pszNames)                                                                                   \
  do {                                                                                                               \
    const std::string strMissing_ = ::zrtest::MissingTools(pszNames);                                                \
    if (!strMissing_.empty() && ::zrtest::ToolsRequired())                                                           \
      FAIL() << "not installed: " << strMissing_ << " (scripts/setup.sh installs it)";                               \
    if (!strMissing_.empty()) GTEST_SKIP() << "not installed: " << strMissing_ << " (scripts/setup.sh installs it)"; \
  } while (0)
