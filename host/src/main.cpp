// varnel, the terminal stand-in.
#include <iostream>

#include "InfoCommand.h"
#include "commands/CommandOptions.h"
#include "commands/Commands.h"
#include "util/CrashReport.h"

int main(int argc, char **argv) {
  // Comes first, so that a crash while the command line is being parsed is covered too.
  varnel::InstallCrashReport(varnel::kExitCrashed);
  varnel::CommandArgs args;
  const int nExit = varnel::ParseCommandLine(argc, argv, args, std::cout, std::cerr);
  // Zero or more is an exit code the parser has already settled, and no command runs. A negative
  // value means that args names the command to run.
  if (nExit >= 0) {
    return nExit;
  }
  switch (args.kind) {
    case varnel::CommandKind::Info: return RunInfoCommand(args.strPositional, std::cout, std::cerr);
    case varnel::CommandKind::Run: return varnel::RunDesktopCommand(args, std::cout, std::cerr);
    case varnel::CommandKind::Snapshot: return varnel::RunSnapshotCommand(args, std::cout, std::cerr);
    case varnel::CommandKind::Script: return varnel::RunScriptCommand(args, std::cout, std::cerr);
    case varnel::CommandKind::ReplaySession: return varnel::RunReplaySessionCommand(args, std::cout, std::cerr);
  }
  // Reached only when kind matches none of the cases above.
  return varnel::kExitBadInput;
}
