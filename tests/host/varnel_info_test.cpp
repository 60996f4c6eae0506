// varnel info, run as a user runs it.
#include <sys/wait.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace {

struct VarnelRun {
  // Stays -1 when the command could not be started or did not end by exiting, for example when a
  // signal ended it.
  int nExit = -1;
  std::string strOutput;  // stdout and stderr
};

// Runs varnel from the working directory through the shell, which splits args at spaces. The error
// stream is joined to the output, so messages and results arrive in one text.
VarnelRun RunVarnel(const std::string &args) {
  VarnelRun run;
  FILE *p = popen(("./varnel " + args + " 2>&1").c_str(), "r");
  if (p == nullptr) return run;
  char buf[512];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) run.strOutput.append(buf, n);
  // Called after the output has been read to its end: pclose waits for varnel, which could not
  // finish while blocked on a full pipe.
  const int status = pclose(p);
  run.nExit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// Looks for each line separately, so their order is not checked. The module title is compared as
// UTF-8 bytes.
TEST(VarnelInfo, PrintsModuleInformationAndVersionAsUtf8) {
  const VarnelRun run = RunVarnel("info ./ZR_Arbitrage.so");
  EXPECT_EQ(run.nExit, 0) << run.strOutput;
  for (const char *line :
       {"module name:      Arbitrage\n", "module title:     \xE5\xA5\x97\xE5\x88\xA9\xE7\x9F\xA9\xE9\x98\xB5\n",
        "host platform:    Varnel\n", "module version:   V1.00\n", "file version:     1.0.0.1\n",
        "language:         0x0804, code page 1200\n", "InternalName:     ZR_Arbitrage\n",
        "OriginalFilename: ZR_Arbitrage.DLL\n", "ProductName:      ZR_Arbitrage Dynamic Link Library\n",
        "FileVersion:      1, 0, 0, 1\n", "Comments:         Built from commit "})
    EXPECT_NE(run.strOutput.find(line), std::string::npos) << line << "in:\n" << run.strOutput;
}

// Without a path, info reads the plug-in varnel loads by default: the one
// beside it (as installed from the varnel package).
TEST(VarnelInfo, WithoutAPathReadsThePlugInBesideVarnel) {
  const VarnelRun run = RunVarnel("info");
  ASSERT_EQ(run.nExit, 0) << run.strOutput;
  const std::string strFirst = run.strOutput.substr(0, run.strOutput.find('\n'));
  char szBeside[PATH_MAX] = {};
  // realpath gives the absolute path that info must print for its default, and null if the plug-in
  // is not there.
  ASSERT_NE(realpath("./ZR_Arbitrage.so", szBeside), nullptr);
  EXPECT_EQ(strFirst, std::string("plug-in:          ") + szBeside);
  const std::string strNamed = RunVarnel("info ./ZR_Arbitrage.so").strOutput;
  // The first lines differ, as each shows the path its own way; from the first line break on, both
  // outputs must be equal.
  EXPECT_EQ(run.strOutput.substr(strFirst.size()), strNamed.substr(strNamed.find('\n')));
  EXPECT_NE(run.strOutput.find("module name:      Arbitrage\n"), std::string::npos) << run.strOutput;
}

TEST(VarnelInfo, BadArgumentsGetOneLineAndANonZeroExit) {
  const std::pair<const char *, const char *> cases[] = {
      {"", "no command"},
      {"frobnicate", "unknown command"},
      {"info a b", "not expected: b"},
      {"info ./no_such_plugin.so", "cannot load"},
      {"info ./libzrtest_plain.so", "does not export"},
  };
  for (const auto &c : cases) {
    const VarnelRun run = RunVarnel(c.first);
    EXPECT_NE(run.nExit, 0) << c.first;
    EXPECT_NE(run.strOutput.find(c.second), std::string::npos) << c.first << ": " << run.strOutput;
    // The first line break has to be the last character: one line, with nothing after it.
    EXPECT_EQ(run.strOutput.find('\n'), run.strOutput.size() - 1) << c.first << ": " << run.strOutput;
  }
}

}  // namespace
