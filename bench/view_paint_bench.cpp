// The arbitrage view's paint against the physical limit of the same client
// area (every pixel written once and copied once), a quote refresh with its
// repaint, and a quote broadcast to 64 views. Five contracts and a full order
// list throughout.
#include <benchmark/benchmark.h>

#include <afxwin.h>

#include <string>
#include <vector>

#include "BenchMarket.h"
#include "PaintLimit.h"
#include "module/ZR_Arbitrage.h"
#include "view/ArbMatrixWnd.h"

namespace {

const COLORREF kBack = RGB(0, 0, 0);

// Five contracts at 3500 and up, 60 orders in every state.
class ViewMarket : public BenchMarket {
 public:
  ViewMarket() {
    UseBenchScheme({kBack, RGB(192, 192, 192), RGB(255, 0, 0), RGB(0, 255, 0), RGB(255, 255, 255), RGB(0, 0, 128)});
    SetContracts({"IF2501", "IF2502", "IF2503", "IF2506", "IF2509"});
    Move(0);
    std::vector<BenchOrder> orders;
    for (int i = 0; i < 60; ++i)
      orders.push_back({1000 + i, (BYTE)(1 + i % 6), "IF2501", "IF2502", i * 0.5 - 7, 3.25 - i, i * 1.5});
    SetOrders(orders);
  }
  // Prices for refresh nTick: each contract moves on every one.
  void Move(int nTick) {
    std::vector<float> prices;
    for (int k = 0; k < 5; ++k) prices.push_back(3500.0f + (float)((k * 7 + nTick) % 23));
    SetPrices(prices, 3500.0f);
  }
};

HWND MakeSlot(int nWidth, int nHeight) {
  static bool bRegistered = false;
  if (!bRegistered) {
    WNDCLASS wc = {};
    wc.lpfnWndProc = ::DefWindowProc;
    wc.hInstance = AfxGetInstanceHandle();
    wc.lpszClassName = "ViewBenchSlot";
    ::RegisterClass(&wc);
    bRegistered = true;
  }
  return ::CreateWindowEx(0, "ViewBenchSlot", "", WS_POPUP | WS_VISIBLE, 0, 0, nWidth, nHeight, NULL, NULL,
                          AfxGetInstanceHandle(), NULL);
}

void PumpViewBench() {
  MSG msg;
  while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) ::DispatchMessage(&msg);
}

void BM_ViewPaint(benchmark::State &state) {
  ViewMarket market;
  const int nWidth = (int)state.range(0), nHeight = (int)state.range(1);
  HWND hSlot = MakeSlot(nWidth, nHeight);
  CArbMatrixWnd *pView = new CArbMatrixWnd;
  pView->Create(NULL, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, nWidth, nHeight), CWnd::FromHandle(hSlot), 0);
  pView->LoadMatrix(TRUE);
  pView->LoadOrders();
  PumpViewBench();
  for (auto _ : state) {
    pView->Invalidate(FALSE);
    pView->UpdateWindow();
  }
  delete pView;
  ::DestroyWindow(hSlot);
}
// 1280 x 154: a slot of five on the default screen, where figures are
// rounded to fit their cells.
BENCHMARK(BM_ViewPaint)->Args({1200, 400})->Args({1920, 1080})->Args({1280, 154});

// The physical limit of the same client area.
void BM_ViewPaintLimit(benchmark::State &state) {
  PaintLimit limit((int)state.range(0), (int)state.range(1));
  for (auto _ : state) {
    limit.FillAndCopy(kBack);
    benchmark::DoNotOptimize(limit.Window());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ViewPaintLimit)->Args({1200, 400})->Args({1920, 1080});

// Message 3033 with fresh quotes, then the repaint it asks for.
void BM_ViewQuoteRefresh(benchmark::State &state) {
  ViewMarket market;
  int nTick = 0;
  HWND hSlot = MakeSlot(1200, 400);
  CArbMatrixWnd *pView = new CArbMatrixWnd;
  pView->Create(NULL, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1200, 400), CWnd::FromHandle(hSlot), 0);
  pView->LoadMatrix(TRUE);
  pView->LoadOrders();
  PumpViewBench();
  for (auto _ : state) {
    market.Move(++nTick);
    ::SendMessage(pView->m_hWnd, 3033, 0, 0);
    pView->UpdateWindow();
  }
  delete pView;
  ::DestroyWindow(hSlot);
}
BENCHMARK(BM_ViewQuoteRefresh);

// A quote broadcast (slot 0) to 64 views of 300 x 200, without their
// repaints.
void BM_ViewBroadcast64(benchmark::State &state) {
  ViewMarket market;
  int nTick = 0;
  std::vector<HWND> slots;
  for (UINT nSlot = 1; nSlot <= 64; ++nSlot) {
    slots.push_back(MakeSlot(300, 200));
    ZR_ShowModule(slots.back(), 0, 1000 + nSlot);
  }
  PumpViewBench();
  for (auto _ : state) {
    market.Move(++nTick);
    ZR_ProcMsg(3033, 0, 0, 0);
  }
  for (UINT nSlot = 1; nSlot <= 64; ++nSlot) ZR_ExitModule(1000 + nSlot);
  for (HWND hSlot : slots) ::DestroyWindow(hSlot);
  PumpViewBench();
}
BENCHMARK(BM_ViewBroadcast64);

// A quote broadcast (slot 0) to 1, 8 and 64 views of 300 x 200 through the
// real exports, then the message loop's WM_PAINTs of every view it
// invalidated. Linear scaling shows as a constant time per view.
void BM_ViewBroadcastRepaint(benchmark::State &state) {
  ViewMarket market;
  int nTick = 0;
  const UINT nViews = (UINT)state.range(0);
  std::vector<HWND> slots;
  for (UINT nSlot = 1; nSlot <= nViews; ++nSlot) {
    slots.push_back(MakeSlot(300, 200));
    ZR_ShowModule(slots.back(), 0, 2000 + nSlot);
  }
  PumpViewBench();
  for (auto _ : state) {
    market.Move(++nTick);
    ZR_ProcMsg(3033, 0, 0, 0);
    PumpViewBench();
  }
  for (UINT nSlot = 1; nSlot <= nViews; ++nSlot) ZR_ExitModule(2000 + nSlot);
  for (HWND hSlot : slots) ::DestroyWindow(hSlot);
  PumpViewBench();
  state.SetItemsProcessed(state.iterations() * nViews);
  state.counters["us_per_view"] = benchmark::Counter((double)state.iterations() * nViews,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ViewBroadcastRepaint)->Arg(1)->Arg(8)->Arg(64);

}  // namespace
