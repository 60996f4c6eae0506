#include "PluginModule.h"

#include "util/HostClock.h"
#include "util/CallMarker.h"
#include "util/LibraryCheck.h"

using varnel::CallMarker;

PluginModule::~PluginModule() { Unload(); }

namespace {

// Only a path names the file the loader takes; a bare name is searched for.
bool NamesAFolder(const std::string &path) {
  return path.find_first_of(VARNEL_BACKSLASH_PATHS ? "/\\" : "/") != std::string::npos;
}

}  // namespace

bool PluginModule::Load(const std::string &path, std::string *pError) {
  Unload();
  m_strPath = path;
  if (NamesAFolder(path) && !varnel::WhyNotLoadable(path).empty()) {
    *pError = "cannot load " + path;
    SetLastError(ERROR_BAD_EXE_FORMAT);
    return false;
  }
  {
    // The library's start-up code runs inside the loader.
    const CallMarker marker("LoadLibraryA");
    m_hModule = LoadLibraryA(path.c_str());
  }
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
  if (m_hModule != NULL) {
    const CallMarker marker("FreeLibrary");
    FreeLibrary(m_hModule);
  }
  m_hModule = NULL;
  ClearExports();
}

void PluginModule::ArrangeWnd(int nWidth, int nHeight, UINT nSlot) {
  const CallMarker marker("ZR_ArrangeWnd", static_cast<long>(nSlot));
  Exports::ArrangeWnd(nWidth, nHeight, nSlot);
}

void PluginModule::ExitModule(UINT nSlot) {
  const CallMarker marker("ZR_ExitModule", static_cast<long>(nSlot));
  Exports::ExitModule(nSlot);
}

void PluginModule::GetCurrentGPInfo() {
  const CallMarker marker("ZR_GetCurrentGPInfo");
  Exports::GetCurrentGPInfo();
}

void PluginModule::GetModuleInfo(void *pInfo) {
  const CallMarker marker("ZR_GetModuleInfo");
  Exports::GetModuleInfo(pInfo);
}

int PluginModule::InitModule() {
  const CallMarker marker("ZR_InitModule");
  return Exports::InitModule();
}

int PluginModule::ProcMsg(UINT message, WPARAM wParam, LPARAM lParam, UINT nSlot) {
  const CallMarker marker("ZR_ProcMsg", static_cast<long>(nSlot));
  return Exports::ProcMsg(message, wParam, lParam, nSlot);
}

void PluginModule::RegisterCallBack(PluginRequestFunc pfnRequest, PluginLinkFunc pfnLink) {
  const CallMarker marker("ZR_RegisterCallBack");
  Exports::RegisterCallBack(pfnRequest, pfnLink);
}

int PluginModule::SetCurrentGPCode() {
  const CallMarker marker("ZR_SetCurrentGPCode");
  return Exports::SetCurrentGPCode();
}

void PluginModule::SetScheme(PluginColourBlock colours, PluginFontBlock fonts) {
  const CallMarker marker("ZR_SetScheme");
  Exports::SetScheme(colours, fonts);
}

int PluginModule::ShowFunc() {
  const CallMarker marker("ZR_ShowFunc");
  return Exports::ShowFunc();
}

int PluginModule::ShowModule(HWND hWndSlot, DWORD dwIgnored, UINT nSlot) {
  const CallMarker marker("ZR_ShowModule", static_cast<long>(nSlot));
  return Exports::ShowModule(hWndSlot, dwIgnored, nSlot);
}

void PluginModule::UnInitModule() {
  const CallMarker marker("ZR_UnInitModule");
  Exports::UnInitModule();
}
