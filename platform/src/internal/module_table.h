// The modules mapped into the process, as the dynamic loader lists them.
// A module's handle is the address where its image starts (its first
// loadable segment), the program's included.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace plat {

struct ModuleRecord {
  uintptr_t base = 0;  // the module handle
  uintptr_t bias = 0;  // added to the file's virtual addresses
  std::string path;    // absolute path of the file
  bool program = false;
};

// The first loaded module for which pred is true.
bool FindModule(const std::function<bool(const ModuleRecord &)> &pred, ModuleRecord *out);
bool FindModuleByBase(uintptr_t base, ModuleRecord *out);
// The module one of whose loadable segments holds addr.
bool FindModuleByAddress(const void *addr, ModuleRecord *out);
ModuleRecord ProgramModule();

// Absolute path with symbolic links resolved; empty when the file is missing.
std::string CanonicalPath(const std::string &path);
std::string DirectoryOf(const std::string &path);
// The folder of libwinplat.so, where the platform's libraries are.
std::string PlatformDirectory();

}  // namespace plat
