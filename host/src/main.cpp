// varnel, the terminal stand-in.
#include <iostream>
#include <string>
#include <vector>

#include "InfoCommand.h"
#include "commands/Commands.h"

namespace {

const char kUsage[] =
    "usage: varnel info PLUGIN | run [PLUGIN] [options] | snapshot --out FILE.png [options] | script FILE [options]"
    " (see host/README.md)";

} // namespace

int main(int argc, char **argv)
{
  const std::string command = argc > 1 ? argv[1] : "";
  const std::vector<std::string> args(argv + (argc > 2 ? 2 : argc), argv + argc);
  if (command == "info") {
    if (argc != 3) {
      std::cerr << "varnel: info takes one argument, the plug-in's path; " << kUsage << "\n";
      return 2;
    }
    return RunInfoCommand(argv[2], std::cout, std::cerr);
  }
  if (command == "run") return varnel::RunDesktopCommand(args, std::cout, std::cerr);
  if (command == "snapshot") return varnel::RunSnapshotCommand(args, std::cout, std::cerr);
  if (command == "script") return varnel::RunScriptCommand(args, std::cout, std::cerr);
  if (command.empty())
    std::cerr << "varnel: no command; " << kUsage << "\n";
  else
    std::cerr << "varnel: unknown command '" << command << "'; " << kUsage << "\n";
  return 2;
}
