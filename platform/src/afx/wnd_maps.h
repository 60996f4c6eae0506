// The handle maps of one module state: its permanent HWND-to-CWnd map and
// its temporary wrappers made by CWnd::FromHandle.
#pragma once

#include <afxwin.h>

#include <unordered_map>

namespace plat {

struct WndMaps {
  std::unordered_map<HWND, CWnd *> permanent;
  std::unordered_map<HWND, CWnd *> temporary;  // owned
  ~WndMaps();
  void DeleteTemporary();
};

// The maps of a module state, made on first use and kept by the library
// (a module state may go with its module; its maps stay until the process
// ends, emptied as its windows go).
WndMaps *MapsOf(AFX_MODULE_STATE *state);
// Removes a destroyed window from every module state's maps.
void ForgetWindowEverywhere(HWND hwnd);
void DeleteAllTemporary();

}  // namespace plat
