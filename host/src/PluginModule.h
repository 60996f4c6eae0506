// A plug-in loaded as the terminal loads it: LoadLibraryA, then the twelve
// exports by name, each as a typed pointer with the plug-in's calling
// convention (cdecl; the two callbacks it is handed are stdcall), in the
// table the plug-in declares. Every export is called through a member of
// the same name that marks the call for the crash report (CallMarker.h).
#pragma once

#include <windows.h>

#include <string>

#include "module/ArbitrageExports.h"
#include "wire/HostCallbackTypes.h"
#include "wire/ModuleInfoLayout.h"
#include "wire/SchemeLayout.h"

typedef varnel::ColourBlock PluginColourBlock;
typedef varnel::FontBlock PluginFontBlock;

// The callbacks a plug-in is handed are the terminal's own (stdcall).
typedef varnel::HostReserved7 PluginReserved;
typedef varnel::HostRequestCallback PluginRequestFunc;
typedef varnel::HostLinkCallback PluginLinkFunc;

class PluginModule : private ArbitrageExports<PluginRequestFunc, PluginLinkFunc, PluginColourBlock, PluginFontBlock> {
 public:
  enum { kModuleInfoSize = varnel::kModuleInfoBytes };

  PluginModule() = default;
  ~PluginModule();
  PluginModule(const PluginModule &) = delete;
  PluginModule &operator=(const PluginModule &) = delete;

  // Loads the library and binds every export. A file that is no library
  // of this system, or one cut short, is refused before the loader maps it
  // (LibraryCheck.h). On failure the library is not kept and *pError says
  // why in one line: "cannot load PATH" when the loading failed, with
  // GetLastError set.
  bool Load(const std::string &path, std::string *pError);
  void Unload();
  bool IsLoaded() const { return m_hModule != NULL; }
  HMODULE Handle() const { return m_hModule; }
  const std::string &Path() const { return m_strPath; }

  // The exports, each call marked.
  void ArrangeWnd(int nWidth, int nHeight, UINT nSlot);
  void ExitModule(UINT nSlot);
  void GetCurrentGPInfo();
  void GetModuleInfo(void *pInfo);
  int InitModule();
  int ProcMsg(UINT message, WPARAM wParam, LPARAM lParam, UINT nSlot);
  void RegisterCallBack(PluginRequestFunc pfnRequest, PluginLinkFunc pfnLink);
  int SetCurrentGPCode();
  void SetScheme(PluginColourBlock colours, PluginFontBlock fonts);
  int ShowFunc();
  int ShowModule(HWND hWndSlot, DWORD dwIgnored, UINT nSlot);
  void UnInitModule();

 private:
  typedef ArbitrageExports<PluginRequestFunc, PluginLinkFunc, PluginColourBlock, PluginFontBlock> Exports;

  HMODULE m_hModule = NULL;
  std::string m_strPath;
};
