// Quotes replayed from a file instead of the random walk.
//
// The file is CSV, one quote a line: "time,contract,latest,reference", where
// time is the time of day "HH:MM:SS" or "HH:MM:SS.mmm" and never goes back,
// contract a code of the market, latest and reference prices as decimals
// (latest 0: no trade yet). Blank lines, lines starting with '#' and a first
// line "time,contract,latest,reference" are skipped; a UTF-8 byte-order mark
// at the start is ignored. A file without a quote is an error. Replay time
// runs from the first quote: a quote is due once the replay has run for its
// time less the first quote's time.
//
// Fields a message repeats are shown with control characters escaped. A
// quote takes 32 bytes (its code is an index into the file's few codes), so
// a file of millions of quotes fits where the file itself does.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "market/Market.h"

namespace varnel {

struct ReplayQuote {
  int32_t nLine = 0;    // line in the file, from 1
  int32_t nTimeMs = 0;  // milliseconds since midnight
  uint32_t nCode = 0;   // index into ReplaySource::Codes()
  double dLatest = 0.0;
  double dReference = 0.0;
};

class ReplaySource {
 public:
  // Reads a whole file. On failure returns false and sets strError to one line
  // "NAME:LINE: reason" (for an unreadable file "NAME: reason").
  bool LoadFile(const std::string &strPath, std::string &strError);
  bool Load(std::istream &in, const std::string &strName, std::string &strError);

  // Every code must name a contract of the market, reported like a load
  // error, and at least one a contract of the market's current list.
  bool CheckContracts(const Market &market, std::string &strError) const;

  // Applies to the market, in file order, every quote not yet applied that is
  // due after nElapsedMs of replay. Returns the number applied.
  size_t ApplyDue(Market &market, int64_t nElapsedMs);
  bool Finished() const { return m_nNext >= m_quotes.size(); }
  void Rewind() { m_nNext = 0; }

  const std::vector<ReplayQuote> &Quotes() const { return m_quotes; }
  // The contract codes, each once, in the order the file first names them.
  const std::vector<std::string> &Codes() const { return m_codes; }
  const std::string &CodeOf(const ReplayQuote &quote) const { return m_codes[quote.nCode]; }

 private:
  uint32_t CodeIndex(std::string_view code);

  std::string m_strName;
  std::vector<ReplayQuote> m_quotes;
  std::vector<std::string> m_codes;
  size_t m_nNext = 0;
};

}  // namespace varnel
