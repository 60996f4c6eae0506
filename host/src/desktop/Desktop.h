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
enum class DesktopKey { Escape };

// A rectangle of screen pixels, half-open.
struct DesktopRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

class DesktopPort {
 public:
  virtual ~DesktopPort() = default;
  // The screen rectangles that may have changed since the last call (the
  // whole screen at first and after a resize).
  virtual void TakeDamage(std::vector<DesktopRect> &rects) = 0;
  // The screen's size in pixels.
  virtual void ScreenSize(int &nWidth, int &nHeight) = 0;
  // One rectangle of the composed screen, 0x00RRGGBB rows top down,
  // nStride pixels apart.
  virtual bool ReadScreenRect(const DesktopRect &rc, uint32_t *pPixels, int nStride) = 0;
  // Milliseconds until the terminal has something due (a quote tick, a
  // timer); -1 when nothing is scheduled.
  virtual int64_t MsUntilDue() = 0;
  // A frame of changed pixels has reached the display.
  virtual void FramePresented() = 0;
  // The window's client area is now nWidth x nHeight screen pixels.
  virtual void Resize(int nWidth, int nHeight) = 0;
  // Pointer input at screen pixels.
  virtual void MouseMove(int x, int y) = 0;
  virtual void MouseButton(DesktopButton button, bool bDown, int nClicks) = 0;
  virtual void Key(DesktopKey key) = 0;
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
  // One turn: waits for the window's next event or until the terminal has
  // something due (at most nMaxWaitMs; -1: no limit), handles the events,
  // lets the terminal run, and presents the pixels that changed, if any.
  // False once the window has been closed (or Ctrl+Q / Ctrl+W); the caller
  // then stops.
  virtual bool PumpOnce(DesktopPort &port, int nMaxWaitMs) = 0;
  // Frames presented since the window opened: presents of changed pixels.
  virtual uint64_t FramesPresented() const = 0;
  // The last turn handled no event and presented nothing.
  virtual bool LastTurnWasStill() const = 0;
  // The pixels of the window as last presented (0x00RRGGBB rows top down,
  // at the window's size, the scale included).
  virtual bool ReadPresented(std::vector<uint32_t> &pixels, int &nWidth, int &nHeight) = 0;
};

// Whether this system's desktop window can show every screen pixel nScale
// times as large; if not, strWhy says why in a few words.
bool DesktopTakesScale(int nScale, std::string &strWhy);

// Opens a window of nWidth x nHeight screen pixels, each shown nScale times
// as large (a scale DesktopTakesScale accepts), within the display's usable
// area: a size that does not fit is cut to it (nWidth and nHeight then give
// the screen that fits). Null, with a one-line reason, when there is no
// display.
std::unique_ptr<Desktop> OpenDesktopWindow(int &nWidth, int &nHeight, int nScale, std::string &strError);

// The smallest screen at which the views stay usable; the window can be
// made no smaller (unless the screen asked for is smaller still).
constexpr int kMinDesktopWidth = 480;
constexpr int kMinDesktopHeight = 320;

}  // namespace varnel
