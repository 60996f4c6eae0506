// When the quotes move: a fixed number of quote ticks a second on the
// platform clock. The schedule never reads a clock; it is told the time.
#pragma once

#include <cstdint>

namespace varnel {

class QuoteSchedule {
 public:
  // nTicksPerSecond from 1 to 1000; anything else stops the quotes.
  explicit QuoteSchedule(int nTicksPerSecond = 2, int64_t nStartMs = 0) { Reset(nTicksPerSecond, nStartMs); }

  void Reset(int nTicksPerSecond, int64_t nStartMs) {
    m_nIntervalMs = nTicksPerSecond >= 1 && nTicksPerSecond <= 1000 ? 1000 / nTicksPerSecond : 0;
    m_nNextMs = nStartMs + m_nIntervalMs;
  }

  int64_t IntervalMs() const { return m_nIntervalMs; }
  // When the next tick falls due; -1 when the quotes are stopped.
  int64_t NextMs() const { return m_nIntervalMs == 0 ? -1 : m_nNextMs; }

  // The ticks that fell due up to nNowMs and were not yet counted. After a
  // long pause at most nMaxTicks are reported and the rest are skipped, so
  // a stalled terminal does not replay a burst of stale quotes.
  int TakeDue(int64_t nNowMs, int nMaxTicks = 10) {
    if (m_nIntervalMs == 0 || nNowMs < m_nNextMs) {
      return 0;
    }
    const int64_t nDue = (nNowMs - m_nNextMs) / m_nIntervalMs + 1;
    m_nNextMs += nDue * m_nIntervalMs;
    return nDue > nMaxTicks ? nMaxTicks : static_cast<int>(nDue);
  }

 private:
  int64_t m_nIntervalMs = 0;
  int64_t m_nNextMs = 0;
};

}  // namespace varnel
