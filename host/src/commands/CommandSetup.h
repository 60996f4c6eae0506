// From the command line's plain values to the terminal's options.
#pragma once

#include <string>

#include "commands/CommandOptions.h"
#include "terminal/Terminal.h"

namespace varnel {

// The terminal the command asks for; the plug-in defaults to the one built
// beside varnel.
TerminalOptions MakeTerminalOptions(const CommandArgs &args);

// The plug-in built beside the running varnel.
std::string DefaultPluginPath();

} // namespace varnel
