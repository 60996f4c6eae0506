// The arbitrage view's paint against the floor of the same client area
// (one fill and one BitBlt), a quote refresh with its repaint, and a quote
// broadcast to 64 views. Five contracts and a full order list throughout.
#include <benchmark/benchmark.h>
#include <string.h>

#include <afxwin.h>

#include <vector>

#include "module/DisplayScheme.h"
#include "module/HostCallbacks.h"
#include "module/ZR_Arbitrage.h"
#include "scheme_blocks.h"
#include "view/ArbMatrixWnd.h"

namespace {

const char *const kViewBenchCodes[5] = {"IF2501", "IF2502", "IF2503", "IF2506", "IF2509"};
int g_nViewBenchTick = 0;

void PutFloat(unsigned char *pb, float f) { memcpy(pb, &f, 4); }

// Request 116: five contracts; 104: a price that moves on every refresh;
// 117: 60 orders of 185 bytes.
int CALLBACK ServeView(LPCSTR pszCode, short, int nRequest, void *pBuffer, int nMode, HostReserved,
                       HostReserved, int, int) {
  unsigned char *pb = static_cast<unsigned char *>(pBuffer);
  if (nRequest == 116) {
    if (pb == NULL) return 102;
    memset(pb, 0, 102);
    pb[0] = 5;
    for (int k = 0; k < 5; ++k) {
      pb[12 + 2 * k] = 1;
      memcpy(pb + 22 + 11 * k, kViewBenchCodes[k], 6);
    }
    return 102;
  }
  if (nRequest == 104 && pb != NULL) {
    memset(pb, 0, 103);
    const int nIndex = pszCode ? pszCode[5] - '0' : 0;
    PutFloat(pb + 2, 3500.0f);
    PutFloat(pb + 18, 3500.0f + (float)((nIndex * 7 + g_nViewBenchTick) % 23));
    return 103;
  }
  if (nRequest == 117) {
    const int nOrders = 60;
    if (nMode == -1) return nOrders * 185;
    if (pb == NULL) return 0;
    for (int i = 0; i < nOrders; ++i) {
      unsigned char *pr = pb + i * 185;
      const int nNumber = 1000 + i;
      memcpy(pr, &nNumber, 4);
      pr[4] = (unsigned char)(1 + i % 6);
      const double d[3] = {i * 0.5 - 7, 3.25 - i, i * 1.5};
      memcpy(pr + 5, d, sizeof(d));
      memcpy(pr + 32, "IF2501", 6);
      memcpy(pr + 110, "IF2502", 6);
    }
    return 1;
  }
  return 0;
}

void UseDarkScheme() {
  ApplyTestScheme({RGB(0, 0, 0), RGB(192, 192, 192), RGB(255, 0, 0), RGB(0, 255, 0), RGB(255, 255, 255),
                   RGB(0, 0, 128)});
  HostRequestProc = &ServeView;
}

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
  UseDarkScheme();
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
  HostRequestProc = NULL;
}
BENCHMARK(BM_ViewPaint)->Args({1200, 400})->Args({1920, 1080});

// The floor of a paint: the same client area filled off-screen and copied
// to the window with one BitBlt.
void BM_ViewPaintFloor(benchmark::State &state) {
  const int nWidth = (int)state.range(0), nHeight = (int)state.range(1);
  HWND hSlot = MakeSlot(nWidth, nHeight);
  for (auto _ : state) {
    HDC hdc = ::GetDC(hSlot);
    HDC hdcMem = ::CreateCompatibleDC(hdc);
    HBITMAP hbm = ::CreateCompatibleBitmap(hdc, nWidth, nHeight);
    HGDIOBJ hOld = ::SelectObject(hdcMem, hbm);
    HBRUSH hbr = ::CreateSolidBrush(RGB(0, 0, 0));
    RECT rc = {0, 0, nWidth, nHeight};
    ::FillRect(hdcMem, &rc, hbr);
    ::BitBlt(hdc, 0, 0, nWidth, nHeight, hdcMem, 0, 0, SRCCOPY);
    ::DeleteObject(hbr);
    ::SelectObject(hdcMem, hOld);
    ::DeleteObject(hbm);
    ::DeleteDC(hdcMem);
    ::ReleaseDC(hSlot, hdc);
  }
  ::DestroyWindow(hSlot);
}
BENCHMARK(BM_ViewPaintFloor)->Args({1200, 400})->Args({1920, 1080});

// Message 3033 with fresh quotes, then the repaint it asks for.
void BM_ViewQuoteRefresh(benchmark::State &state) {
  UseDarkScheme();
  HWND hSlot = MakeSlot(1200, 400);
  CArbMatrixWnd *pView = new CArbMatrixWnd;
  pView->Create(NULL, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1200, 400), CWnd::FromHandle(hSlot), 0);
  pView->LoadMatrix(TRUE);
  pView->LoadOrders();
  PumpViewBench();
  for (auto _ : state) {
    ++g_nViewBenchTick;
    ::SendMessage(pView->m_hWnd, 3033, 0, 0);
    pView->UpdateWindow();
  }
  delete pView;
  ::DestroyWindow(hSlot);
  HostRequestProc = NULL;
}
BENCHMARK(BM_ViewQuoteRefresh);

// A quote broadcast (slot 0) to 64 views of 300 x 200, without their
// repaints.
void BM_ViewBroadcast64(benchmark::State &state) {
  UseDarkScheme();
  std::vector<HWND> slots;
  for (UINT nSlot = 1; nSlot <= 64; ++nSlot) {
    slots.push_back(MakeSlot(300, 200));
    ZR_ShowModule(slots.back(), 0, 1000 + nSlot);
  }
  PumpViewBench();
  for (auto _ : state) {
    ++g_nViewBenchTick;
    ZR_ProcMsg(3033, 0, 0, 0);
  }
  for (UINT nSlot = 1; nSlot <= 64; ++nSlot) ZR_ExitModule(1000 + nSlot);
  for (HWND hSlot : slots) ::DestroyWindow(hSlot);
  PumpViewBench();
  HostRequestProc = NULL;
}
BENCHMARK(BM_ViewBroadcast64);

// A quote broadcast (slot 0) to 1, 8 and 64 views of 300 x 200 through the
// real exports, then the message loop's WM_PAINTs of every view it
// invalidated. Linear scaling shows as a constant time per view.
void BM_ViewBroadcastRepaint(benchmark::State &state) {
  UseDarkScheme();
  const UINT nViews = (UINT)state.range(0);
  std::vector<HWND> slots;
  for (UINT nSlot = 1; nSlot <= nViews; ++nSlot) {
    slots.push_back(MakeSlot(300, 200));
    ZR_ShowModule(slots.back(), 0, 2000 + nSlot);
  }
  PumpViewBench();
  for (auto _ : state) {
    ++g_nViewBenchTick;
    ZR_ProcMsg(3033, 0, 0, 0);
    PumpViewBench();
  }
  for (UINT nSlot = 1; nSlot <= nViews; ++nSlot) ZR_ExitModule(2000 + nSlot);
  for (HWND hSlot : slots) ::DestroyWindow(hSlot);
  PumpViewBench();
  HostRequestProc = NULL;
  state.SetItemsProcessed(state.iterations() * nViews);
  state.counters["us_per_view"] =
      benchmark::Counter((double)state.iterations() * nViews, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ViewBroadcastRepaint)->Arg(1)->Arg(8)->Arg(64);

}  // namespace
