// The terminal's frame: a top-level popup window filling the screen, dark
// grey, with the status line at its bottom; the slot windows are its
// children.
#pragma once

#include <windows.h>

#include <string>

#include "terminal/StatusLine.h"

namespace varnel {

class TerminalFrame {
 public:
  explicit TerminalFrame(const StatusLine &status) : m_status(status) {}
  TerminalFrame(const TerminalFrame &) = delete;
  TerminalFrame &operator=(const TerminalFrame &) = delete;

  // The frame's window class, in the program's own instance; false with a
  // reason on failure.
  static bool RegisterFrameClass(std::string &strError);
  // The frame window at the screen's origin; false with a reason on failure.
  bool Create(int nWidth, int nHeight, std::string &strError);
  void Destroy();
  void Move(int nWidth, int nHeight);
  // NULL before Create and once the window is destroyed.
  HWND Window() const { return m_hWnd; }

  StatusLine &Status() { return m_status; }
  const StatusLine &Status() const { return m_status; }
  // The status line is painted again.
  void InvalidateStatus();

 private:
  static LRESULT CALLBACK FrameProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
  void Paint(HDC hdc);

  StatusLine m_status;
  HWND m_hWnd = NULL;
};

}  // namespace varnel
