#include "commands/CommandSetup.h"
#include "commands/Commands.h"
#include "record/SessionRecord.h"
#include "replay/SessionReplayer.h"
#include "util/EchoText.h"

namespace varnel {

int RunReplaySessionCommand(const CommandArgs &args, std::ostream &out, std::ostream &err) {
  const std::string strName = EchoText(args.strPositional);
  SessionRecord record;
  std::string strError;
  if (!ReadSessionRecordFile(args.strPositional, record, strError)) {
    err << "varnel replay-session: " << strError << "\n";
    return kExitBadInput;
  }
  // The screen the record's terminal had at first; the default otherwise.
  TerminalOptions options = MakeTerminalOptions(CommandArgs());
  if (!args.strPlugin.empty()) options.strPlugin = args.strPlugin;
  for (const RecordEntry &entry : record.entries) {
    if (entry.kind == RecordKind::Screen && entry.values[0] >= 64 && entry.values[1] >= 64 &&
        entry.values[0] * entry.values[1] <= (int64_t(1) << 24)) {
      options.nWidth = static_cast<int>(entry.values[0]);
      options.nHeight = static_cast<int>(entry.values[1]);
      break;
    }
  }
  options.session.nQuotesPerSecond = 0;
  options.session.nSampleOrders = 0;
  options.bPlayStart = false;
  Terminal terminal(options, err);
  if (!terminal.Start(strError)) {
    err << "varnel replay-session: " << strError << "\n";
    return kExitBadInput;
  }
  SessionReplayer replayer(terminal, record, strName, out, args.bVerbose);
  const ReplayResult result = replayer.Play(args.nUntilMs, args.strOut, strError);
  if (result != ReplayResult::Played) {
    err << "varnel replay-session: " << strError << "\n";
    return kExitFailed;
  }
  out << "varnel: " << strName << ": " << replayer.CallsPlayed() << " calls, " << replayer.RequestsAnswered()
      << " requests, " << replayer.LinksChecked() << " links and " << replayer.MessagesDelivered()
      << " messages as recorded";
  if (args.nUntilMs >= 0) out << " up to " << args.nUntilMs << " ms";
  out << (record.Ended() ? "" : " (the record has no end: its terminal stopped before closing it)") << "\n";
  return kExitDone;
}

}  // namespace varnel
