// The icons and cursors a module's resources gave out shared: they go with
// the module.
#pragma once

#include <windows.h>

namespace plat {

// Destroys the shared icons and cursors loaded from hModule's resources;
// called when the module is unloaded.
void ForgetModuleImages(HINSTANCE hModule);

}  // namespace plat
