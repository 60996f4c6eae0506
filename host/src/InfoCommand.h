// varnel info PATH: loads a plug-in as the terminal does (module
// information, init, callbacks, scheme), prints its module information and
// version resource as UTF-8, then uninitialises and unloads it.
#pragma once

#include <ostream>
#include <string>

// Returns the process exit code: 0, or 2 (a plug-in that cannot be loaded)
// with a one-line error on err.
int RunInfoCommand(const std::string &path, std::ostream &out, std::ostream &err);
