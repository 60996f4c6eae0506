// A window class for the window-manager tests: every message its windows
// get is recorded, and a test may answer any message itself.
#pragma once

#include <windows.h>
#include <plathost.h>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace usertest {

struct Rec {
  HWND hwnd;
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
  bool operator==(const Rec &o) const { return hwnd == o.hwnd && msg == o.msg; }
};

// Return true from a hook to answer the message with *result.
using Hook = std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT *)>;

class Recorder {
 public:
  static Recorder &Get();
  std::vector<Rec> log;
  Hook hook;
  // Messages left out of the log (those of little interest to a sequence).
  std::vector<UINT> ignored = {WM_NCHITTEST, WM_GETTEXT, WM_GETTEXTLENGTH};

  void Clear() { log.clear(); }
  // The logged message numbers for one window, or all windows (NULL).
  std::vector<UINT> Messages(HWND hwnd = nullptr) const;
  std::vector<Rec> Of(UINT msg) const;
};

// Registers (once) the recording classes: "RecWnd" (no class style),
// "RecDbl" (CS_DBLCLKS), "RecRedraw" (CS_HREDRAW | CS_VREDRAW).
void RegisterClasses();
HWND MakeTop(const char *cls, int x, int y, int w, int h, DWORD style = WS_POPUP | WS_VISIBLE);
HWND MakeChild(const char *cls, HWND parent, int x, int y, int w, int h, int id = 0,
               DWORD style = WS_CHILD | WS_VISIBLE);
// Dispatches until nothing is left to retrieve; returns how many were handled.
int Pump();
// Dispatches what is there, without letting WM_PAINT or WM_TIMER come.
int PumpInput();

// Destroys every window the test left and empties the queue.
class UserTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  Recorder &rec = Recorder::Get();
};

std::string MsgName(UINT msg);
std::string Names(const std::vector<UINT> &msgs);

}  // namespace usertest
