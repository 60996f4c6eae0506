// A link text from the plug-in, parsed: the terminal's link handler gets the
// whole text, its configured prefix included, and accepts only the paths
// "tlfinish_N", "tlcancel_N", "tloverlap_M#CODE_M#CODE" and "TLCFG".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace varnel {

enum class HostLinkKind { Finish, Cancel, PairAnalysis, Settings };

struct HostLink {
  HostLinkKind kind = HostLinkKind::Settings;
  int32_t nNumber = 0;       // Finish, Cancel: the arbitrage number
  int16_t nShortMarket = 0;  // PairAnalysis: the column contract, the short leg
  std::string strShortCode;
  int16_t nLongMarket = 0;  // PairAnalysis: the row contract, the long leg
  std::string strLongCode;
};

// Numbers are accepted only as printf "%d" writes them, in range; codes are
// 1 to 10 bytes. On failure returns false with a one-line reason.
bool ParseHostLink(std::string_view text, std::string_view prefix, HostLink &link, std::string &strReason);

}  // namespace varnel
