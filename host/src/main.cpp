// varnel, the terminal stand-in.
#include <iostream>
#include <string>

#include "InfoCommand.h"

namespace {

const char kUsage[] = "usage: varnel info PATH-TO-PLUGIN";

}  // namespace

int main(int argc, char **argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "info") {
    if (argc != 3) {
      std::cerr << "varnel: info takes one argument, the plug-in's path; " << kUsage << "\n";
      return 2;
    }
    return RunInfoCommand(argv[2], std::cout, std::cerr);
  }
  if (command.empty())
    std::cerr << "varnel: no command; " << kUsage << "\n";
  else
    std::cerr << "varnel: unknown command '" << command << "'; " << kUsage << "\n";
  return 2;
}
