/*
 * Checks a link text against the configured prefix and the four known paths, and turns it into a
 * kind plus the numbers and codes that kind needs. The prefix is cut off first, then the path
 * selects a branch, and the small helpers parse an order number or one "market#code" half. Results
 * collect in a local HostLink that is copied out only at the end, so a refused link leaves the
 * caller's object as it was and sets only the reason.
 */
#include "orders/HostLink.h"

#include <cstring>

#include "market/Contract.h"
#include "util/StrictNumber.h"
#include "util/TextExcerpt.h"

namespace varnel {

namespace {

bool ParseMarketAndCode(std::string_view text, int16_t &nMarket, std::string &strCode) {
  // The first '#' ends the market number, so a code may hold further ones: "1#A#B" gives market 1
  // and code "A#B".
  const size_t nHash = text.find('#');
  if (nHash == std::string_view::npos) {
    return false;
  }
  int64_t nValue = 0;
  if (!ParseCanonicalInt(text.substr(0, nHash), INT16_MIN, INT16_MAX, nValue)) {
    return false;
  }
  const std::string_view code = text.substr(nHash + 1);
  if (code.empty() || code.size() > kMaxCodeBytes) {
    return false;
  }
  nMarket = static_cast<int16_t>(nValue);
  strCode = std::string(code);
  return true;
}

bool ParseOrderNumber(std::string_view text, int32_t &nNumber) {
  int64_t nValue = 0;
  if (!ParseCanonicalInt(text, INT32_MIN, INT32_MAX, nValue)) {
    return false;
  }
  nNumber = static_cast<int32_t>(nValue);
  return true;
}

}  // namespace

bool ParseHostLink(std::string_view text, std::string_view prefix, HostLink &link, std::string &strReason) {
  if (text.find('\0') != std::string_view::npos) {
    strReason = "link holds a NUL byte";
    return false;
  }
  // substr clamps its length, so a text shorter than the prefix compares unequal instead of
  // throwing. A match also proves that the cut at prefix.size() below is in range.
  if (text.substr(0, prefix.size()) != prefix) {
    strReason = "link '" + TextExcerpt(text) + "' does not start with " + std::string(prefix);
    return false;
  }
  const std::string_view path = text.substr(prefix.size());
  constexpr std::string_view kFinish = "tlfinish_";
  constexpr std::string_view kCancel = "tlcancel_";
  constexpr std::string_view kOverlap = "tloverlap_";

  HostLink parsed;
  if (path == "TLCFG") {
    parsed.kind = HostLinkKind::Settings;
  } else if (path.substr(0, kFinish.size()) == kFinish || path.substr(0, kCancel.size()) == kCancel) {
    const bool bFinish = path.substr(0, kFinish.size()) == kFinish;
    parsed.kind = bFinish ? HostLinkKind::Finish : HostLinkKind::Cancel;
    // Both words are nine characters long, so the length of kFinish cuts either one. A new word of
    // another length would need its own cut.
    if (!ParseOrderNumber(path.substr(kFinish.size()), parsed.nNumber)) {
      strReason = "bad arbitrage number in '" + TextExcerpt(path) + "'";
      return false;
    }
  } else if (path.substr(0, kOverlap.size()) == kOverlap) {
    // "M#CODE_M#CODE": a code may itself hold '_', so try each '_' until both
    // halves parse; the first split that does wins.
    const std::string_view pair = path.substr(kOverlap.size());
    parsed.kind = HostLinkKind::PairAnalysis;
    bool bParsed = false;
    for (size_t nSplit = pair.find('_'); nSplit != std::string_view::npos && !bParsed;
         nSplit = pair.find('_', nSplit + 1)) {
      // In "1#A_B_2#C" the first '_' leaves "B_2" as a market number and fails, and the second
      // gives "1#A_B" and "2#C". A failed try may have filled the short leg already, which the
      // next try that parses overwrites.
      bParsed = ParseMarketAndCode(pair.substr(0, nSplit), parsed.nShortMarket, parsed.strShortCode) &&
                ParseMarketAndCode(pair.substr(nSplit + 1), parsed.nLongMarket, parsed.strLongCode);
    }
    if (!bParsed) {
      strReason = "bad contract pair in '" + TextExcerpt(path) + "'";
      return false;
    }
  } else {
    strReason = "unknown link path '" + TextExcerpt(path) + "'";
    return false;
  }
  link = parsed;
  return true;
}

}  // namespace varnel
