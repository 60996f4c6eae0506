// Where the user's configuration lives on this system.
#pragma once

#include <string>

namespace varnel {

// The user's configuration folder, without a trailing separator; empty
// when the environment names none. XDG_CONFIG_HOME when it is an absolute
// path, else the system's own place ($HOME/.config; on Windows %APPDATA%).
std::string UserConfigFolder();

}  // namespace varnel
