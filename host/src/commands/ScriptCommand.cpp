#include "commands/CommandSetup.h"
#include "commands/Commands.h"
#include "script/ScenarioParser.h"
#include "script/ScriptRunner.h"
#include "util/EchoText.h"

namespace varnel {

int RunScriptCommand(const CommandArgs &argsGiven, std::ostream &out, std::ostream &err) {
  // Saved settings only when asked: the same command line gives the same
  // picture on every machine.
  CommandArgs args = argsGiven;
  bool bDamaged = false;
  if (args.bSettings) ApplySavedSettings(args, "script", err, bDamaged);
  const std::string &strPath = args.strPositional;
  std::vector<ScenarioCommand> commands;
  std::string strError;
  if (!ParseScenarioFile(strPath, commands, strError)) {
    err << "varnel script: " << strError << "\n";
    return kExitBadInput;
  }
  if (commands.empty()) {
    err << "varnel script: " << EchoText(strPath) << ": the scenario has no commands (only blank lines and comments)\n";
    return kExitBadInput;
  }
  Terminal terminal(MakeTerminalOptions(args), err);
  if (!terminal.Start(strError)) {
    err << "varnel script: " << strError << "\n";
    return kExitBadInput;
  }
  ScriptRunner runner(terminal, strPath);
  switch (runner.Run(commands, strError)) {
    case ScriptResult::Passed:
      out << "varnel: " << strPath << ": " << commands.size() << " commands passed\n";
      return kExitDone;
    case ScriptResult::NoView: err << "varnel script: " << strError << "\n"; return kExitNoView;
    case ScriptResult::Failed: break;
  }
  err << "varnel script: " << strError << "\n";
  return kExitFailed;
}

}  // namespace varnel
