#include "RealPlugin.h"

#include "win32/ImportRedirect.h"

#include <string>

namespace {

// What the terminal did to the proxy's imports of the system's timers it
// does to the real plug-in's too: a terminal that runs a plug-in's timers
// on a clock of its own (as varnel's scenarios do) still runs them. In a
// terminal that leaves imports alone this changes nothing.
void PassOnImport(HMODULE hReal, const char *pszName, const void *pfnProxyImport) {
  const HMODULE hUser = GetModuleHandleA("user32.dll");
  const void *pfnSystem = hUser != NULL ? reinterpret_cast<const void *>(GetProcAddress(hUser, pszName)) : nullptr;
  if (pfnSystem == nullptr || pfnSystem == pfnProxyImport) return;
  varnel::RedirectImport(hReal, pfnSystem, pfnProxyImport);
}

void Say(const std::string &strLine) { OutputDebugStringA(("ZR_Arbitrage record: " + strLine + "\n").c_str()); }

}  // namespace

bool CRealPlugin::Ensure(HMODULE hProxy) {
  if (m_hModule != NULL || m_bTried) return m_hModule != NULL;
  m_bTried = true;
  char szPath[MAX_PATH] = {};
  const DWORD nLength = GetModuleFileNameA(hProxy, szPath, MAX_PATH);
  std::string strPath(szPath, nLength < MAX_PATH ? nLength : 0);
  const size_t nSlash = strPath.find_last_of("\\/");
  strPath = (nSlash == std::string::npos ? std::string() : strPath.substr(0, nSlash + 1)) + kFileName;
  m_hModule = LoadLibraryA(strPath.c_str());
  if (m_hModule == NULL) {
    Say("cannot load " + strPath + " (error " + std::to_string(GetLastError()) + "); every export does nothing");
    return false;
  }
  if (LPCSTR pszMissing = BindExports(m_hModule)) {
    Say(strPath + " does not export " + pszMissing + "; every export does nothing");
    FreeLibrary(m_hModule);
    m_hModule = NULL;
    return false;
  }
  // Read through the proxy's own import slots, as the terminal left them.
  PassOnImport(m_hModule, "SetTimer", reinterpret_cast<const void *>(&SetTimer));
  PassOnImport(m_hModule, "KillTimer", reinterpret_cast<const void *>(&KillTimer));
  return true;
}

void CRealPlugin::Unload() {
  if (m_hModule != NULL) FreeLibrary(m_hModule);
  m_hModule = NULL;
  ClearExports();
}
