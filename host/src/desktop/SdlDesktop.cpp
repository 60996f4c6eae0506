// The desktop window on SDL2. The platform's screen is drawn in software,
// so it goes straight to the window's own surface (on X11 a shared-memory
// image), scaled by whole pixels, with no renderer in between: a renderer
// on a display without a GPU rasterises every frame a second time. SDL's
// mouse events go to the terminal's port as screen pixels.
#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "desktop/Desktop.h"

namespace varnel {

namespace {

// Upper limit on the wait for an event. Without input the loop still turns about 66 times a
// second, which keeps the terminal's quotes and timers running.
constexpr Uint32 kFrameWaitMs = 15;

// Owns the window, the current cursor and SDL itself, which its destructor shuts down, so a second
// instance could not outlive the first. Window pixels are screen pixels times m_nScale:
// coordinates are divided on their way to the port and multiplied on their way to SDL.
class SdlDesktop : public Desktop {
public:
  SdlDesktop(SDL_Window *pWindow, int nScale) : m_pWindow(pWindow), m_nScale(nScale) {}

  // The cursor and the window go before SDL_Quit, which ends the video subsystem they belong to.
  // The cursor is null until UpdateCursor has first run.
  ~SdlDesktop() override
  {
    if (m_pCursor) SDL_FreeCursor(m_pCursor);
    SDL_DestroyWindow(m_pWindow);
    SDL_Quit();
  }

  bool PumpOnce(DesktopPort &port) override
  {
    // Closing is final: later turns return here without waiting or calling the port.
    if (m_bClosed) {
      return false;
    }
    SDL_Event event;
    bool bHave = SDL_WaitEventTimeout(&event, kFrameWaitMs) != 0;
    // The whole queue is emptied before the terminal runs and the screen is drawn, so a burst of
    // mouse moves costs one frame and not one each. A close event ends the turn at once, with no
    // Idle or Present after it.
    while (bHave) {
      if (!Handle(event, port)) {
        m_bClosed = true;
        return false;
      }
      bHave = SDL_PollEvent(&event) != 0;
    }
    port.Idle();
    Present(port);
    return true;
  }

  uint64_t FramesPresented() const override { return m_nFrames; }

  bool ReadPresented(std::vector<uint32_t> &pixels, int &nWidth, int &nHeight) override
  {
    SDL_Surface *pWindowSurface = SDL_GetWindowSurface(m_pWindow);
    if (pWindowSurface == nullptr) {
      return false;
    }
    // The display chooses the window surface's format; the converted copy has the 0x00RRGGBB
    // layout the caller expects.
    SDL_Surface *pCopy = SDL_ConvertSurfaceFormat(pWindowSurface, SDL_PIXELFORMAT_RGB888, 0);
    if (pCopy == nullptr) {
      return false;
    }
    nWidth = pCopy->w;
    nHeight = pCopy->h;
    pixels.resize(static_cast<size_t>(nWidth) * nHeight);
    SDL_LockSurface(pCopy);
    for (int y = 0; y < nHeight; ++y) {
      // Copied row by row because a surface's pitch may be larger than width times 4, while the
      // vector's rows lie without gaps.
      std::memcpy(&pixels[static_cast<size_t>(y) * nWidth], static_cast<const Uint8 *>(pCopy->pixels) + y * pCopy->pitch,
                  static_cast<size_t>(nWidth) * 4);
    }
    SDL_UnlockSurface(pCopy);
    SDL_FreeSurface(pCopy);
    return nWidth > 0 && nHeight > 0;
  }

private:
  bool Handle(const SDL_Event &event, DesktopPort &port)
  {
    switch (event.type) {
    case SDL_QUIT: return false;
    case SDL_WINDOWEVENT:
      // SIZE_CHANGED arrives for every change of size, whether the user or the program made it.
      // The division rounds down: at scale 2, a client width of 1001 gives a screen 500 pixels
      // wide.
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        port.Resize(event.window.data1 / m_nScale, event.window.data2 / m_nScale);
      }
      return true;
    case SDL_MOUSEMOTION: port.MouseMove(event.motion.x / m_nScale, event.motion.y / m_nScale); return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Other buttons, such as the middle one, are dropped but count as handled, since returning
      // false would close the window.
      if (event.button.button != SDL_BUTTON_LEFT && event.button.button != SDL_BUTTON_RIGHT) {
        return true;
      }
      // MouseButton carries no position, so the move goes first to put the pointer on the pixel
      // that was clicked.
      port.MouseMove(event.button.x / m_nScale, event.button.y / m_nScale);
      port.MouseButton(event.button.button == SDL_BUTTON_LEFT ? DesktopButton::Left : DesktopButton::Right,
                       event.type == SDL_MOUSEBUTTONDOWN, event.button.clicks);
      return true;
    }
    default: return true;
    }
  }

  void Present(DesktopPort &port)
  {
    int nWidth = 0, nHeight = 0;
    if (!port.ReadScreen(m_pixels, nWidth, nHeight)) {
      return;
    }
    // Fetched anew for each frame, because SDL invalidates the window's surface when the window is
    // resized.
    SDL_Surface *pWindowSurface = SDL_GetWindowSurface(m_pWindow);
    // This surface only wraps m_pixels without copying it, so the vector must not be resized until
    // the surface is freed. Freeing it leaves the pixels alone.
    SDL_Surface *pScreen = SDL_CreateRGBSurfaceWithFormatFrom(m_pixels.data(), nWidth, nHeight, 32, nWidth * 4,
                                                              SDL_PIXELFORMAT_RGB888);
    if (pWindowSurface == nullptr || pScreen == nullptr) {
      if (pScreen) SDL_FreeSurface(pScreen);
      return;
    }
    // Only a window larger than the scaled screen (while a resize is on its
    // way) shows anything beside it.
    if (pWindowSurface->w > nWidth * m_nScale || pWindowSurface->h > nHeight * m_nScale) {
      SDL_FillRect(pWindowSurface, nullptr, SDL_MapRGB(pWindowSurface->format, 0, 0, 0));
    }
    SDL_SetSurfaceBlendMode(pScreen, SDL_BLENDMODE_NONE);
    if (m_nScale == 1) {
      SDL_BlitSurface(pScreen, nullptr, pWindowSurface, nullptr);
    } else {
      SDL_Rect rcTarget = {0, 0, nWidth * m_nScale, nHeight * m_nScale};
      SDL_BlitScaled(pScreen, nullptr, pWindowSurface, &rcTarget);
    }
    SDL_FreeSurface(pScreen);
    SDL_UpdateWindowSurface(m_pWindow);
    ++m_nFrames;
    // Cursor and title are brought up to date here only, after a frame has been shown.
    UpdateCursor(port);
    const std::string strTitle = port.Title();
    // The last title is kept so that SDL is called only when the text differs.
    if (strTitle != m_strTitle) {
      m_strTitle = strTitle;
      SDL_SetWindowTitle(m_pWindow, m_strTitle.c_str());
    }
  }

  void UpdateCursor(DesktopPort &port)
  {
    DesktopCursor cursor;
    port.CurrentCursor(m_nCursorKey, cursor);
    // The null test matters on the first call: m_nCursorKey starts at 0, the arrow's key, so the
    // keys can match before any cursor has been made.
    if (cursor.nKey == m_nCursorKey && m_pCursor != nullptr) {
      return;
    }
    SDL_Cursor *pCursor = nullptr;
    if (cursor.nKey != 0 && !cursor.argb.empty()) {
      SDL_Surface *pSurface = SDL_CreateRGBSurfaceWithFormatFrom(cursor.argb.data(), cursor.nWidth, cursor.nHeight,
                                                                 32, cursor.nWidth * 4, SDL_PIXELFORMAT_ARGB8888);
      if (pSurface) {
        SDL_Surface *pScaled = pSurface;
        if (m_nScale > 1) {
          pScaled = SDL_CreateRGBSurfaceWithFormat(0, cursor.nWidth * m_nScale, cursor.nHeight * m_nScale, 32,
                                                   SDL_PIXELFORMAT_ARGB8888);
          if (pScaled) {
            // Without blending the alpha values are copied as they are; blending would mix the
            // image with the empty target.
            SDL_SetSurfaceBlendMode(pSurface, SDL_BLENDMODE_NONE);
            SDL_BlitScaled(pSurface, nullptr, pScaled, nullptr);
          }
        }
        // The hot spot grows with the image: at scale 2, a hot spot at 5,3 moves to 10,6. If the
        // scaled surface could not be made, pCursor stays null and a system cursor takes over
        // below.
        if (pScaled) {
          pCursor = SDL_CreateColorCursor(pScaled, cursor.nHotX * m_nScale, cursor.nHotY * m_nScale);
          // At scale 1 both pointers name the same surface, which must be freed only once.
          if (pScaled != pSurface) SDL_FreeSurface(pScaled);
        }
        SDL_FreeSurface(pSurface);
      }
    }
    // Key 0 gets the arrow; a key whose image is empty or could not be turned into a cursor gets
    // the hand.
    if (pCursor == nullptr) {
      pCursor = SDL_CreateSystemCursor(cursor.nKey == 0 ? SDL_SYSTEM_CURSOR_ARROW : SDL_SYSTEM_CURSOR_HAND);
    }
    if (pCursor) {
      // The new cursor is set before the old one is freed, because freeing the active cursor makes
      // SDL fall back to its default.
      SDL_SetCursor(pCursor);
      if (m_pCursor) SDL_FreeCursor(m_pCursor);
      m_pCursor = pCursor;
    }
    m_nCursorKey = cursor.nKey;
  }

  SDL_Window *m_pWindow;
  int m_nScale;
  SDL_Cursor *m_pCursor = nullptr;
  uintptr_t m_nCursorKey = 0;
  std::vector<uint32_t> m_pixels;
  std::string m_strTitle;
  uint64_t m_nFrames = 0;
  bool m_bClosed = false;
};

} // namespace

std::unique_ptr<Desktop> OpenDesktop(int nWidth, int nHeight, int nScale, std::string &strError)
{
  // SDL falls back to drivers that show nothing (dummy, offscreen, a
  // console); only a display server counts, unless the user picked a driver.
  const bool bDriverChosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
  // With SDL_VIDEODRIVER set this test is skipped, and SDL_Init decides whether that driver works.
  if (!bDriverChosen && std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
    strError = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    return nullptr;
  }
  // The window surface straight on the display's image, not on a renderer's
  // texture, unless the user asks otherwise.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    strError = std::string("no display (") + SDL_GetError() + ")";
    return nullptr;
  }
  // The size is given in screen pixels: 800 x 600 at scale 2 asks for a window of 1600 x 1200.
  SDL_Window *pWindow = SDL_CreateWindow("varnel", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, nWidth * nScale,
                                         nHeight * nScale, SDL_WINDOW_RESIZABLE);
  if (pWindow == nullptr) {
    strError = std::string("no display (") + SDL_GetError() + ")";
    // No SdlDesktop exists yet whose destructor would undo SDL_Init, so it is undone here.
    // SDL_GetError is read first, while its text still stands.
    SDL_Quit();
    return nullptr;
  }
  return std::make_unique<SdlDesktop>(pWindow, nScale);
}

} // namespace varnel
