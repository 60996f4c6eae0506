// The arbitrage view's own WM_PAINT, against the physical limit of its client
// area (every pixel written once and copied once) and against cairo
// drawing the same frame. The frame is recorded from the view's paint: every
// fill, line, text and icon it draws, replayed by cairo into an image surface
// and copied to a second one.
#include <afxwin.h>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "../BenchMarket.h"
#include "../PaintLimit.h"
#include "CairoReplay.h"
#include "GdiRecorder.h"
#include "GdiReplay.h"
#include "view/ArbMatrixWnd.h"

namespace {

const COLORREF kBack = RGB(16, 16, 32), kText = RGB(200, 200, 200), kUp = RGB(250, 60, 60);
const COLORREF kDown = RGB(60, 250, 60), kFlat = RGB(220, 220, 90), kSelect = RGB(20, 40, 140);
const char kCjkFamily[] = "WenQuanYi Zen Hei Sharp:lang=zh-cn";

void Pump() {
  MSG msg;
  while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&msg);
    ::DispatchMessage(&msg);
  }
}

// A view in a top-level window of its own, with five contracts whose prices
// moved since the last load (so arrows show), a selected spread and more
// orders than the list shows.
class ViewUnderTest {
 public:
  ViewUnderTest(int w, int h) {
    static bool registered = false;
    if (!registered) {
      WNDCLASS wc = {};
      wc.lpfnWndProc = ::DefWindowProc;
      wc.hInstance = AfxGetInstanceHandle();
      wc.lpszClassName = "ViewBenchParent";
      ::RegisterClass(&wc);
      registered = true;
    }
    UseBenchScheme({kBack, kText, kUp, kDown, kFlat, kSelect});
    m_parent = ::CreateWindowEx(0, "ViewBenchParent", "", WS_POPUP | WS_VISIBLE, 0, 0, w, h, NULL, NULL,
                                AfxGetInstanceHandle(), NULL);
    m_view.Create(NULL, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, w, h), CWnd::FromHandle(m_parent), 0);
    Pump();
    m_plugin = ::LoadLibraryA(ZR_BENCH_PLUGIN);
    if (m_plugin) {
      m_view.m_hIconUp = ::LoadIcon(m_plugin, MAKEINTRESOURCE(16002));
      m_view.m_hIconDown = ::LoadIcon(m_plugin, MAKEINTRESOURCE(16003));
      m_view.m_hInstance = m_plugin;
    }
    Load({3500, 3512, 3488, 3531, 3466});
    Refresh({3504, 3509, 3490, 3526, 3471});
    std::vector<BenchOrder> orders;
    for (int k = 60; k >= 1; --k)
      orders.push_back({k, static_cast<BYTE>(1 + k % 6), "rb260" + std::to_string(k % 9),
                        "rb261" + std::to_string(k % 7), 12.5 * k - 300, 11.0 * k - 280, 37.25 - k});
    m_market.SetOrders(orders);
    m_view.LoadOrders();
    m_view.m_nSelCell = 8;
    Paint();
  }
  ~ViewUnderTest() {
    m_view.DestroyWindow();
    ::DestroyWindow(m_parent);
    Pump();
    if (m_plugin) ::FreeLibrary(m_plugin);
  }

  void Paint() {
    m_view.Invalidate(FALSE);
    m_view.UpdateWindow();
  }

 private:
  void Load(const std::vector<float> &prices) {
    std::vector<std::string> codes;
    for (size_t k = 0; k < prices.size(); ++k) codes.push_back("rb260" + std::to_string(k + 1));
    m_market.SetContracts(codes);
    m_market.SetPrices(prices, 0.0f);
    m_view.LoadMatrix(TRUE);
    m_view.LayoutMatrix();
  }
  // New prices for the same contracts: the moves since the full load show as arrows.
  void Refresh(const std::vector<float> &prices) {
    m_market.SetPrices(prices, 0.0f);
    m_view.LoadMatrix(FALSE);
  }

  BenchMarket m_market;
  HWND m_parent = NULL;
  CArbMatrixWnd m_view;
  HMODULE m_plugin = NULL;
};

struct Bench {
  std::unique_ptr<ViewUnderTest> view;
  frame::Frame recorded;
  std::unique_ptr<frame::GdiReplay> gdi;
  std::unique_ptr<frame::CairoReplay> cairo;
};

Bench &At(int w, int h) {
  // Kept to the end of the process: the windows must not outlive the platform's own statics.
  static auto *all = new std::map<std::pair<int, int>, Bench>;
  Bench &b = (*all)[{w, h}];
  if (!b.view) {
    b.view = std::make_unique<ViewUnderTest>(w, h);
    b.recorded.width = w;
    b.recorded.height = h;
    frame::RecordInto(&b.recorded);
    b.view->Paint();
    frame::RecordInto(nullptr);
    b.gdi = std::make_unique<frame::GdiReplay>(w, h, ZR_BENCH_ICON);
    b.cairo = std::make_unique<frame::CairoReplay>(w, h, frame::FontFileOf(kCjkFamily), b.recorded.fontPixels);
  }
  return b;
}

void Counters(benchmark::State &state, const frame::Frame &f) {
  state.counters["ops"] = static_cast<double>(f.ops.size());
  int icons = 0;
  for (const frame::Op &op : f.ops) icons += op.kind == frame::Op::Icon;
  state.counters["icons"] = icons;
}

void BM_ViewPaint_Limit(benchmark::State &state) {
  PaintLimit limit(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    limit.FillAndCopy(kBack);
    benchmark::DoNotOptimize(limit.Window());
    benchmark::ClobberMemory();
  }
}

void BM_ViewPaint_Gdi(benchmark::State &state) {
  Bench &b = At(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) b.view->Paint();
  Counters(state, b.recorded);
}

void BM_ViewPaint_Replay_Gdi(benchmark::State &state) {
  Bench &b = At(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) b.gdi->Draw(b.recorded);
  Counters(state, b.recorded);
}

void BM_ViewPaint_Replay_Cairo(benchmark::State &state) {
  Bench &b = At(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  if (!b.cairo->Ok()) {
    state.SkipWithError("no CJK font for cairo");
    return;
  }
  for (auto _ : state) b.cairo->Draw(b.recorded);
  Counters(state, b.recorded);
}

BENCHMARK(BM_ViewPaint_Limit)->Args({1200, 400})->Args({1920, 1080});
BENCHMARK(BM_ViewPaint_Gdi)->Args({1200, 400})->Args({1920, 1080});
BENCHMARK(BM_ViewPaint_Replay_Gdi)->Args({1200, 400})->Args({1920, 1080});
BENCHMARK(BM_ViewPaint_Replay_Cairo)->Args({1200, 400})->Args({1920, 1080});

}  // namespace
