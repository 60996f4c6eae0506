#include "RealPlugin.h"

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
  BYTE *pBase = reinterpret_cast<BYTE *>(hReal);
  const auto *pDos = reinterpret_cast<const IMAGE_DOS_HEADER *>(pBase);
  if (pDos->e_magic != IMAGE_DOS_SIGNATURE) return;
  const auto *pNt = reinterpret_cast<const IMAGE_NT_HEADERS *>(pBase + pDos->e_lfanew);
  const IMAGE_DATA_DIRECTORY &dir = pNt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (dir.VirtualAddress == 0) return;
  for (auto *pImport = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR *>(pBase + dir.VirtualAddress);
       pImport->Name != 0; ++pImport) {
    for (auto *pThunk = reinterpret_cast<IMAGE_THUNK_DATA *>(pBase + pImport->FirstThunk); pThunk->u1.Function != 0;
         ++pThunk) {
      if (reinterpret_cast<const void *>(pThunk->u1.Function) != pfnSystem) continue;
      DWORD dwOld = 0;
      if (VirtualProtect(&pThunk->u1.Function, sizeof pThunk->u1.Function, PAGE_READWRITE, &dwOld)) {
        pThunk->u1.Function = reinterpret_cast<ULONG_PTR>(pfnProxyImport);
        VirtualProtect(&pThunk->u1.Function, sizeof pThunk->u1.Function, dwOld, &dwOld);
      }
    }
  }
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
