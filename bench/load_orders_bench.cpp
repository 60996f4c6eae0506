// LoadOrders on large order answers, against std::sort of the same order
// records by the same key (and, for scale, of the bare numbers). The answer
// is served from memory, so LoadOrders' figure is the module's own work and
// the host's copy into the module's buffer: the two calls, the buffer,
// reading the records and the sort. Its memory is the rise of the resident
// set's high-water mark over one load, beside the answer and record sizes.
#include <benchmark/benchmark.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

#include "data/OrderRecord.h"
#include "module/HostCallbacks.h"
#include "view/ArbMatrixWnd.h"

namespace {

const size_t kRecordSize = 185;

struct OrderAnswer {
  std::vector<unsigned char> bytes;
  std::vector<int> numbers;
  std::vector<ArbOrder> records;  // as read from bytes, in answer order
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
  g_answer.records.resize(nOrders);
  for (size_t i = 0; i < nOrders; ++i) OrderRecord(&g_answer.bytes[i * kRecordSize]).ReadInto(g_answer.records[i]);
}

int CALLBACK ServeOrders(LPCSTR, short, int nRequest, void *pBuffer, int nMode, HostReserved, HostReserved, int, int) {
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

// One line of /proc/self/status in MiB ("VmRSS", "VmHWM"), -1 when unknown.
double StatusMiB(const char *pszField) {
  FILE *pFile = fopen("/proc/self/status", "r");
  if (pFile == NULL) return -1;
  char szLine[256];
  double dMiB = -1;
  const size_t cchField = strlen(pszField);
  while (fgets(szLine, sizeof(szLine), pFile)) {
    if (strncmp(szLine, pszField, cchField) == 0 && szLine[cchField] == ':') {
      dMiB = atof(szLine + cchField + 1) / 1024.0;
      break;
    }
  }
  fclose(pFile);
  return dMiB;
}

// Resets the resident set's high-water mark to the current resident set.
bool ResetPeak() {
  FILE *pFile = fopen("/proc/self/clear_refs", "w");
  if (pFile == NULL) return false;
  const bool bOk = fputs("5", pFile) >= 0;
  return fclose(pFile) == 0 && bOk;
}

void BM_LoadOrders(benchmark::State &state) {
  MakeAnswer((size_t)state.range(0));
  HostRequestProc = &ServeOrders;
  CArbMatrixWnd view;
  // The memory of one load from an empty list: what the module holds at its
  // peak above what the process held before, against the answer buffer and
  // the list of records it keeps.
  if (ResetPeak()) {
    const double dBefore = StatusMiB("VmRSS");
    view.LoadOrders();
    const double dPeak = StatusMiB("VmHWM") - dBefore;
    const double dAnswerMiB = g_answer.bytes.size() / 1048576.0;
    const double dRecordsMiB = state.range(0) * sizeof(ArbOrder) / 1048576.0;
    state.counters["load_peak_MiB"] = dPeak;
    state.counters["answer_MiB"] = dAnswerMiB;
    state.counters["records_MiB"] = dRecordsMiB;
    state.counters["peak_over_answer_per_records"] = (dPeak - dAnswerMiB) / dRecordsMiB;
    view.m_arrOrders.RemoveAll();
  }
  for (auto _ : state) {
    view.LoadOrders();
    benchmark::DoNotOptimize(view.m_arrOrders.GetData());
  }
  HostRequestProc = NULL;
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// What every load costs before the module reads a byte: the zero-filled
// answer buffer, the host's copy into it and its release.
void BM_AnswerBufferFloor(benchmark::State &state) {
  MakeAnswer((size_t)state.range(0));
  for (auto _ : state) {
    void *pBuffer = ::LocalAlloc(LMEM_FIXED | LMEM_ZEROINIT, g_answer.bytes.size() + 1024);
    memcpy(pBuffer, g_answer.bytes.data(), g_answer.bytes.size());
    benchmark::DoNotOptimize(pBuffer);
    ::LocalFree(pBuffer);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The baseline of the goal: the same order records, copied back into answer
// order, sorted by the same key with std::sort and a comparison the compiler
// sees, so that it is inlined.
void BM_StdSortRecords(benchmark::State &state) {
  MakeAnswer((size_t)state.range(0));
  std::vector<ArbOrder> orders(g_answer.records.size());
  for (auto _ : state) {
    std::copy(g_answer.records.begin(), g_answer.records.end(), orders.begin());
    std::sort(orders.begin(), orders.end(), [](const ArbOrder &a, const ArbOrder &b) { return a.nNumber > b.nNumber; });
    benchmark::DoNotOptimize(orders.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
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
BENCHMARK(BM_StdSortRecords)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnswerBufferFloor)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadOrders)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

}  // namespace
