// Sending, posting and the message loop of the one user-interface thread.
//
// Retrieval order, as Windows gives it: posted messages, then input, then
// WM_QUIT once PostQuitMessage has been called, then WM_PAINT for a window
// with a non-empty update region, then WM_TIMER for a due timer.
#include <time.h>

#include <algorithm>
#include <deque>

#include "user/internals.h"
#include "user/window_record.h"

using namespace plat;

namespace {

// Windows refuses to post past this many messages waiting in one queue.
constexpr size_t kPostedLimit = 10000;

std::deque<MSG> &Posted() {
  static std::deque<MSG> posted;
  return posted;
}

bool g_quitPending = false;
int g_quitCode = 0;
int g_depth = 0;
MSG g_lastMsg = {};

struct DepthGuard {
  DepthGuard() { ++g_depth; }
  ~DepthGuard() { --g_depth; }
};

bool IsSelfOrDescendant(HWND hwnd, HWND ancestor) { return hwnd == ancestor || IsChild(ancestor, hwnd); }

void Stamp(MSG *msg) {
  msg->time = static_cast<DWORD>(ClockNow());
  msg->pt = CursorPosition();
}

bool Retrieve(MSG *msg, HWND hWnd, UINT min, UINT max, bool remove) {
  auto &posted = Posted();
  for (auto it = posted.begin(); it != posted.end(); ++it) {
    if (FilterMatches(it->hwnd, it->message, hWnd, min, max)) {
      *msg = *it;
      if (remove) posted.erase(it);
      return true;
    }
  }
  if (NextInputMessage(msg, hWnd, min, max, remove)) return true;
  if (g_quitPending && FilterMatches(nullptr, WM_QUIT, nullptr, min, max)) {
    *msg = MSG{};
    msg->message = WM_QUIT;
    msg->wParam = static_cast<WPARAM>(g_quitCode);
    Stamp(msg);
    if (remove) g_quitPending = false;
    return true;
  }
  if (NextPaintMessage(msg, hWnd, min, max)) {
    Stamp(msg);
    return true;
  }
  if (NextTimerMessage(msg, hWnd, min, max, remove)) {
    Stamp(msg);
    return true;
  }
  return false;
}

}  // namespace

namespace plat {

int DispatchDepth() { return g_depth; }

void PurgePostedMessages(HWND hwnd) {
  auto &posted = Posted();
  posted.erase(std::remove_if(posted.begin(), posted.end(), [hwnd](const MSG &m) { return m.hwnd == hwnd; }),
               posted.end());
}

// hWnd NULL takes every message, (HWND)-1 only those posted with no window,
// any other window its own messages and those of its descendants. A range
// of 0, 0 takes every message number.
bool FilterMatches(HWND msgHwnd, UINT message, HWND filter, UINT min, UINT max) {
  if (min != 0 || max != 0) {
    if (min <= max ? (message < min || message > max) : (message < min && message > max)) return false;
  }
  if (filter == nullptr) return true;
  if (filter == reinterpret_cast<HWND>(-1)) return msgHwnd == nullptr;
  return msgHwnd != nullptr && IsSelfOrDescendant(msgHwnd, filter);
}

LRESULT SendTo(const WndPtr &w, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (!w || w->destroyed || w->proc == nullptr) return 0;
  WndPtr keep = w;
  DepthGuard depth;
  return w->proc(w->hwnd, msg, wParam, lParam);
}

bool SendIfAlive(const WndPtr &w, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT *result) {
  const bool alive = w && !w->destroying;
  const LRESULT answer = alive ? SendTo(w, msg, wParam, lParam) : 0;
  if (result != nullptr) *result = answer;
  return alive && !w->destroying;
}

}  // namespace plat

LRESULT WINAPI SendMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  if (hWnd == HWND_BROADCAST) {
    for (const WndPtr &w : std::vector<WndPtr>(TopLevelWindows())) SendTo(w, Msg, wParam, lParam);
    return 1;
  }
  return SendTo(FindWnd(hWnd), Msg, wParam, lParam);
}

LRESULT WINAPI CallWindowProcA(WNDPROC lpPrevWndFunc, HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  if (lpPrevWndFunc == nullptr) return 0;
  WndPtr keep = FindWnd(hWnd);
  DepthGuard depth;
  return lpPrevWndFunc(hWnd, Msg, wParam, lParam);
}

BOOL WINAPI PostMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  if (hWnd == HWND_BROADCAST) {
    for (const WndPtr &w : TopLevelWindows()) PostMessageA(w->hwnd, Msg, wParam, lParam);
    return TRUE;
  }
  if (hWnd != nullptr && FindWndRaw(hWnd) == nullptr) return FALSE;
  if (Posted().size() >= kPostedLimit) return FALSE;
  MSG m = {hWnd, Msg, wParam, lParam, 0, {0, 0}};
  Stamp(&m);
  Posted().push_back(m);
  return TRUE;
}

VOID WINAPI PostQuitMessage(int nExitCode) {
  g_quitPending = true;
  g_quitCode = nExitCode;
}

BOOL WINAPI PeekMessageA(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg) {
  if (lpMsg == nullptr) return FALSE;
  if (hWnd != nullptr && hWnd != reinterpret_cast<HWND>(-1) && FindWndRaw(hWnd) == nullptr) return FALSE;
  ClockNow();
  if (Retrieve(lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, (wRemoveMsg & PM_REMOVE) != 0)) {
    g_lastMsg = *lpMsg;
    return TRUE;
  }
  return FALSE;
}

// With nothing to retrieve, GetMessageA waits for the next timer when the
// clock follows real time. On the hand-driven clock nothing can arrive while
// the only thread waits, so it fails with -1 instead of hanging.
BOOL WINAPI GetMessageA(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax) {
  if (lpMsg == nullptr) return -1;
  if (hWnd != nullptr && hWnd != reinterpret_cast<HWND>(-1) && FindWndRaw(hWnd) == nullptr) return -1;
  for (;;) {
    ClockNow();
    if (Retrieve(lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, true)) {
      g_lastMsg = *lpMsg;
      return lpMsg->message != WM_QUIT;
    }
    ULONGLONG delay = 0;
    if (!ClockIsRealTime() || !NextTimerDelay(&delay)) return -1;
    delay = std::min<ULONGLONG>(std::max<ULONGLONG>(delay, 1), 1000);
    timespec ts = {static_cast<time_t>(delay / 1000), static_cast<long>((delay % 1000) * 1000000)};
    nanosleep(&ts, nullptr);
  }
}

BOOL WINAPI TranslateMessage(const MSG *lpMsg) { return FALSE; }

// A WM_TIMER whose lParam is the procedure of a live timer goes to that
// procedure; any other lParam is not called.
LRESULT WINAPI DispatchMessageA(const MSG *lpMsg) {
  if (lpMsg == nullptr) return 0;
  if (lpMsg->message == WM_TIMER && lpMsg->lParam != 0) {
    if (!IsLiveTimerProc(lpMsg->hwnd, lpMsg->wParam, lpMsg->lParam)) return 0;
    WndPtr keep = FindWnd(lpMsg->hwnd);
    DepthGuard depth;
    reinterpret_cast<TIMERPROC>(lpMsg->lParam)(lpMsg->hwnd, WM_TIMER, lpMsg->wParam, static_cast<DWORD>(ClockNow()));
    return 0;
  }
  return SendTo(FindWnd(lpMsg->hwnd), lpMsg->message, lpMsg->wParam, lpMsg->lParam);
}

LONG WINAPI GetMessageTime(void) { return static_cast<LONG>(g_lastMsg.time); }

DWORD WINAPI GetMessagePos(void) { return static_cast<DWORD>(MAKELONG(g_lastMsg.pt.x, g_lastMsg.pt.y)); }

BOOL WINAPI InSendMessage(void) { return FALSE; }
