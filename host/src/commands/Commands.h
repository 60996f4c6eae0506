// The terminal's commands besides info. Each takes the parsed command line,
// writes one line to err on failure, and returns the process's exit code
// (ExitCode in CommandOptions.h).
#pragma once

#include <ostream>

#include "commands/CommandOptions.h"

namespace varnel {

// varnel snapshot --out FILE.png [options]: slots 1 to --slots shown, then
// kSnapshotAdvanceMs on the platform clock, the screen saved. Exit code 3,
// after the picture: a slot showed no view.
int RunSnapshotCommand(const CommandArgs &args, std::ostream &out, std::ostream &err);

// varnel script FILE [options]. Exit code 3: the plug-in showed no view
// where the scenario asked for one.
int RunScriptCommand(const CommandArgs &args, std::ostream &out, std::ostream &err);

// varnel replay-session FILE [--plugin P] [--out F.png] [--until MS]
// [--verbose]: exit code 1 when the plug-in diverges from the record.
int RunReplaySessionCommand(const CommandArgs &args, std::ostream &out, std::ostream &err);

// varnel run [PLUGIN] [options]. Without a display: one line saying so, and
// a snapshot instead (--out, or varnel-run.png in the current directory),
// with exit code 3 when a slot showed no view.
int RunDesktopCommand(const CommandArgs &args, std::ostream &out, std::ostream &err);

// The snapshot's fixed course: slots 1 to --slots shown, then this long on the
// platform clock, at two quote ticks a second unless --rate says otherwise.
constexpr int kSnapshotQuoteRate = 2;
constexpr int kSnapshotAdvanceMs = 1500;

}  // namespace varnel
