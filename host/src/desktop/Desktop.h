// The desktop window that presents the platform's screen on a real display,
// and the port through which it reaches the terminal. Neither side sees the
// other's headers: this one includes neither windows.h nor SDL.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace varnel {

// A cursor as the desktop shows it: nKey 0 is the standard arrow; any
// other key names an image (ARGB, rows top down) that stays the same for
// that key.
struct DesktopCursor {
  uintptr_t nKey = 0;
  int nWidth = 0;
  int nHeight = 0;
  int nHotX = 0;
  int nHotY = 0;
  std::vector<uint32_t> argb;
};

enum class DesktopButton { Left, Right };

class DesktopPort {
public:
  virtual ~DesktopPort() = default;
  // The composed screen, 0x00RRGGBB rows top down.
  virtual bool ReadScreen(std::vector<uint32_t> &pixels, int &nWidth, int &nHeight) = 0;
  // The window's client area is now nWidth x nHeight screen pixels.
  virtual void Resize(int nWidth, int nHeight) = 0;
  // Pointer input at screen pixels.
  virtual void MouseMove(int x, int y) = 0;
  virtual void MouseButton(DesktopButton button, bool bDown, int nClicks) = 0;
  // Runs the terminal up to the present time: due quotes and timers, then
  // every waiting message.
  virtual void Idle() = 0;
  // The cursor the screen shows now; the image only when nKey is not the
  // last key passed in.
  virtual void CurrentCursor(uintptr_t nLastKey, DesktopCursor &cursor) = 0;
  virtual std::string Title() = 0;
};

class Desktop {
public:
  virtual ~Desktop() = default;
  // Handles the window's waiting events, lets the terminal run and presents
  // one frame, waiting up to a frame's time for events. False once the
  // window has been closed; the caller then stops.
  virtual bool PumpOnce(DesktopPort &port) = 0;
  // Frames presented since the window opened.
  virtual uint64_t FramesPresented() const = 0;
  // The pixels of the window as last presented (0x00RRGGBB rows top down,
  // at the window's size, the scale included).
  virtual bool ReadPresented(std::vector<uint32_t> &pixels, int &nWidth, int &nHeight) = 0;
};

// Opens a window of nWidth x nHeight screen pixels, each shown nScale times
// as large. Null, with a one-line reason, when there is no display.
std::unique_ptr<Desktop> OpenDesktop(int nWidth, int nHeight, int nScale, std::string &strError);

} // namespace varnel
