// OutputDebugStringA and the platform's reports through it of what it does
// otherwise than Windows would: on standard error only when ZR_DEBUG_OUTPUT
// asks, each kind of report once per process. Since a report is made once
// per process, each case runs in a process of its own: a death test in the
// threadsafe style starts the test program anew.
#include <windows.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Each approximation twice, the second time with other values.
void ApproximateTwiceAndExit() {
  for (int round = 0; round < 2; ++round) {
    DeleteObject(CreatePen(round == 0 ? PS_DOT : PS_DASH, 1, RGB(1, 2, 3)));
    LOGFONTA lf{};
    lf.lfEscapement = round == 0 ? 900 : 450;
    DeleteObject(CreateFontIndirectA(&lf));
    HDC dc = CreateCompatibleDC(nullptr);
    GetDeviceCaps(dc, 12345 + round);
    DeleteDC(dc);
  }
  OutputDebugStringA("as it stands");
  OutputDebugStringA(nullptr);
  std::fflush(stderr);
  std::_Exit(0);
}

const char kReports[] =
    "winplat: CreatePen: style 2 (dashes or dots) is drawn solid\n"
    "winplat: CreateFont: escapement 900 and orientation 0 are ignored: text is drawn level\n"
    "winplat: GetDeviceCaps: index 12345 is not answered: 0\n"
    "as it stands";

struct Setting {
  const char *value;  // NULL: not set
  bool reports;
};

class DebugOutput : public testing::TestWithParam<Setting> {};

TEST_P(DebugOutput, ReportsOnceEachAndOnlyWhenAsked) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const Setting s = GetParam();
  if (s.value)
    setenv("ZR_DEBUG_OUTPUT", s.value, 1);
  else
    unsetenv("ZR_DEBUG_OUTPUT");
  EXPECT_EXIT(ApproximateTwiceAndExit(), testing::ExitedWithCode(0),
              testing::Eq(std::string(s.reports ? kReports : "")));
}

INSTANTIATE_TEST_SUITE_P(Settings, DebugOutput,
                         testing::Values(Setting{nullptr, false}, Setting{"", false}, Setting{"0", false},
                                         Setting{"1", true}, Setting{"yes", true}));

// An MFC regular DLL's application that fails as the library loads and
// unloads: the load still succeeds, and each failure is said.
void LoadAndFreeFailingDllAndExit() {
  HMODULE h = LoadLibraryA("./libzrtest_failingdll.so");
  if (h == nullptr || GetProcAddress(h, "FailingDll_Loaded") == nullptr) std::_Exit(2);
  FreeLibrary(h);
  std::fflush(stderr);
  std::_Exit(0);
}

TEST(DebugOutputOfRegularDlls, SaysWhenTheApplicationFailsToStartOrStop) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  setenv("ZR_DEBUG_OUTPUT", "1", 1);
  setenv("ZRTEST_FAILING_DLL", "false", 1);
  EXPECT_EXIT(LoadAndFreeFailingDllAndExit(), testing::ExitedWithCode(0),
              testing::Eq(std::string("winplat: InitInstance returned FALSE; the library stays loaded\n"
                                      "winplat: ExitInstance threw; the exception was stopped\n")));
  setenv("ZRTEST_FAILING_DLL", "throw", 1);
  EXPECT_EXIT(LoadAndFreeFailingDllAndExit(), testing::ExitedWithCode(0),
              testing::Eq(std::string("winplat: InitInstance threw; the exception was stopped and the library "
                                      "stays loaded\n"
                                      "winplat: ExitInstance threw; the exception was stopped\n")));
}

}  // namespace
