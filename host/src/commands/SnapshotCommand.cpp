/*
 * Renders one picture of the terminal into a PNG file. The terminal is built from the command
 * line's options and started, its slots are filled with views and its clock is moved on, and only
 * then is the screen saved. A failure to start and a failure to save return different exit codes,
 * each with a line on err.
 */
#include "commands/CommandSetup.h"
#include "commands/Commands.h"

namespace varnel {

int RunSnapshotCommand(const CommandArgs &argsGiven, std::ostream &out, std::ostream &err) {
  // Saved settings only when asked: the same command line gives the same
  // picture on every machine.
  CommandArgs args = argsGiven;
  bool bDamaged = false;
  if (args.bSettings) ApplySavedSettings(args, "snapshot", err, bDamaged);
  TerminalOptions options = MakeTerminalOptions(args);
  if (!args.Given(kOptRate)) {
    options.session.nQuotesPerSecond = kSnapshotQuoteRate;
  }
  Terminal terminal(options, err);
  std::string strError;
  if (!terminal.Start(strError)) {
    err << "varnel snapshot: " << strError << "\n";
    return kExitBadInput;
  }
  const uint32_t nBlank = ShowEverySlot(terminal, args.nSlots);
  terminal.Advance(kSnapshotAdvanceMs);
  if (!terminal.SaveScreenPng(args.strOut, strError)) {
    err << "varnel snapshot: " << strError << "\n";
    return kExitFailed;
  }
  out << "varnel: wrote " << args.strOut << " (" << terminal.Width() << "x" << terminal.Height() << ")\n";
  // Tested after the save, so the picture exists even when this exit code reports blank slots.
  if (nBlank != 0) {
    err << "varnel snapshot: " << NoViewWords(nBlank) << "\n";
    return kExitNoView;
  }
  return kExitDone;
}

}  // namespace varnel
