// The resource compiler: reads a script in a small subset of the Windows
// resource-script language and gives the resources it names.
//
//   #include "file", #define NAME number, #undef, #ifdef, #ifndef, #if,
//   #else, #endif, #pragma (ignored)
//   LANGUAGE lang, sublang
//   id ICON "file.ico"          the whole file, type RT_GROUP_ICON
//   id CURSOR "file.cur"        the whole file, type RT_GROUP_CURSOR
//   id VERSIONINFO ... BEGIN ... END   RT_VERSION, Windows' binary layout
//
// Numeric expressions take numbers, defined names, ( ), unary - and ~, and
// binary |, + and -. Script texts are GBK (code page 936) and become UTF-16
// in the version resource.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zrrc {

struct Resource {
  uint32_t type = 0;
  uint32_t id = 0;
  uint32_t language = 0;
  std::vector<uint8_t> data;
};

struct CompileResult {
  std::vector<Resource> resources;
  std::vector<std::string> dependencies;  // every file read, the script first
};

// includeDirs are searched after the including file's folder; defines are
// names defined (as 1) before the script starts. Throws std::runtime_error
// with "file:line: message" on any error.
CompileResult CompileScript(const std::string &path, const std::vector<std::string> &includeDirs,
                            const std::vector<std::string> &defines = {});

// The resource directory of the ".rsrc" section for the resources.
std::vector<uint8_t> BuildDirectory(const std::vector<Resource> &resources);

}  // namespace zrrc
