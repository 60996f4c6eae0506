#include <sstream>

#include "commands/CommandOptions.h"
#include "commands/Commands.h"

namespace varnel {

int RunSnapshotCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
  CommandArgs parsed;
  std::string strError;
  const unsigned nAllowed =
      kOptPlugin | kOptOut | kOptSize | kOptScheme | kOptContracts | kOptOrders | kOptSeed | kOptRate | kOptReplay |
      kOptSlots | kOptVerbose;
  bool bRateGiven = false;
  for (const std::string &strArg : args) {
    bRateGiven = bRateGiven || strArg == "--rate";
  }
  if (!ParseCommandArgs(args, nAllowed, 0, 6, parsed, strError)) {
    err << "varnel snapshot: " << strError << "\n";
    return 2;
  }
  if (parsed.strOut.empty()) {
    err << "varnel snapshot: --out FILE.png is required\n";
    return 2;
  }
  if (!bRateGiven) {
    parsed.terminal.session.nQuotesPerSecond = kSnapshotQuoteRate;
  }
  Terminal terminal(parsed.terminal, err);
  if (!terminal.Start(strError)) {
    err << "varnel snapshot: " << strError << "\n";
    return 1;
  }
  bool bShown = true;
  for (int nSlot = 1; nSlot <= parsed.nSlots; ++nSlot) {
    bShown = terminal.ShowSlot(static_cast<uint32_t>(nSlot)) != 0 && bShown;
  }
  terminal.Advance(kSnapshotAdvanceMs);
  if (!terminal.SaveScreenPng(parsed.strOut, strError)) {
    err << "varnel snapshot: " << strError << "\n";
    return 1;
  }
  out << "varnel: wrote " << parsed.strOut << " (" << terminal.Width() << "x" << terminal.Height() << ")"
      << (bShown ? "" : "; the plug-in showed no view") << "\n";
  return 0;
}

} // namespace varnel
