// A small deterministic generator (SplitMix64): the same seed gives the same
// sequence on every machine and compiler, which the standard distributions
// do not promise.
#pragma once

#include <cstdint>

namespace varnel {

class SeededRandom {
 public:
  explicit SeededRandom(uint64_t nSeed) : m_nState(nSeed) {}

  uint64_t Next() {
    uint64_t z = (m_nState += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // A value in [nLow, nHigh]; the bias of the modulo is below 2^-60.
  int Between(int nLow, int nHigh) {
    const uint64_t nSpan = static_cast<uint64_t>(static_cast<int64_t>(nHigh) - nLow) + 1;
    return static_cast<int>(nLow + static_cast<int64_t>(Next() % nSpan));
  }

 private:
  uint64_t m_nState;
};

}  // namespace varnel
