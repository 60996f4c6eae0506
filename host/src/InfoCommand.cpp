#include "InfoCommand.h"

#include <windows.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "PluginModule.h"
#include "commands/CommandOptions.h"
#include "commands/CommandSetup.h"
#include "util/EchoText.h"
#include "util/GbkText.h"
#include "util/LibraryCheck.h"

namespace {

// The plug-in may ask for data while it starts; info answers nothing.
int CALLBACK AnswerNothing(LPCSTR, short, int, void *, int, PluginReserved, PluginReserved, int, int) { return 0; }

int CALLBACK IgnoreLink(LPCSTR, int, LPCSTR, int, int, int, int) { return 0; }

// A text field of the module information: at most `size` bytes, cut at the
// first NUL.
std::string Field(const BYTE *info, size_t offset, size_t size) {
  // A field filled to its last byte has no NUL, so strnlen keeps the read from running into the
  // next field.
  const char *p = reinterpret_cast<const char *>(info + offset);
  return std::string(p, strnlen(p, size));
}

// The plain scheme info hands over: a dark background, light text.
void DefaultScheme(PluginColourBlock *colours, PluginFontBlock *fonts) {
  varnel::SchemeFields scheme;
  scheme.clrUp = RGB(255, 60, 60);
  scheme.clrDown = RGB(0, 230, 0);
  scheme.strMatrixFace = varnel::kSongTiFace;
  scheme.strListFace = varnel::kSongTiFace;
  varnel::EncodeScheme(scheme, *colours, *fonts);
}

void PrintVersion(const std::string &path, std::ostream &out) {
  const DWORD size = GetFileVersionInfoSizeA(path.c_str(), nullptr);
  if (size == 0) {
    out << "version resource: none\n";
    return;
  }
  std::vector<BYTE> block(size);
  if (!GetFileVersionInfoA(path.c_str(), 0, size, block.data())) {
    out << "version resource: unreadable\n";
    return;
  }
  LPVOID p = nullptr;
  UINT len = 0;
  if (VerQueryValueA(block.data(), "\\", &p, &len) && len >= sizeof(VS_FIXEDFILEINFO)) {
    const auto *fixed = static_cast<const VS_FIXEDFILEINFO *>(p);
    char line[128];
    // DWORD is unsigned long on Windows: each half as an unsigned.
    const auto hi = [](DWORD dw) { return static_cast<unsigned>(dw >> 16); };
    const auto lo = [](DWORD dw) { return static_cast<unsigned>(dw & 0xFFFF); };
    std::snprintf(line, sizeof line, "file version:     %u.%u.%u.%u\nproduct version:  %u.%u.%u.%u\n",
                  hi(fixed->dwFileVersionMS), lo(fixed->dwFileVersionMS), hi(fixed->dwFileVersionLS),
                  lo(fixed->dwFileVersionLS), hi(fixed->dwProductVersionMS), lo(fixed->dwProductVersionMS),
                  hi(fixed->dwProductVersionLS), lo(fixed->dwProductVersionLS));
    out << line;
  }
  if (!VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", &p, &len) || len < 4) return;
  const WORD *translation = static_cast<const WORD *>(p);
  char table[16];
  std::snprintf(table, sizeof table, "%04x%04x", translation[0], translation[1]);
  char line[64];
  std::snprintf(line, sizeof line, "language:         0x%04X, code page %u\n", translation[0], translation[1]);
  out << line;
  static const char *const kNames[] = {"FileDescription",  "FileVersion",    "InternalName",
                                       "OriginalFilename", "ProductName",    "ProductVersion",
                                       "CompanyName",      "LegalCopyright", "Comments"};
  for (const char *name : kNames) {
    const std::string query = std::string("\\StringFileInfo\\") + table + "\\" + name;
    if (!VerQueryValueA(block.data(), query.c_str(), &p, &len)) continue;
    std::string label = std::string(name) + ":";
    label.resize(18, ' ');
    out << label << GbkToUtf8(static_cast<const char *>(p)) << "\n";
  }
}

}  // namespace

int RunInfoCommand(const std::string &strPlugin, std::ostream &out, std::ostream &err) {
  const std::string path = strPlugin.empty() ? varnel::DefaultPluginPath() : strPlugin;
  PluginModule plugin;
  std::string error;
  if (!plugin.Load(path, &error)) {
    if (error.compare(0, 12, "cannot load ") == 0) {
      error = "cannot load " + varnel::EchoText(path) + ": " + varnel::LoadFailureWords(path, GetLastError());
    }
    err << "varnel info: " << error << "\n";
    return varnel::kExitBadInput;
  }
  BYTE info[PluginModule::kModuleInfoSize + 1] = {};
  plugin.GetModuleInfo(info);
  plugin.InitModule();
  plugin.RegisterCallBack(AnswerNothing, IgnoreLink);
  PluginColourBlock colours;
  PluginFontBlock fonts;
  DefaultScheme(&colours, &fonts);
  plugin.SetScheme(colours, fonts);

  using namespace varnel;
  const WORD kind = static_cast<WORD>(info[kInfoKindOffset] | (info[kInfoKindOffset + 1] << 8));
  out << "plug-in:          " << path << "\n"
      << "module name:      " << GbkToUtf8(Field(info, kInfoNameOffset, kInfoTextField)) << "\n"
      << "module title:     " << GbkToUtf8(Field(info, kInfoTitleOffset, kInfoTextField)) << "\n"
      << "host platform:    " << GbkToUtf8(Field(info, kInfoPlatformOffset, kInfoTextField)) << "\n"
      << "module version:   " << GbkToUtf8(Field(info, kInfoVersionOffset, kInfoTextField)) << "\n"
      << "module kind:      " << kind << " (flags " << static_cast<int>(info[kInfoFirstFlagOffset]) << ", "
      << static_cast<int>(info[kInfoSecondFlagOffset]) << ")\n";
  PrintVersion(path, out);

  plugin.UnInitModule();
  plugin.Unload();
  return 0;
}
