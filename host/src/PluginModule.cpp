#include "PluginModule.h"

PluginModule::~PluginModule() { Unload(); }

template <typename Func>
bool PluginModule::Bind(const char *pszName, Func *pFunc, std::string *pError) {
  FARPROC proc = GetProcAddress(m_hModule, pszName);
  if (proc == NULL) {
    *pError = m_strPath + " is not a plug-in: it does not export " + pszName;
    return false;
  }
  // Through the generic function pointer type, as the compiler wants it.
  *pFunc = reinterpret_cast<Func>(reinterpret_cast<void (*)()>(proc));
  return true;
}

bool PluginModule::Load(const std::string &path, std::string *pError) {
  Unload();
  m_strPath = path;
  m_hModule = LoadLibraryA(path.c_str());
  if (m_hModule == NULL) {
    *pError = "cannot load " + path + " (error " + std::to_string(GetLastError()) + ")";
    return false;
  }
  const bool bound = Bind("ZR_ArrangeWnd", &ArrangeWnd, pError) && Bind("ZR_ExitModule", &ExitModule, pError) &&
                     Bind("ZR_GetCurrentGPInfo", &GetCurrentGPInfo, pError) &&
                     Bind("ZR_GetModuleInfo", &GetModuleInfo, pError) && Bind("ZR_InitModule", &InitModule, pError) &&
                     Bind("ZR_ProcMsg", &ProcMsg, pError) &&
                     Bind("ZR_RegisterCallBack", &RegisterCallBack, pError) &&
                     Bind("ZR_SetCurrentGPCode", &SetCurrentGPCode, pError) &&
                     Bind("ZR_SetScheme", &SetScheme, pError) && Bind("ZR_ShowFunc", &ShowFunc, pError) &&
                     Bind("ZR_ShowModule", &ShowModule, pError) && Bind("ZR_UnInitModule", &UnInitModule, pError);
  if (!bound) {
    Unload();
    return false;
  }
  return true;
}

void PluginModule::Unload() {
  if (m_hModule != NULL) FreeLibrary(m_hModule);
  m_hModule = NULL;
  ArrangeWnd = nullptr;
  ExitModule = nullptr;
  GetCurrentGPInfo = nullptr;
  GetModuleInfo = nullptr;
  InitModule = nullptr;
  ProcMsg = nullptr;
  RegisterCallBack = nullptr;
  SetCurrentGPCode = nullptr;
  SetScheme = nullptr;
  ShowFunc = nullptr;
  ShowModule = nullptr;
  UnInitModule = nullptr;
}
