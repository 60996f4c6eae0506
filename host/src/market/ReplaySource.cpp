/*
 * Reads a recorded quote file into memory and plays it into a Market by elapsed time. Load parses
 * and checks the whole text first, and a failure leaves no quotes behind. CheckContracts then
 * compares the codes with the market and its selected list, and ApplyDue moves m_nNext forward
 * through the quotes. Each quote holds an index into m_codes instead of its own copy of the code,
 * so the two are cleared together.
 */
#include "market/ReplaySource.h"

#include <fstream>
#include <string_view>

#include "util/EchoText.h"
#include "util/StrictNumber.h"

namespace varnel {

namespace {

// Prices beyond this are no market's prices; it also keeps every replayed
// value well inside float32, the width of the quote answer.
constexpr double kMaxReplayPrice = 1e9;

bool ParseTimeOfDay(std::string_view text, int32_t &nMs) {
  // HH:MM:SS with an optional .mmm (exactly three digits).
  if (text.size() != 8 && text.size() != 12) {
    return false;
  }
  if (text[2] != ':' || text[5] != ':' || (text.size() == 12 && text[8] != '.')) {
    return false;
  }
  int64_t nHour = 0, nMinute = 0, nSecond = 0, nMilli = 0;
  if (!ParseDecimalInt(text.substr(0, 2), 0, 23, nHour) || !ParseDecimalInt(text.substr(3, 2), 0, 59, nMinute) ||
      !ParseDecimalInt(text.substr(6, 2), 0, 59, nSecond)) {
    return false;
  }
  if (text.size() == 12 && !ParseDecimalInt(text.substr(9, 3), 0, 999, nMilli)) {
    return false;
  }
  // A field such as "-0" has a value inside the range, so the sign has to be refused separately.
  if (text[0] == '-' || text[3] == '-' || text[6] == '-' || (text.size() == 12 && text[9] == '-')) {
    return false;
  }
  // 09:30:15.250 becomes 34215250. The largest possible value, 86399999, fits an int32_t.
  nMs = static_cast<int32_t>(((nHour * 60 + nMinute) * 60 + nSecond) * 1000 + nMilli);
  return true;
}

// The fields of a line; nCount is how many there are, of which the first
// kMaxFields are kept.
constexpr size_t kMaxFields = 4;
struct Fields {
  std::string_view at[kMaxFields];
  size_t nCount = 0;
};

// The views point into the caller's line and last only as long as its buffer. An empty field still
// counts, so "a,,b" has three fields and a trailing comma adds one.
Fields SplitFields(std::string_view line) {
  Fields fields;
  size_t nStart = 0;
  for (;;) {
    const size_t nComma = line.find(',', nStart);
    if (fields.nCount < kMaxFields) {
      const size_t nLength = nComma == std::string_view::npos ? std::string_view::npos : nComma - nStart;
      fields.at[fields.nCount] = line.substr(nStart, nLength);
    }
    // Counting goes on past the kept fields so that Load can refuse a line that is too long and
    // name the real count.
    ++fields.nCount;
    if (nComma == std::string_view::npos) {
      return fields;
    }
    nStart = nComma + 1;
  }
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
    text.remove_prefix(1);
  }
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
    text.remove_suffix(1);
  }
  return text;
}

}  // namespace

bool ReplaySource::LoadFile(const std::string &strPath, std::string &strError) {
  std::ifstream in(strPath, std::ios::binary);
  if (!in) {
    strError = EchoText(strPath) + ": cannot open the replay file";
    return false;
  }
  return Load(in, strPath, strError);
}

// Returns the code's index, adding the code when it is new. The search runs from the newest code
// back. Indices stay valid until the next clear because codes are only appended.
uint32_t ReplaySource::CodeIndex(std::string_view code) {
  for (size_t i = m_codes.size(); i-- > 0;) {
    if (m_codes[i] == code) return static_cast<uint32_t>(i);
  }
  m_codes.emplace_back(code);
  return static_cast<uint32_t>(m_codes.size() - 1);
}

bool ReplaySource::Load(std::istream &in, const std::string &strName, std::string &strError) {
  m_strName = strName;
  m_quotes.clear();
  m_codes.clear();
  m_nNext = 0;
  std::string strLine;
  int nLine = 0;
  bool bSeenData = false;
  const std::string strShownName = EchoText(strName);
  // Relies on nLine being the line in hand, and drops the quotes read so far so that no
  // half-loaded replay remains.
  auto fail = [&](const std::string &strReason) {
    strError = strShownName + ":" + std::to_string(nLine) + ": " + strReason;
    m_quotes.clear();
    m_codes.clear();
    return false;
  };
  while (std::getline(in, strLine)) {
    ++nLine;
    std::string_view line = Trim(strLine);
    // The UTF-8 byte order mark can only stand at the start of the file. Left in place, it would
    // keep the header or a first comment line from being recognised.
    if (nLine == 1 && line.substr(0, 3) == "\xEF\xBB\xBF") {
      line.remove_prefix(3);
    }
    if (line.empty() || line.front() == '#') {
      continue;
    }
    // The header is optional and accepted only before the first data line, though blank lines and
    // comments may precede it. A later copy is parsed as data and fails on its time field.
    if (!bSeenData && line == "time,contract,latest,reference") {
      bSeenData = true;
      continue;
    }
    bSeenData = true;
    const Fields split = SplitFields(line);
    if (split.nCount != kMaxFields) {
      return fail("expected 4 fields time,contract,latest,reference, found " + std::to_string(split.nCount));
    }
    const std::string_view *fields = split.at;
    ReplayQuote quote;
    quote.nLine = nLine;
    const std::string_view time = Trim(fields[0]);
    const std::string_view code = Trim(fields[1]);
    if (!ParseTimeOfDay(time, quote.nTimeMs)) {
      return fail("bad time '" + EchoText(time) + "' (want HH:MM:SS or HH:MM:SS.mmm)");
    }
    // Equal times are allowed, so several contracts can move at the same moment. ApplyDue relies
    // on this order, as it stops at the first quote that is not yet due.
    if (!m_quotes.empty() && quote.nTimeMs < m_quotes.back().nTimeMs) {
      return fail("time " + EchoText(time) + " goes back");
    }
    if (code.empty() || code.size() > kMaxCodeBytes || code.find('\0') != std::string_view::npos) {
      return fail("contract code must be 1 to 10 bytes");
    }
    quote.nCode = CodeIndex(code);
    if (!ParseFiniteDouble(Trim(fields[2]), kMaxReplayPrice, quote.dLatest)) {
      return fail("bad latest price '" + EchoText(Trim(fields[2])) + "'");
    }
    if (!ParseFiniteDouble(Trim(fields[3]), kMaxReplayPrice, quote.dReference)) {
      return fail("bad reference price '" + EchoText(Trim(fields[3])) + "'");
    }
    m_quotes.push_back(std::move(quote));
  }
  // getline ends the loop in the same way at the end of the file and on a read error, so only this
  // check keeps a truncated read from passing as a complete replay.
  if (in.bad()) {
    strError = strShownName + ": read error";
    m_quotes.clear();
    m_codes.clear();
    return false;
  }
  if (m_quotes.empty()) {
    strError = strShownName + ": holds no quotes (want lines time,contract,latest,reference)";
    m_codes.clear();
    return false;
  }
  return true;
}

bool ReplaySource::CheckContracts(const Market &market, std::string &strError) const {
  // Each distinct code is looked up once, and the loop over the quotes then finds the first line
  // that uses an unknown one.
  std::vector<bool> known(m_codes.size());
  for (size_t i = 0; i < m_codes.size(); ++i) known[i] = market.FindByCode(m_codes[i]) != nullptr;
  for (const ReplayQuote &quote : m_quotes) {
    if (!known[quote.nCode]) {
      strError = EchoText(m_strName) + ":" + std::to_string(quote.nLine) + ": unknown contract '" +
                 EchoText(CodeOf(quote)) + "'";
      return false;
    }
  }
  // One code from the selected list is enough to pass. The result therefore depends on the
  // market's selection at the time of the call.
  std::string strListed;
  for (const Contract &contract : market.ListedContracts()) {
    for (const std::string &strCode : m_codes) {
      if (strCode == contract.strCode) return true;
    }
    strListed += (strListed.empty() ? "" : ", ") + contract.strCode;
  }
  strError = EchoText(m_strName) + ": names none of the contracts of the current list (" + strListed + ")";
  return false;
}

// Time counts from the first quote, not from midnight: if the file starts at 09:30:00, a quote at
// 09:30:01.500 is due once nElapsedMs reaches 1500. The caller passes the total elapsed time, not
// the time since the last call. After a gap every overdue quote is applied in file order, so the
// latest one for a contract stands.
size_t ReplaySource::ApplyDue(Market &market, int64_t nElapsedMs) {
  size_t nApplied = 0;
  while (m_nNext < m_quotes.size() && m_quotes[m_nNext].nTimeMs - m_quotes.front().nTimeMs <= nElapsedMs) {
    const ReplayQuote &quote = m_quotes[m_nNext++];
    market.SetQuote(CodeOf(quote), quote.dLatest, quote.dReference);
    ++nApplied;
  }
  return nApplied;
}

}  // namespace varnel
