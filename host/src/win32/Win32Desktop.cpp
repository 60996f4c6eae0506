// The desktop on Windows: a real top-level window whose client area is the
// terminal's screen. The terminal's frame (status line and slots) becomes
// its child at the client origin, so Windows itself delivers the mouse and
// the keyboard to the views, shows the plug-in's popup menus and sets its
// cursors; the host only waits for messages or the next due tick, and
// turns a resize of the window into a resize of the terminal.
#include "desktop/Desktop.h"

#include <windows.h>

#include <algorithm>

#include "PixelBitmap.h"
#include "util/CallMarker.h"

namespace varnel {

namespace {

const char kDesktopClass[] = "VarnelDesktop";
const char kFrameClass[] = "VarnelFrame";  // the terminal's frame
const DWORD kDesktopStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

class Win32Desktop;
Win32Desktop *g_pDesktop = nullptr;
HHOOK g_hMessageHook = NULL;
uint64_t g_nPaints = 0;  // WM_PAINTs taken from the queue, whoever pumps it

// Counts the paints of every message loop of the thread (the terminal's
// own pump included): a turn that painted presented a frame.
LRESULT CALLBACK CountPaints(int nCode, WPARAM wParam, LPARAM lParam) {
  if (nCode == HC_ACTION && wParam == PM_REMOVE && reinterpret_cast<const MSG *>(lParam)->message == WM_PAINT) {
    ++g_nPaints;
  }
  return CallNextHookEx(g_hMessageHook, nCode, wParam, lParam);
}

class Win32Desktop : public Desktop {
 public:
  Win32Desktop(HWND hWnd, int nWidth, int nHeight) : m_hWnd(hWnd), m_nWidth(nWidth), m_nHeight(nHeight) {
    g_pDesktop = this;
    g_hMessageHook = SetWindowsHookExA(WH_GETMESSAGE, &CountPaints, NULL, GetCurrentThreadId());
  }
  ~Win32Desktop() override {
    if (g_hMessageHook != NULL) UnhookWindowsHookEx(g_hMessageHook);
    g_hMessageHook = NULL;
    if (IsWindow(m_hWnd)) DestroyWindow(m_hWnd);
    g_pDesktop = nullptr;
  }

  bool PumpOnce(DesktopPort &port, int nMaxWaitMs) override {
    if (m_pPort == nullptr) Adopt(port);
    int64_t nWait = port.MsUntilDue();
    if (nMaxWaitMs >= 0) nWait = nWait < 0 ? nMaxWaitMs : std::min<int64_t>(nWait, nMaxWaitMs);
    const DWORD dwWait = nWait < 0 ? INFINITE : static_cast<DWORD>(std::min<int64_t>(nWait, 0x7FFFFFFF));
    MsgWaitForMultipleObjects(0, nullptr, FALSE, dwWait, QS_ALLINPUT);
    const uint64_t nPaintsBefore = g_nPaints;
    bool bEvent = false;
    MSG msg;
    while (!m_bClosed && PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
      bEvent = true;
      if (msg.message == WM_QUIT) {
        m_bClosed = true;
      } else if (!TakeKey(msg, port)) {
        TranslateMessage(&msg);
        DispatchMarked(msg);
      }
    }
    port.Idle();
    const bool bPainted = g_nPaints != nPaintsBefore;
    if (bPainted) {
      ++m_nFrames;
      port.FramePresented();
      SetTitle(port.Title());
    }
    m_bStill = !bEvent && !bPainted;
    return !m_bClosed;
  }

  uint64_t FramesPresented() const override { return m_nFrames; }
  bool LastTurnWasStill() const override { return m_bStill; }

  // The client area as the window shows it now.
  bool ReadPresented(std::vector<uint32_t> &pixels, int &nWidth, int &nHeight) override {
    RECT rc;
    if (!IsWindow(m_hWnd) || !GetClientRect(m_hWnd, &rc) || rc.right < 1 || rc.bottom < 1) return false;
    nWidth = rc.right;
    nHeight = rc.bottom;
    PixelBitmap picture(nWidth, nHeight);
    if (!picture.IsValid()) return false;
    HDC hdcWindow = GetDC(m_hWnd);
    const BOOL bCopied = BitBlt(picture.Dc(), 0, 0, nWidth, nHeight, hdcWindow, 0, 0, SRCCOPY);
    ReleaseDC(m_hWnd, hdcWindow);
    pixels.resize(static_cast<size_t>(nWidth) * nHeight);
    picture.CopyTo(pixels.data(), nWidth);
    return bCopied != FALSE;
  }

  static LRESULT CALLBACK WindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Win32Desktop *pThis = g_pDesktop;
    switch (message) {
      case WM_CLOSE:
        if (pThis != nullptr) pThis->m_bClosed = true;
        return 0;
      case WM_SIZE:
        if (pThis != nullptr && pThis->m_pPort != nullptr && wParam != SIZE_MINIMIZED && LOWORD(lParam) > 0 &&
            HIWORD(lParam) > 0) {
          pThis->m_pPort->Resize(LOWORD(lParam), HIWORD(lParam));
        }
        return 0;
      case WM_GETMINMAXINFO:
        if (pThis != nullptr) {
          RECT rc = {0, 0, std::min(pThis->m_nWidth, kMinDesktopWidth), std::min(pThis->m_nHeight, kMinDesktopHeight)};
          AdjustWindowRect(&rc, kDesktopStyle, FALSE);
          MINMAXINFO *pInfo = reinterpret_cast<MINMAXINFO *>(lParam);
          pInfo->ptMinTrackSize.x = rc.right - rc.left;
          pInfo->ptMinTrackSize.y = rc.bottom - rc.top;
        }
        return 0;
      case WM_ERASEBKGND: return 1;  // the terminal's frame covers the client area
      default: return DefWindowProcA(hWnd, message, wParam, lParam);
    }
  }

 private:
  // The terminal's frame, made after the window opened, becomes its child.
  void Adopt(DesktopPort &port) {
    m_pPort = &port;
    HWND hWndFrame = NULL;
    while ((hWndFrame = FindWindowExA(NULL, hWndFrame, kFrameClass, NULL)) != NULL) {
      DWORD dwProcess = 0;
      GetWindowThreadProcessId(hWndFrame, &dwProcess);
      if (dwProcess == GetCurrentProcessId()) break;
    }
    if (hWndFrame != NULL) {
      SetWindowLongA(hWndFrame, GWL_STYLE, (GetWindowLongA(hWndFrame, GWL_STYLE) & ~WS_POPUP) | WS_CHILD);
      SetParent(hWndFrame, m_hWnd);
      SetWindowPos(hWndFrame, NULL, 0, 0, m_nWidth, m_nHeight, SWP_NOZORDER | SWP_FRAMECHANGED);
    }
    ShowWindow(m_hWnd, SW_SHOW);
    SetTitle(port.Title());
    UpdateWindow(m_hWnd);
  }

  // Escape closes the popup menu and the panels; Ctrl+Q and Ctrl+W quit.
  bool TakeKey(const MSG &msg, DesktopPort &port) {
    if (msg.message != WM_KEYDOWN) return false;
    if (msg.wParam == VK_ESCAPE) {
      port.Key(DesktopKey::Escape);
      return true;
    }
    if ((msg.wParam == 'Q' || msg.wParam == 'W') && (GetKeyState(VK_CONTROL) & 0x8000) != 0) {
      m_bClosed = true;
      return true;
    }
    return false;
  }

  void SetTitle(const std::string &strTitle) {
    if (strTitle != m_strTitle) SetWindowTextA(m_hWnd, strTitle.c_str());
    m_strTitle = strTitle;
  }

  HWND m_hWnd;
  int m_nWidth;
  int m_nHeight;
  DesktopPort *m_pPort = nullptr;
  bool m_bClosed = false;
  bool m_bStill = false;
  uint64_t m_nFrames = 0;
  std::string m_strTitle;
};

}  // namespace

// The views are real windows shown at their own size; the system's display
// scaling magnifies them.
bool DesktopTakesScale(int nScale, std::string &strWhy) {
  if (nScale == 1) return true;
  strWhy = "the windows are shown at their own size, the system's display scaling applies";
  return false;
}

// Windows always has a display.
std::unique_ptr<Desktop> OpenDesktopWindow(int &nWidth, int &nHeight, int, std::string &strError) {
  if (g_pDesktop != nullptr) {
    strError = "a desktop window is open already";
    return nullptr;
  }
  WNDCLASSA wc = {};
  wc.lpfnWndProc = &Win32Desktop::WindowProc;
  wc.hInstance = GetModuleHandleA(NULL);
  wc.hCursor = LoadCursorA(NULL, IDC_ARROW);
  wc.hIcon = LoadIconA(NULL, IDI_APPLICATION);
  wc.lpszClassName = kDesktopClass;
  if (!GetClassInfoA(wc.hInstance, kDesktopClass, &wc) && !RegisterClassA(&wc)) {
    strError = "cannot register the desktop window's class";
    return nullptr;
  }
  // Within the usable area of the display: a size that does not fit is cut.
  RECT rcWork = {0, 0, 1024, 768};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcWork, 0);
  RECT rcFrame = {0, 0, 0, 0};
  AdjustWindowRect(&rcFrame, kDesktopStyle, FALSE);
  nWidth = std::max(1L, std::min<LONG>(nWidth, (rcWork.right - rcWork.left) - (rcFrame.right - rcFrame.left)));
  nHeight = std::max(1L, std::min<LONG>(nHeight, (rcWork.bottom - rcWork.top) - (rcFrame.bottom - rcFrame.top)));
  RECT rc = {0, 0, nWidth, nHeight};
  AdjustWindowRect(&rc, kDesktopStyle, FALSE);
  HWND hWnd = CreateWindowExA(0, kDesktopClass, "varnel", kDesktopStyle, rcWork.left, rcWork.top, rc.right - rc.left,
                              rc.bottom - rc.top, NULL, NULL, wc.hInstance, nullptr);
  if (hWnd == NULL) {
    strError = "cannot create the desktop window";
    return nullptr;
  }
  return std::make_unique<Win32Desktop>(hWnd, nWidth, nHeight);
}

}  // namespace varnel
