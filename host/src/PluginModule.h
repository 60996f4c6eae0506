// A plug-in loaded as the terminal loads it: LoadLibraryA, then the twelve
// exports by name, each as a typed pointer with the plug-in's calling
// convention (cdecl; the two callbacks it is handed are stdcall).
#pragma once

#include <windows.h>

#include <string>

#include "answers/HostCallbackTypes.h"

struct PluginColourBlock {
  BYTE abyData[160];
};
struct PluginFontBlock {
  BYTE abyData[126];
};

// The callbacks a plug-in is handed are the terminal's own (stdcall).
typedef varnel::HostReserved7 PluginReserved;
typedef varnel::HostRequestCallback PluginRequestFunc;
typedef varnel::HostLinkCallback PluginLinkFunc;

class PluginModule {
 public:
  enum { kModuleInfoSize = 345 };

  PluginModule() = default;
  ~PluginModule();
  PluginModule(const PluginModule &) = delete;
  PluginModule &operator=(const PluginModule &) = delete;

  // Loads the library and binds every export. On failure the library is not
  // kept and *pError says why in one line.
  bool Load(const std::string &path, std::string *pError);
  void Unload();
  bool IsLoaded() const { return m_hModule != NULL; }
  HMODULE Handle() const { return m_hModule; }
  const std::string &Path() const { return m_strPath; }

  void(CDECL *ArrangeWnd)(int nWidth, int nHeight, UINT nSlot) = nullptr;
  void(CDECL *ExitModule)(UINT nSlot) = nullptr;
  void(CDECL *GetCurrentGPInfo)() = nullptr;
  void(CDECL *GetModuleInfo)(void *pInfo) = nullptr;
  int(CDECL *InitModule)() = nullptr;
  int(CDECL *ProcMsg)(UINT message, WPARAM wParam, LPARAM lParam, UINT nSlot) = nullptr;
  void(CDECL *RegisterCallBack)(PluginRequestFunc pfnRequest, PluginLinkFunc pfnLink) = nullptr;
  int(CDECL *SetCurrentGPCode)() = nullptr;
  void(CDECL *SetScheme)(PluginColourBlock colours, PluginFontBlock fonts) = nullptr;
  int(CDECL *ShowFunc)() = nullptr;
  int(CDECL *ShowModule)(HWND hWndSlot, DWORD dwIgnored, UINT nSlot) = nullptr;
  void(CDECL *UnInitModule)() = nullptr;

 private:
  template <typename Func>
  bool Bind(const char *pszName, Func *pFunc, std::string *pError);

  HMODULE m_hModule = NULL;
  std::string m_strPath;
};
