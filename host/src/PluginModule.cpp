/*
 * Keeps a library handle and its bound exports in step, so that a load ends with both set or
 * neither.
 */
#include "PluginModule.h"

#include "terminal/HostClock.h"

PluginModule::~PluginModule() { Unload(); }

bool PluginModule::Load(const std::string &path, std::string *pError) {
  // An earlier library is released first, since overwriting its handle would leave it loaded for
  // good.
  Unload();
  m_strPath = path;
  m_hModule = LoadLibraryA(path.c_str());
  if (m_hModule == NULL) {
    *pError = "cannot load " + path + " (error " + std::to_string(GetLastError()) + ")";
    return false;
  }
  if (LPCSTR pszMissing = BindExports(m_hModule)) {
    *pError = m_strPath + " is not a plug-in: it does not export " + pszMissing;
    Unload();
    return false;
  }
  varnel::AttachPluginToClock(m_hModule);
  return true;
}

void PluginModule::Unload() {
  if (m_hModule != NULL) FreeLibrary(m_hModule);
  m_hModule = NULL;
  ClearExports();
}
