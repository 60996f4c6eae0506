// Quotes replayed from a file instead of the random walk.
//
// The file is CSV, one quote a line: "time,contract,latest,reference", where
// time is the time of day "HH:MM:SS" or "HH:MM:SS.mmm" and never goes back,
// contract a code of the market, latest and reference prices as decimals
// (latest 0: no trade yet). Blank lines, lines starting with '#' and a first
// line "time,contract,latest,reference" are skipped. Replay time runs from
// the first quote: a quote is due once the replay has run for its time less
// the first quote's time.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "market/Market.h"

namespace varnel {

struct ReplayQuote {
  int nLine = 0;        // line in the file, from 1
  int64_t nTimeMs = 0;  // milliseconds since midnight
  std::string strCode;
  double dLatest = 0.0;
  double dReference = 0.0;
};

class ReplaySource {
public:
  // Reads a whole file. On failure returns false and sets strError to one line
  // "NAME:LINE: reason" (for an unreadable file "NAME: reason").
  bool LoadFile(const std::string &strPath, std::string &strError);
  bool Load(std::istream &in, const std::string &strName, std::string &strError);

  // Every code must name a contract of the market, reported like a load error.
  bool CheckContracts(const Market &market, std::string &strError) const;

  // Applies to the market, in file order, every quote not yet applied that is
  // due after nElapsedMs of replay. Returns the number applied.
  size_t ApplyDue(Market &market, int64_t nElapsedMs);
  bool Finished() const { return m_nNext >= m_quotes.size(); }
  void Rewind() { m_nNext = 0; }

  const std::vector<ReplayQuote> &Quotes() const { return m_quotes; }

private:
  std::string m_strName;
  std::vector<ReplayQuote> m_quotes;
  size_t m_nNext = 0;
};

}  // namespace varnel
