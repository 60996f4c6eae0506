// The handle maps of one module state: its permanent HWND-to-CWnd map and
// its temporary wrappers made by CWnd::FromHandle. Neither allocates for
// the first windows, and neither throws (handle_map.h).
#pragma once

#include <afxwin.h>

#include "afx/handle_map.h"

namespace plat {

struct WndMaps {
  afx::HandleMap<CWnd *> permanent;
  afx::HandleMap<CWnd *> temporary;  // owned
  WndMaps *pNext = nullptr;          // every module state's maps, in one list
  ~WndMaps();
  void DeleteTemporary();
};

// The maps of a module state, made on first use and kept by the library
// (a module state may go with its module; its maps stay until the process
// ends, emptied as its windows go). Null when state is null or there is no
// memory for them.
WndMaps *MapsOf(AFX_MODULE_STATE *state) noexcept;
// Removes a destroyed window from every module state's maps.
void ForgetWindowEverywhere(HWND hwnd) noexcept;
void DeleteAllTemporary() noexcept;
// Permanent and temporary entries of every module state's maps.
size_t CountWrappedWindows() noexcept;

}  // namespace plat
