// varnel info PATH: loads a plug-in as the terminal does (module
// information, init, callbacks, scheme), prints its module information and
// version resource as UTF-8, then uninitialises and unloads it.
#pragma once

#include <ostream>
#include <string>

// Prints the module information and version resource of the plug-in at
// strPlugin (empty: the one varnel loads by default). Returns the process
// exit code: 0, or 2 (a plug-in that cannot be loaded) with a one-line
// error on err.
int RunInfoCommand(const std::string &strPlugin, std::ostream &out, std::ostream &err);
