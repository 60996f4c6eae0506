#include "commands/CommandOptions.h"
#include "commands/Commands.h"
#include "script/ScenarioParser.h"
#include "script/ScriptRunner.h"

namespace varnel {

int RunScriptCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
  CommandArgs parsed;
  std::string strError;
  const unsigned nAllowed =
      kOptPlugin | kOptSize | kOptScheme | kOptContracts | kOptOrders | kOptSeed | kOptRate | kOptReplay | kOptVerbose;
  if (!ParseCommandArgs(args, nAllowed, 1, 6, parsed, strError)) {
    err << "varnel script: " << strError << "\n";
    return 2;
  }
  if (parsed.positional.empty()) {
    err << "varnel script: no scenario file given\n";
    return 2;
  }
  const std::string &strPath = parsed.positional[0];
  std::vector<ScenarioCommand> commands;
  if (!ParseScenarioFile(strPath, commands, strError)) {
    err << "varnel script: " << strError << "\n";
    return 2;
  }
  Terminal terminal(parsed.terminal, err);
  if (!terminal.Start(strError)) {
    err << "varnel script: " << strError << "\n";
    return 1;
  }
  ScriptRunner runner(terminal, strPath);
  switch (runner.Run(commands, strError)) {
  case ScriptResult::Passed: out << "varnel: " << strPath << ": " << commands.size() << " commands passed\n"; return 0;
  case ScriptResult::NoView: err << "varnel script: " << strError << "\n"; return 3;
  case ScriptResult::Failed: break;
  }
  err << "varnel script: " << strError << "\n";
  return 1;
}

} // namespace varnel
