/*
 * Reduces a Windows library name to a lower-case key, looks that key up in a fixed table of
 * platform files, and keeps a mutex-guarded set of keys marked as missing. PlatSetLibraryMissing
 * normalises its argument itself, while PlatformLibraryFile and IsLibraryMissing compare the
 * string as given, so their callers must normalise first.
 */
#include "kernel/library_names.h"

#include <windows.h>
#include <plathost.h>

#include <cctype>
#include <mutex>
#include <set>

namespace plat {
namespace {

struct PlatformLibrary {
  const char *windowsName;
  const char *file;
};

// The system libraries a module may name, and the platform library that
// plays each role. USER, GDI, KERNEL32, the version API and MFC are all
// libwinplat.so.
const PlatformLibrary kLibraries[] = {
    {"kernel32", "libwinplat.so"}, {"user32", "libwinplat.so"}, {"gdi32", "libwinplat.so"},
    {"version", "libwinplat.so"},  {"mfc42", "libwinplat.so"},  {"msimg32", "libmsimg32.so"},
};

std::mutex g_missingMutex;
std::set<std::string> g_missing;

}  // namespace

std::string NormaliseLibraryName(const std::string &name) {
  std::string n;
  n.reserve(name.size());
  for (char c : name) n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The size test leaves a bare ".dll" whole; "user32.dll" has 10 characters and is cut to 6.
  if (n.size() > 4 && n.compare(n.size() - 4, 4, ".dll") == 0) n.resize(n.size() - 4);
  return n;
}

std::string PlatformLibraryFile(const std::string &normalisedName) {
  for (const PlatformLibrary &lib : kLibraries)
    if (normalisedName == lib.windowsName) return lib.file;
  return std::string();
}

bool IsLibraryMissing(const std::string &normalisedName) {
  std::lock_guard<std::mutex> lock(g_missingMutex);
  return g_missing.count(normalisedName) != 0;
}

}  // namespace plat

BOOL PlatSetLibraryMissing(LPCSTR lpszWindowsName, BOOL bMissing) {
  if (lpszWindowsName == nullptr) return FALSE;
  const std::string name = plat::NormaliseLibraryName(lpszWindowsName);
  // Names outside the table are refused, so the set can never outgrow the table.
  if (plat::PlatformLibraryFile(name).empty()) return FALSE;
  std::lock_guard<std::mutex> lock(plat::g_missingMutex);
  if (bMissing)
    plat::g_missing.insert(name);
  else
    plat::g_missing.erase(name);
  return TRUE;
}
