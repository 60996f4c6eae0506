// LoadOrders on large order answers, against std::sort of the same numbers.
// The answer is served from memory, so LoadOrders' figure is the module's
// own work: the two calls, the buffer, reading the records and the sort.
#include <benchmark/benchmark.h>
#include <string.h>
#include <sys/resource.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

#include "module/HostCallbacks.h"
#include "view/ArbMatrixWnd.h"

namespace {

const size_t kRecordSize = 185;

struct OrderAnswer {
  std::vector<unsigned char> bytes;
  std::vector<int> numbers;
};

OrderAnswer g_answer;

void MakeAnswer(size_t nOrders) {
  if (g_answer.numbers.size() == nOrders) return;
  std::mt19937 rng(20240611u);
  g_answer.bytes.assign(nOrders * kRecordSize, 0);
  g_answer.numbers.resize(nOrders);
  for (size_t i = 0; i < nOrders; ++i) {
    unsigned char *pb = &g_answer.bytes[i * kRecordSize];
    const int nNumber = (int)rng();
    g_answer.numbers[i] = nNumber;
    memcpy(pb, &nNumber, 4);
    pb[4] = (unsigned char)(1 + i % 6);
    memcpy(pb + 32, "IF2403", 6);
    memcpy(pb + 110, "IF2406", 6);
  }
}

int CALLBACK ServeOrders(LPCSTR, short, int nRequest, void *pBuffer, int nMode, HostReserved,
                         HostReserved, int, int) {
  if (nRequest != 117) return 0;
  if (nMode == -1) return (int)g_answer.bytes.size();
  if (pBuffer != NULL) memcpy(pBuffer, g_answer.bytes.data(), g_answer.bytes.size());
  return 1;
}

double PeakMiB() {
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

void BM_LoadOrders(benchmark::State &state) {
  MakeAnswer((size_t)state.range(0));
  HostRequestProc = &ServeOrders;
  CArbMatrixWnd view;
  for (auto _ : state) {
    view.LoadOrders();
    benchmark::DoNotOptimize(view.m_arrOrders.GetData());
  }
  HostRequestProc = NULL;
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["peak_MiB"] = PeakMiB();
}

void BM_StdSortNumbers(benchmark::State &state) {
  MakeAnswer((size_t)state.range(0));
  std::vector<int> keys;
  for (auto _ : state) {
    keys = g_answer.numbers;
    std::sort(keys.begin(), keys.end(), std::greater<int>());
    benchmark::DoNotOptimize(keys.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["peak_MiB"] = PeakMiB();
}

BENCHMARK(BM_StdSortNumbers)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadOrders)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

}  // namespace
