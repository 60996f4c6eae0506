#include "settings/ConfigFolder.h"

#include <cstdlib>

namespace varnel {

namespace {

std::string Env(const char *pszName) {
  const char *psz = std::getenv(pszName);
  return psz ? psz : "";
}

bool IsAbsolute(const std::string &strPath) {
  return (strPath.size() >= 3 && strPath[1] == ':' && (strPath[2] == '\\' || strPath[2] == '/')) ||
         (!strPath.empty() && (strPath[0] == '\\' || strPath[0] == '/'));
}

}  // namespace

// XDG_CONFIG_HOME is honoured on Windows too, so that tests keep to a
// folder of their own; otherwise the user's roaming application data.
std::string UserConfigFolder() {
  const std::string strBase = Env("XDG_CONFIG_HOME");
  if (!strBase.empty() && IsAbsolute(strBase)) return strBase;
  return Env("APPDATA");
}

}  // namespace varnel
