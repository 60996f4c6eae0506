// The desktop window on SDL2. The platform's screen is drawn in software,
// so it goes straight to the window's own surface (on X11 a shared-memory
// image), scaled by whole pixels, with no renderer in between: a renderer
// on a display without a GPU rasterises every frame a second time.
//
// Nothing is presented while nothing changes: each turn takes the
// platform's screen damage, composes only those rectangles, compares them
// with what the window shows and sends the display only the pixels that
// differ. Between turns the loop sleeps in SDL_WaitEventTimeout until the
// next event or until the terminal has something due.
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "desktop/Desktop.h"

namespace varnel {

namespace {

// Pixels the window has not been shown yet: the platform's pixels never
// have a high byte.
constexpr uint32_t kNotShown = 0xFF000000u;

class SdlDesktop : public Desktop {
 public:
  SdlDesktop(SDL_Window *pWindow, int nScale) : m_pWindow(pWindow), m_nScale(nScale) {}

  ~SdlDesktop() override {
    if (m_pShown) SDL_FreeSurface(m_pShown);
    if (m_pCursor) SDL_FreeCursor(m_pCursor);
    SDL_DestroyWindow(m_pWindow);
    SDL_Quit();
  }

  bool PumpOnce(DesktopPort &port, int nMaxWaitMs) override {
    if (m_bClosed) {
      return false;
    }
    int64_t nWait = port.MsUntilDue();
    if (nMaxWaitMs >= 0 && (nWait < 0 || nWait > nMaxWaitMs)) nWait = nMaxWaitMs;
    SDL_Event event;
    bool bHave = nWait < 0 ? SDL_WaitEvent(&event) != 0
                           : SDL_WaitEventTimeout(&event, static_cast<int>(std::min<int64_t>(nWait, 1 << 30))) != 0;
    m_bStill = !bHave;
    while (bHave) {
      if (!Handle(event, port)) {
        m_bClosed = true;
        return false;
      }
      bHave = SDL_PollEvent(&event) != 0;
    }
    port.Idle();
    if (Present(port)) {
      m_bStill = false;
    }
    if (!m_bStill) {
      UpdateCursor(port);
      const std::string strTitle = port.Title();
      if (strTitle != m_strTitle) {
        m_strTitle = strTitle;
        SDL_SetWindowTitle(m_pWindow, m_strTitle.c_str());
      }
    }
    return true;
  }

  bool LastTurnWasStill() const override { return m_bStill; }

  uint64_t FramesPresented() const override { return m_nFrames; }

  bool ReadPresented(std::vector<uint32_t> &pixels, int &nWidth, int &nHeight) override {
    SDL_Surface *pWindowSurface = SDL_GetWindowSurface(m_pWindow);
    if (pWindowSurface == nullptr) {
      return false;
    }
    SDL_Surface *pCopy = SDL_ConvertSurfaceFormat(pWindowSurface, SDL_PIXELFORMAT_RGB888, 0);
    if (pCopy == nullptr) {
      return false;
    }
    nWidth = pCopy->w;
    nHeight = pCopy->h;
    pixels.resize(static_cast<size_t>(nWidth) * nHeight);
    SDL_LockSurface(pCopy);
    for (int y = 0; y < nHeight; ++y) {
      std::memcpy(&pixels[static_cast<size_t>(y) * nWidth],
                  static_cast<const Uint8 *>(pCopy->pixels) + y * pCopy->pitch, static_cast<size_t>(nWidth) * 4);
    }
    SDL_UnlockSurface(pCopy);
    SDL_FreeSurface(pCopy);
    return nWidth > 0 && nHeight > 0;
  }

 private:
  bool Handle(const SDL_Event &event, DesktopPort &port) {
    switch (event.type) {
      case SDL_QUIT: return false;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          port.Resize(event.window.data1 / m_nScale, event.window.data2 / m_nScale);
        } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
          m_bExposed = true;
        }
        return true;
      case SDL_KEYDOWN: {
        const SDL_Keycode key = event.key.keysym.sym;
        if ((event.key.keysym.mod & KMOD_CTRL) != 0 && (key == SDLK_q || key == SDLK_w)) {
          return false;
        }
        if (key == SDLK_ESCAPE) {
          port.Key(DesktopKey::Escape);
        }
        return true;
      }
      case SDL_MOUSEMOTION: port.MouseMove(event.motion.x / m_nScale, event.motion.y / m_nScale); return true;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (event.button.button != SDL_BUTTON_LEFT && event.button.button != SDL_BUTTON_RIGHT) {
          return true;
        }
        port.MouseMove(event.button.x / m_nScale, event.button.y / m_nScale);
        port.MouseButton(event.button.button == SDL_BUTTON_LEFT ? DesktopButton::Left : DesktopButton::Right,
                         event.type == SDL_MOUSEBUTTONDOWN, event.button.clicks);
        return true;
      }
      default: return true;
    }
  }

  // Keeps m_pShown, a copy of what the window shows, at the screen's size.
  // A new window surface (after a resize) or a new screen size shows
  // nothing yet: all of the screen is damage.
  bool PrepareSurfaces(SDL_Surface *pWindowSurface, int nWidth, int nHeight) {
    const bool bNewWindowSurface = pWindowSurface != m_pWindowSurface || pWindowSurface->w != m_nSurfaceWidth ||
                                   pWindowSurface->h != m_nSurfaceHeight;
    if (m_pShown == nullptr || m_pShown->w != nWidth || m_pShown->h != nHeight || bNewWindowSurface) {
      if (m_pShown) SDL_FreeSurface(m_pShown);
      m_pShown = SDL_CreateRGBSurfaceWithFormat(0, nWidth, nHeight, 32, SDL_PIXELFORMAT_RGB888);
      if (m_pShown == nullptr) return false;
      SDL_SetSurfaceBlendMode(m_pShown, SDL_BLENDMODE_NONE);
      SDL_FillRect(m_pShown, nullptr, kNotShown);
      m_damage.assign(1, DesktopRect{0, 0, nWidth, nHeight});
    }
    if (bNewWindowSurface) {
      m_pWindowSurface = pWindowSurface;
      m_nSurfaceWidth = pWindowSurface->w;
      m_nSurfaceHeight = pWindowSurface->h;
      // Only a window larger than the scaled screen (while a resize is on
      // its way) shows anything beside it.
      SDL_FillRect(pWindowSurface, nullptr, SDL_MapRGB(pWindowSurface->format, 0, 0, 0));
      m_bExposed = true;
    }
    return true;
  }

  // Copies into m_pShown the part of rc whose pixels differ from what is
  // shown; false when none does. rcChanged receives the changed part.
  bool TakeChanged(DesktopPort &port, const DesktopRect &rc, SDL_Rect &rcChanged) {
    const int nWidth = rc.right - rc.left, nHeight = rc.bottom - rc.top;
    m_composed.resize(static_cast<size_t>(nWidth) * static_cast<size_t>(nHeight));
    if (!port.ReadScreenRect(rc, m_composed.data(), nWidth)) return false;
    int nTop = nHeight, nBottom = 0, nLeft = nWidth, nRight = 0;
    for (int y = 0; y < nHeight; ++y) {
      const uint32_t *pNew = m_composed.data() + static_cast<size_t>(y) * nWidth;
      const uint32_t *pOld = ShownRow(rc.top + y) + rc.left;
      if (std::memcmp(pNew, pOld, static_cast<size_t>(nWidth) * 4) == 0) continue;
      int x0 = 0, x1 = nWidth;
      while (pNew[x0] == pOld[x0]) ++x0;
      while (pNew[x1 - 1] == pOld[x1 - 1]) --x1;
      nTop = std::min(nTop, y);
      nBottom = y + 1;
      nLeft = std::min(nLeft, x0);
      nRight = std::max(nRight, x1);
    }
    if (nTop >= nBottom) return false;
    for (int y = nTop; y < nBottom; ++y) {
      std::memcpy(ShownRow(rc.top + y) + rc.left + nLeft, m_composed.data() + static_cast<size_t>(y) * nWidth + nLeft,
                  static_cast<size_t>(nRight - nLeft) * 4);
    }
    rcChanged = SDL_Rect{rc.left + nLeft, rc.top + nTop, nRight - nLeft, nBottom - nTop};
    return true;
  }

  uint32_t *ShownRow(int y) {
    Uint8 *pRow = static_cast<Uint8 *>(m_pShown->pixels) + static_cast<size_t>(y) * m_pShown->pitch;
    return reinterpret_cast<uint32_t *>(pRow);
  }

  // Presents what changed; true when a frame of changed pixels went out.
  bool Present(DesktopPort &port) {
    m_damage.clear();
    port.TakeDamage(m_damage);
    if (m_damage.empty() && !m_bExposed && m_pShown != nullptr) {
      return false;
    }
    SDL_Surface *pWindowSurface = SDL_GetWindowSurface(m_pWindow);
    if (pWindowSurface == nullptr) {
      return false;
    }
    int nWidth = 0, nHeight = 0;
    port.ScreenSize(nWidth, nHeight);
    if (nWidth <= 0 || nHeight <= 0) {
      return false;
    }
    if (!PrepareSurfaces(pWindowSurface, nWidth, nHeight)) {
      return false;
    }
    std::vector<SDL_Rect> updates;
    for (const DesktopRect &rc : m_damage) {
      SDL_Rect rcChanged;
      if (!TakeChanged(port, rc, rcChanged)) continue;
      SDL_Rect rcTarget = {rcChanged.x * m_nScale, rcChanged.y * m_nScale, rcChanged.w * m_nScale,
                           rcChanged.h * m_nScale};
      if (m_nScale == 1) {
        SDL_BlitSurface(m_pShown, &rcChanged, pWindowSurface, &rcTarget);
      } else {
        SDL_BlitScaled(m_pShown, &rcChanged, pWindowSurface, &rcTarget);
      }
      updates.push_back(rcTarget);
    }
    const bool bFrame = !updates.empty();
    if (m_bExposed) {
      // The display lost what it showed (or never had it): all of it again,
      // which is not a frame of changed pixels.
      m_bExposed = false;
      SDL_UpdateWindowSurface(m_pWindow);
    } else if (bFrame) {
      SDL_UpdateWindowSurfaceRects(m_pWindow, updates.data(), static_cast<int>(updates.size()));
    }
    if (bFrame) {
      ++m_nFrames;
      port.FramePresented();
    }
    return bFrame;
  }

  void UpdateCursor(DesktopPort &port) {
    DesktopCursor cursor;
    port.CurrentCursor(m_nCursorKey, cursor);
    if (cursor.nKey == m_nCursorKey && m_pCursor != nullptr) {
      return;
    }
    SDL_Cursor *pCursor = nullptr;
    if (cursor.nKey != 0 && !cursor.argb.empty()) {
      SDL_Surface *pSurface = SDL_CreateRGBSurfaceWithFormatFrom(cursor.argb.data(), cursor.nWidth, cursor.nHeight, 32,
                                                                 cursor.nWidth * 4, SDL_PIXELFORMAT_ARGB8888);
      if (pSurface) {
        SDL_Surface *pScaled = pSurface;
        if (m_nScale > 1) {
          pScaled = SDL_CreateRGBSurfaceWithFormat(0, cursor.nWidth * m_nScale, cursor.nHeight * m_nScale, 32,
                                                   SDL_PIXELFORMAT_ARGB8888);
          if (pScaled) {
            SDL_SetSurfaceBlendMode(pSurface, SDL_BLENDMODE_NONE);
            SDL_BlitScaled(pSurface, nullptr, pScaled, nullptr);
          }
        }
        if (pScaled) {
          pCursor = SDL_CreateColorCursor(pScaled, cursor.nHotX * m_nScale, cursor.nHotY * m_nScale);
          if (pScaled != pSurface) SDL_FreeSurface(pScaled);
        }
        SDL_FreeSurface(pSurface);
      }
    }
    if (pCursor == nullptr) {
      pCursor = SDL_CreateSystemCursor(cursor.nKey == 0 ? SDL_SYSTEM_CURSOR_ARROW : SDL_SYSTEM_CURSOR_HAND);
    }
    if (pCursor) {
      SDL_SetCursor(pCursor);
      if (m_pCursor) SDL_FreeCursor(m_pCursor);
      m_pCursor = pCursor;
    }
    m_nCursorKey = cursor.nKey;
  }

  SDL_Window *m_pWindow;
  int m_nScale;
  SDL_Surface *m_pShown = nullptr;          // what the window shows, at screen size
  SDL_Surface *m_pWindowSurface = nullptr;  // compared by address and size only
  int m_nSurfaceWidth = 0;
  int m_nSurfaceHeight = 0;
  bool m_bExposed = false;
  bool m_bStill = false;
  std::vector<DesktopRect> m_damage;
  std::vector<uint32_t> m_composed;
  SDL_Cursor *m_pCursor = nullptr;
  uintptr_t m_nCursorKey = 0;
  std::string m_strTitle;
  uint64_t m_nFrames = 0;
  bool m_bClosed = false;
};

}  // namespace

namespace {

std::string EnvOrEmpty(const char *pszName) {
  const char *psz = std::getenv(pszName);
  return psz ? psz : "";
}

// The window's icon: a small spread matrix, rises red and falls green on
// the dark background of the views. ARGB rows top down.
SDL_Surface *MakeIcon() {
  constexpr int kSize = 32;
  SDL_Surface *pIcon = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
  if (pIcon == nullptr) return nullptr;
  const Uint32 kBack = 0xFF101010u, kGrid = 0xFF333333u, kRise = 0xFFE02020u, kFall = 0xFF20C040u;
  const int kCells[3][3] = {{0, 1, 2}, {2, 0, 1}, {1, 2, 0}};
  for (int y = 0; y < kSize; ++y) {
    Uint32 *pRow = reinterpret_cast<Uint32 *>(static_cast<Uint8 *>(pIcon->pixels) + y * pIcon->pitch);
    for (int x = 0; x < kSize; ++x) {
      const bool bGrid = x % 10 == 1 || y % 10 == 1 || x == kSize - 1 || y == kSize - 1;
      const int nCell = kCells[std::min(y / 10, 2)][std::min(x / 10, 2)];
      pRow[x] = bGrid ? kGrid : nCell == 0 ? kBack : nCell == 1 ? kRise : kFall;
    }
  }
  return pIcon;
}

}  // namespace

// The window magnifies by whole pixels, 1 or 2 (the option's range).
bool DesktopTakesScale(int, std::string &) { return true; }

std::unique_ptr<Desktop> OpenDesktopWindow(int &nWidth, int &nHeight, int nScale, std::string &strError) {
  // SDL falls back to drivers that show nothing (dummy, offscreen, a
  // console); only a display server counts, unless the user picked a driver.
  const std::string strDisplay = EnvOrEmpty("DISPLAY"), strWayland = EnvOrEmpty("WAYLAND_DISPLAY");
  if (EnvOrEmpty("SDL_VIDEODRIVER").empty()) {
    if (strDisplay.empty() && strWayland.empty()) {
      strError = "no display (DISPLAY and WAYLAND_DISPLAY are unset or empty)";
      return nullptr;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, strWayland.empty() ? "x11" : strDisplay.empty() ? "wayland" : "wayland,x11");
  }
  // The window surface straight on the display's image, not on a renderer's
  // texture, unless the user asks otherwise.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    strError = "cannot open display " + (strWayland.empty() ? strDisplay : strWayland) +
               (strWayland.empty() || strDisplay.empty() ? "" : " nor " + strDisplay);
    SDL_Quit();
    return nullptr;
  }
  // Fits the window to the display's usable area, whole screen pixels.
  SDL_Rect rcUsable = {0, 0, nWidth * nScale, nHeight * nScale};
  if (SDL_GetDisplayUsableBounds(0, &rcUsable) == 0 && rcUsable.w > 0 && rcUsable.h > 0) {
    nWidth = std::max(1, std::min(nWidth, rcUsable.w / nScale));
    nHeight = std::max(1, std::min(nHeight, rcUsable.h / nScale));
  }
  const int x = rcUsable.x + std::max(0, (rcUsable.w - nWidth * nScale) / 2);
  const int y = rcUsable.y + std::max(0, (rcUsable.h - nHeight * nScale) / 2);
  SDL_Window *pWindow = SDL_CreateWindow("varnel", x, y, nWidth * nScale, nHeight * nScale, SDL_WINDOW_RESIZABLE);
  if (pWindow == nullptr) {
    strError = std::string("cannot open a window on the display (") + SDL_GetError() + ")";
    SDL_Quit();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(pWindow, std::min(nWidth, kMinDesktopWidth) * nScale,
                           std::min(nHeight, kMinDesktopHeight) * nScale);
  if (SDL_Surface *pIcon = MakeIcon()) {
    SDL_SetWindowIcon(pWindow, pIcon);
    SDL_FreeSurface(pIcon);
  }
  return std::make_unique<SdlDesktop>(pWindow, nScale);
}

}  // namespace varnel
