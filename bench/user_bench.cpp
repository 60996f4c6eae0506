// Benchmarks of the window manager and the MFC window layer: dispatch
// through a message map, a full message-loop round with painting, and the
// composition of a full screen.
#include <afxwin.h>
#include <plathost.h>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

class CBenchWnd : public CWnd {
 public:
  int moves = 0;

 protected:
  afx_msg void OnMouseMove(UINT, CPoint point) { moves += point.x; }
  afx_msg void OnPaint() {
    PAINTSTRUCT ps;
    ::BeginPaint(m_hWnd, &ps);
    ::EndPaint(m_hWnd, &ps);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBenchWnd, CWnd)
ON_WM_PAINT()
ON_WM_TIMER()
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

HWND MakeHost(int w, int h) {
  static bool registered = false;
  if (!registered) {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "BenchHost";
    RegisterClassA(&wc);
    registered = true;
  }
  return CreateWindowExA(0, "BenchHost", "", WS_POPUP | WS_VISIBLE, 0, 0, w, h, NULL, NULL, NULL, NULL);
}

void Drain() {
  MSG m;
  while (PeekMessageA(&m, NULL, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
}

// A mouse move sent to a view: the map is searched past four entries.
void BM_SendThroughMessageMap(benchmark::State &state) {
  HWND host = MakeHost(800, 600);
  CBenchWnd wnd;
  wnd.CreateEx(0, NULL, "", WS_CHILD | WS_VISIBLE, 0, 0, 800, 600, host, NULL);
  for (auto _ : state) ::SendMessageA(wnd.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(3, 4));
  benchmark::DoNotOptimize(wnd.moves);
  ::DestroyWindow(host);
}
BENCHMARK(BM_SendThroughMessageMap);

// Sixteen child windows invalidated and painted through the message loop.
void BM_InvalidateAndPaintSixteenChildren(benchmark::State &state) {
  HWND host = MakeHost(800, 800);
  std::vector<CBenchWnd> views(16);
  for (int i = 0; i < 16; ++i)
    views[i].CreateEx(0, NULL, "", WS_CHILD | WS_VISIBLE, (i % 4) * 200, (i / 4) * 200, 200, 200, host, NULL);
  Drain();
  for (auto _ : state) {
    for (CBenchWnd &v : views) v.Invalidate(TRUE);
    Drain();
  }
  ::DestroyWindow(host);
}
BENCHMARK(BM_InvalidateAndPaintSixteenChildren);

// The screen at 1920 x 1080 composed from a full-screen window with four
// slot children.
void BM_ComposeFullScreen(benchmark::State &state) {
  HWND host = MakeHost(1920, 1080);
  std::vector<CBenchWnd> slots(4);
  for (int i = 0; i < 4; ++i)
    slots[i].CreateEx(0, NULL, "", WS_CHILD | WS_VISIBLE, (i % 2) * 960, (i / 2) * 540, 960, 540, host, NULL);
  Drain();
  std::vector<uint32_t> pixels(1920u * 1080u);
  int w = 0, h = 0;
  for (auto _ : state) PlatReadScreenPixels(pixels.data(), 1920, &w, &h);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 1920 * 1080 * 4);
  ::DestroyWindow(host);
}
BENCHMARK(BM_ComposeFullScreen);

}  // namespace
