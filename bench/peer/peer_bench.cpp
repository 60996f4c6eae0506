// The platform's GDI side by side with cairo: a short Chinese text, a
// full-surface fill with one copy, and whole frames shaped as the view's,
// each drawn by both in one run.
#include <windows.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

#include "../BenchCanvas.h"
#include "CairoReplay.h"
#include "GdiReplay.h"

namespace {

// Two bytes per character here and three in the UTF-8 form, 8 against 12. Change both together, or
// the two text benchmarks draw different work.
const char kShortGbk[] = "\xCC\xD7\xC0\xFB\xBE\xD8\xD5\xF3";                   // 套利矩阵
const char kShortUtf8[] = "\xE5\xA5\x97\xE5\x88\xA9\xE7\x9F\xA9\xE9\x98\xB5";  // 套利矩阵
const char kSongTi[] = "\xCB\xCE\xCC\xE5";                                     // 宋体
// The family the platform draws every Chinese face with.
const char kCjkFamily[] = "WenQuanYi Zen Hei Sharp:lang=zh-cn";

struct Pair {
  std::unique_ptr<frame::GdiReplay> gdi;
  std::unique_ptr<frame::CairoReplay> cairo;
};

// One pair of canvases per size, kept for the run.
Pair &Canvases(int w, int h) {
  // Adding entries to a std::map leaves references to the others valid, so callers may hold the
  // returned Pair.
  static std::map<std::pair<int, int>, Pair> all;
  Pair &p = all[{w, h}];
  // A null gdi marks an entry that operator[] has just created. The fill and frame benchmarks of
  // one size share the pair, and whichever runs first builds it before its timed loop.
  if (!p.gdi) {
    p.gdi = std::make_unique<frame::GdiReplay>(w, h, ZR_BENCH_ICON);
    p.cairo = std::make_unique<frame::CairoReplay>(w, h, frame::FontFileOf(kCjkFamily), std::vector<int>{16, 12});
  }
  return p;
}

void BM_Text_Gdi(benchmark::State &state) {
  BenchCanvas canvas(200, 40);
  // Height -12 means 12 pixels of character height, matching the {12} given to cairo below.
  canvas.SelectFont(-12, kSongTi);
  for (auto _ : state) {
    // DrawTextA takes a writable rectangle, so each pass starts from a fresh one.
    RECT r{0, 0, 200, 40};
    benchmark::DoNotOptimize(DrawTextA(canvas.Dc(), kShortGbk, -1, &r, DT_LEFT));
  }
}
BENCHMARK(BM_Text_Gdi);

void BM_Text_Cairo(benchmark::State &state) {
  frame::CairoReplay cairo(16, 16, frame::FontFileOf(kCjkFamily), {12});
  if (!cairo.Ok()) {
    // SkipWithError does not leave the function, so the return is needed to keep the loop from
    // running.
    state.SkipWithError("no CJK font for cairo");
    return;
  }
  for (auto _ : state) cairo.ShowText(kShortUtf8, 0, 0);
}
BENCHMARK(BM_Text_Cairo);

void BM_FillAndCopy_Gdi(benchmark::State &state) {
  // The two ranges are the Args pair: {1200, 400} gives width 1200 and height 400.
  Pair &p = Canvases(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) p.gdi->FillAndCopy(RGB(20, 30, 40));
}
// 480,000 pixels against 2,073,600, about 4.3 times as many, which shows how the cost grows with
// area.
BENCHMARK(BM_FillAndCopy_Gdi)->Args({1200, 400})->Args({1920, 1080});

void BM_FillAndCopy_Cairo(benchmark::State &state) {
  Pair &p = Canvases(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  // Packs to 0x00281E14, the same value RGB gives the GDI side.
  for (auto _ : state) p.cairo->FillAndCopy(frame::Rgb(20, 30, 40));
}
BENCHMARK(BM_FillAndCopy_Cairo)->Args({1200, 400})->Args({1920, 1080});

void BM_SyntheticFrame_Gdi(benchmark::State &state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  Pair &p = Canvases(w, h);
  // Built outside the loop, so only the replay is timed.
  const frame::Frame f = frame::SyntheticFrame(w, h);
  for (auto _ : state) p.gdi->Draw(f);
  state.counters["ops"] = static_cast<double>(f.ops.size());
}
BENCHMARK(BM_SyntheticFrame_Gdi)->Args({1200, 400})->Args({1920, 1080});

void BM_SyntheticFrame_Cairo(benchmark::State &state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  Pair &p = Canvases(w, h);
  const frame::Frame f = frame::SyntheticFrame(w, h);
  for (auto _ : state) p.cairo->Draw(f);
  // Set once after the loop: operations in one frame, not a sum over iterations.
  state.counters["ops"] = static_cast<double>(f.ops.size());
}
BENCHMARK(BM_SyntheticFrame_Cairo)->Args({1200, 400})->Args({1920, 1080});

}  // namespace
