#include "commands/CommandOptions.h"

#include <windows.h>

#include <set>

#include "util/StrictNumber.h"

namespace varnel {

namespace {

struct OptionName {
  const char *pszName;
  unsigned nBit;
  bool bTakesValue;
};

const OptionName kOptions[] = {
    {"--plugin", kOptPlugin, true},   {"--out", kOptOut, true},       {"--size", kOptSize, true},
    {"--scheme", kOptScheme, true},   {"--contracts", kOptContracts, true}, {"--orders", kOptOrders, true},
    {"--seed", kOptSeed, true},       {"--rate", kOptRate, true},     {"--replay", kOptReplay, true},
    {"--scale", kOptScale, true},     {"--verbose", kOptVerbose, false},
    {"--frames", kOptFrames, true},   {"--slots", kOptSlots, true},   {"--measure", kOptMeasure, true},
};

constexpr int64_t kMinScreen = 64;
constexpr int64_t kMaxScreen = 8192;

bool ParseSize(const std::string &strValue, int &nWidth, int &nHeight)
{
  const size_t nX = strValue.find('x');
  if (nX == std::string::npos) {
    return false;
  }
  int64_t nW = 0, nH = 0;
  if (!ParseDecimalInt(std::string_view(strValue).substr(0, nX), kMinScreen, kMaxScreen, nW) ||
      !ParseDecimalInt(std::string_view(strValue).substr(nX + 1), kMinScreen, kMaxScreen, nH)) {
    return false;
  }
  nWidth = static_cast<int>(nW);
  nHeight = static_cast<int>(nH);
  return true;
}

bool ApplyOption(unsigned nBit, const std::string &strValue, CommandArgs &out, std::string &strReason)
{
  int64_t n = 0;
  switch (nBit) {
  case kOptPlugin: out.terminal.strPlugin = strValue; return true;
  case kOptOut: out.strOut = strValue; return !strValue.empty() || (strReason = "an empty file name", false);
  case kOptReplay: out.terminal.strReplay = strValue; return true;
  case kOptVerbose: out.terminal.bVerbose = true; return true;
  case kOptSize:
    if (ParseSize(strValue, out.terminal.nWidth, out.terminal.nHeight)) return true;
    strReason = "'" + strValue + "' is not WIDTHxHEIGHT from 64x64 to 8192x8192";
    return false;
  case kOptScheme:
    if (strValue == "dark" || strValue == "light") {
      out.terminal.scheme = MakeScheme(strValue == "dark" ? SchemeKind::Dark : SchemeKind::Light);
      return true;
    }
    strReason = "'" + strValue + "' is neither dark nor light";
    return false;
  case kOptContracts:
    if (strValue == "4" || strValue == "5") {
      out.terminal.session.contracts = strValue == "5" ? ContractListKind::FiveMonths : ContractListKind::FourMonths;
      return true;
    }
    strReason = "'" + strValue + "' is neither 4 nor 5";
    return false;
  case kOptOrders:
    if (ParseDecimalInt(strValue, 0, 200, n)) {
      out.terminal.session.nSampleOrders = static_cast<int>(n);
      return true;
    }
    strReason = "'" + strValue + "' is not a count from 0 to 200";
    return false;
  case kOptSeed:
    if (ParseDecimalInt(strValue, 0, INT64_MAX, n)) {
      out.terminal.session.nSeed = static_cast<uint64_t>(n);
      return true;
    }
    strReason = "'" + strValue + "' is not a seed from 0 to 9223372036854775807";
    return false;
  case kOptRate:
    if (ParseDecimalInt(strValue, 0, 100, n)) {
      out.terminal.session.nQuotesPerSecond = static_cast<int>(n);
      return true;
    }
    strReason = "'" + strValue + "' is not a rate from 0 to 100 quotes a second";
    return false;
  case kOptScale:
    if (strValue == "1" || strValue == "2") {
      out.nScale = strValue == "2" ? 2 : 1;
      return true;
    }
    strReason = "'" + strValue + "' is neither 1 nor 2";
    return false;
  case kOptFrames:
    if (ParseDecimalInt(strValue, 1, 100000, n)) {
      out.nFrames = static_cast<int>(n);
      return true;
    }
    strReason = "'" + strValue + "' is not a frame count from 1 to 100000";
    return false;
  case kOptSlots:
    if (ParseDecimalInt(strValue, 1, 9, n)) {
      out.nSlots = static_cast<int>(n);
      return true;
    }
    strReason = "'" + strValue + "' is not a slot count from 1 to 9";
    return false;
  case kOptMeasure:
    if (ParseDecimalInt(strValue, 1, 3600, n)) {
      out.nMeasureSeconds = static_cast<int>(n);
      return true;
    }
    strReason = "'" + strValue + "' is not a duration from 1 to 3600 seconds";
    return false;
  default: return false;
  }
}

} // namespace

bool ParseCommandArgs(const std::vector<std::string> &args, unsigned nAllowed, size_t nMaxPositional,
                      int nDefaultOrders, CommandArgs &out, std::string &strError)
{
  out = CommandArgs();
  out.terminal.strPlugin = DefaultPluginPath();
  out.terminal.session.nSampleOrders = nDefaultOrders;
  std::set<unsigned> seen;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string &strArg = args[i];
    if (strArg.size() < 2 || strArg.compare(0, 2, "--") != 0) {
      if (out.positional.size() >= nMaxPositional) {
        strError = "unexpected argument '" + strArg + "'";
        return false;
      }
      out.positional.push_back(strArg);
      continue;
    }
    const OptionName *pOption = nullptr;
    for (const OptionName &option : kOptions) {
      if (strArg == option.pszName && (nAllowed & option.nBit) != 0) {
        pOption = &option;
      }
    }
    if (pOption == nullptr) {
      strError = "unknown option " + strArg;
      return false;
    }
    if (!seen.insert(pOption->nBit).second) {
      strError = strArg + " given twice";
      return false;
    }
    std::string strValue;
    if (pOption->bTakesValue) {
      if (i + 1 >= args.size()) {
        strError = strArg + " needs a value";
        return false;
      }
      strValue = args[++i];
    }
    std::string strReason;
    if (!ApplyOption(pOption->nBit, strValue, out, strReason)) {
      strError = strArg + ": " + strReason;
      return false;
    }
  }
  return true;
}

std::string DefaultPluginPath()
{
  char szPath[4096] = {};
  const DWORD nLength = GetModuleFileNameA(NULL, szPath, sizeof szPath);
  std::string strPath(szPath, nLength < sizeof szPath ? nLength : 0);
  const size_t nSlash = strPath.rfind('/');
  return (nSlash == std::string::npos ? std::string(".") : strPath.substr(0, nSlash)) + "/ZR_Arbitrage.so";
}

} // namespace varnel
