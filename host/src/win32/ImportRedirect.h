// Points a loaded module's imports of one system function at the host's,
// as the terminal stand-in does for what it must see of a module's calls.
#pragma once

#include <windows.h>

namespace varnel {

// Every import slot of hModule holding pfnSystem is made to hold pfnHost.
void RedirectImport(HMODULE hModule, const void *pfnSystem, const void *pfnHost);

}  // namespace varnel
