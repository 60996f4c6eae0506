// OutputDebugStringA and the platform's own reports through it.
#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "internal/approximation.h"

namespace {

// Read at each call, as a debugger may come and go; the texts are few.
bool DebugOutputWanted() {
  const char *v = std::getenv("ZR_DEBUG_OUTPUT");
  return v != nullptr && v[0] != '\0' && std::strcmp(v, "0") != 0;
}

}  // namespace

void WINAPI OutputDebugStringA(LPCSTR lpOutputString) {
  if (lpOutputString == nullptr || !DebugOutputWanted()) return;
  std::fputs(lpOutputString, stderr);
  std::fflush(stderr);
}

namespace plat {

void ReportApproximation(const char *format, ...) {
  // Never destroyed: reports may come while the process exits.
  static std::mutex *lock = new std::mutex;
  static std::vector<const char *> *reported = new std::vector<const char *>;
  {
    std::lock_guard<std::mutex> guard(*lock);
    for (const char *f : *reported)
      if (f == format) return;
    reported->push_back(format);
  }
  char text[256];
  const int prefix = std::snprintf(text, sizeof text, "winplat: ");
  va_list args;
  va_start(args, format);
  std::vsnprintf(text + prefix, sizeof text - static_cast<size_t>(prefix) - 1, format, args);
  va_end(args);
  std::strcat(text, "\n");
  OutputDebugStringA(text);
}

}  // namespace plat
