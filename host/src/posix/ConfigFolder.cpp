/*
 * Picks the user's configuration folder: XDG_CONFIG_HOME, else .config under HOME, else an empty
 * string.
 */
#include "settings/ConfigFolder.h"

#include <cstdlib>

namespace varnel {

namespace {

std::string Env(const char *pszName) {
  const char *psz = std::getenv(pszName);
  return psz ? psz : "";
}

}  // namespace

std::string UserConfigFolder() {
  const std::string strBase = Env("XDG_CONFIG_HOME");
  // A relative path is ignored, as the XDG rules ask.
  if (!strBase.empty() && strBase[0] == '/') return strBase;
  const std::string strHome = Env("HOME");
  return strHome.empty() ? "" : strHome + "/.config";
}

}  // namespace varnel
