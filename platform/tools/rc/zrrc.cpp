// zrrc: compiles a resource script into a C source that puts the module's
// resource directory into its ".rsrc" section.
//   zrrc SCRIPT.rc OUTPUT.c [-I DIR]... [-D NAME]... [--depfile FILE]
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "rc/rc_compiler.h"

namespace {

std::string EscapeForDepfile(const std::string &path) {
  std::string out;
  for (char c : path) {
    if (c == ' ' || c == '#' || c == '\\') out += '\\';
    if (c == '$') out += '$';
    out += c;
  }
  return out;
}

}  // namespace

int main(int argc, char **argv) {
  std::vector<std::string> positional, includeDirs, defines;
  std::string depfile;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option given last, without its value, falls through to the positional list, so `zrrc a.rc
    // b.c -I` counts three positionals and ends in the usage message.
    if (arg == "-I" && i + 1 < argc)
      includeDirs.push_back(argv[++i]);
    else if (arg == "-D" && i + 1 < argc)
      defines.push_back(argv[++i]);
    else if (arg == "--depfile" && i + 1 < argc)
      depfile = argv[++i];
    else
      positional.push_back(arg);
  }
  if (positional.size() != 2) {
    std::fprintf(stderr, "usage: zrrc SCRIPT.rc OUTPUT.c [-I DIR]... [-D NAME]... [--depfile FILE]\n");
    return 2;
  }
  try {
    const zrrc::CompileResult result = zrrc::CompileScript(positional[0], includeDirs, defines);
    const std::vector<uint8_t> dir = zrrc::BuildDirectory(result.resources);
    std::ofstream out(positional[1], std::ios::binary | std::ios::trunc);
    out << "/* Resources of " << positional[0] << ", made by zrrc. */\n"
        << "__attribute__((section(\".rsrc\"), used, aligned(16)))\n"
        << "static const unsigned char zr_resource_directory[" << dir.size() << "] = {";
    for (size_t i = 0; i < dir.size(); ++i) {
      if (i % 16 == 0) out << "\n ";
      // The cast prints a number: byte 65 comes out as 65, where an unsigned char would be written
      // as the letter A.
      out << ' ' << static_cast<unsigned>(dir[i]) << ',';
    }
    out << "\n};\n";
    // These writes set the stream's error state instead of throwing, so one test after the last
    // write also covers a failed open.
    if (!out) throw std::runtime_error(positional[1] + ": cannot write");
    if (!depfile.empty()) {
      std::ofstream dep(depfile, std::ios::trunc);
      dep << EscapeForDepfile(positional[1]) << ':';
      for (const std::string &d : result.dependencies) dep << " \\\n  " << EscapeForDepfile(d);
      dep << '\n';
    }
  } catch (const std::exception &e) {
    std::fprintf(stderr, "zrrc: %s\n", e.what());
    // Unwinding has already closed the stream. Removing the output keeps make from taking a
    // partial file as up to date; one left by an earlier run goes too, even if the script failed
    // to compile.
    std::remove(positional[1].c_str());
    return 1;
  }
  return 0;
}
