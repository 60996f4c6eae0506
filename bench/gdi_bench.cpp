// What a paint of the view costs the platform: fonts made and deleted per
// cell, short Chinese texts, and full-surface fills and copies.
#include <windows.h>
#include <benchmark/benchmark.h>

#include "BenchCanvas.h"

namespace {

const char kSongTi[] = "\xCB\xCE\xCC\xE5";                     // 宋体
const char kShortText[] = "\xCC\xD7\xC0\xFB\xBE\xD8\xD5\xF3";  // 套利矩阵

void BM_CreateFontDeleteObject(benchmark::State &state) {
  for (auto _ : state) {
    HFONT f = CreateFontA(-12, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0x20, kSongTi);
    benchmark::DoNotOptimize(f);
    DeleteObject(f);
  }
}
BENCHMARK(BM_CreateFontDeleteObject);

// A font made, selected, used for one DrawText and deleted, as a cell paint does.
void BM_CellFontAndDrawText(benchmark::State &state) {
  BenchCanvas canvas(200, 40);
  const HDC dc = canvas.Dc();
  for (auto _ : state) {
    HFONT f = CreateFontA(-12, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0x20, kSongTi);
    HGDIOBJ old = SelectObject(dc, f);
    RECT r{0, 0, 200, 40};
    benchmark::DoNotOptimize(DrawTextA(dc, kShortText, -1, &r, DT_CENTER));
    SelectObject(dc, old);
    DeleteObject(f);
  }
}
BENCHMARK(BM_CellFontAndDrawText);

void BM_DrawTextChinese(benchmark::State &state) {
  BenchCanvas canvas(200, 40);
  canvas.SelectFont(-12, kSongTi);
  for (auto _ : state) {
    RECT r{0, 0, 200, 40};
    benchmark::DoNotOptimize(DrawTextA(canvas.Dc(), kShortText, -1, &r, DT_LEFT));
  }
}
BENCHMARK(BM_DrawTextChinese);

void BM_FillRect(benchmark::State &state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  BenchCanvas canvas(w, h);
  HBRUSH brush = CreateSolidBrush(RGB(20, 30, 40));
  RECT r{0, 0, w, h};
  for (auto _ : state) benchmark::DoNotOptimize(FillRect(canvas.Dc(), &r, brush));
  state.SetBytesProcessed(state.iterations() * int64_t(w) * h * 4);
  DeleteObject(brush);
}
BENCHMARK(BM_FillRect)->Args({1200, 400})->Args({1920, 1080});

void BM_BitBlt(benchmark::State &state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  BenchCanvas src(w, h), dst(w, h);
  for (auto _ : state) benchmark::DoNotOptimize(BitBlt(dst.Dc(), 0, 0, w, h, src.Dc(), 0, 0, SRCCOPY));
  state.SetBytesProcessed(state.iterations() * int64_t(w) * h * 4);
}
BENCHMARK(BM_BitBlt)->Args({1200, 400})->Args({1920, 1080});

// All but a one-pixel border: rows no longer lie back to back, so they are
// copied one at a time.
void BM_BitBltInner(benchmark::State &state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  BenchCanvas src(w, h), dst(w, h);
  for (auto _ : state) benchmark::DoNotOptimize(BitBlt(dst.Dc(), 1, 1, w - 2, h - 2, src.Dc(), 1, 1, SRCCOPY));
  state.SetBytesProcessed(state.iterations() * int64_t(w - 2) * (h - 2) * 4);
}
BENCHMARK(BM_BitBltInner)->Args({1200, 400})->Args({1920, 1080});

}  // namespace
