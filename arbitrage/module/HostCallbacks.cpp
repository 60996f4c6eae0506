/*
 * Holds the host's two callback pointers and makes the calls through them with their fixed
 * arguments; a link is measured first, then formatted into a string of that size.
 */
#include "module/HostCallbacks.h"

#include <limits.h>
#include <stdarg.h>
#include <stdio.h>

#include <string>

HostRequestFunc HostRequestProc = NULL;
HostLinkFunc HostLinkProc = NULL;

const char HostLinkPrefix[] = ZR_HOST_LINK_PREFIX;

int CallHostRequest(LPCSTR pszCode, short nMarket, int nRequest, void *pBuffer, int nMode) {
  if (HostRequestProc == NULL) return 0;
  const HostReserved reserved = {0, 0, 0};
  return HostRequestProc(pszCode, nMarket, nRequest, pBuffer, nMode, reserved, reserved, 1, 0);
}

void SendHostLink(LPCSTR pszPathFormat, ...) {
  if (HostLinkProc == NULL || pszPathFormat == NULL) return;
  va_list args;
  va_start(args, pszPathFormat);
  va_list measure;
  // A va_list can be walked only once, so the measuring pass uses a copy.
  va_copy(measure, args);
  const int nPathLength = vsnprintf(NULL, 0, pszPathFormat, measure);
  va_end(measure);
  if (nPathLength < 0) {
    va_end(args);
    return;
  }
  std::string strLink(HostLinkPrefix);
  const size_t nPrefixLength = strLink.size();
  // The extra byte is for the NUL that vsnprintf writes; the later resize drops it, so size() is
  // the link's length.
  strLink.resize(nPrefixLength + static_cast<size_t>(nPathLength) + 1);
  vsnprintf(&strLink[nPrefixLength], static_cast<size_t>(nPathLength) + 1, pszPathFormat, args);
  va_end(args);
  strLink.resize(nPrefixLength + static_cast<size_t>(nPathLength));
  if (strLink.size() > static_cast<size_t>(INT_MAX)) return;
  HostLinkProc("", -1, strLink.c_str(), static_cast<int>(strLink.size()), 15, 0, 0);
}
