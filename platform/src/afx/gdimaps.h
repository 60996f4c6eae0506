// The MFC layer's maps from GDI handles to wrappers: permanent entries for
// wrappers that own their handle, temporary ones made by FromHandle.
#pragma once

#include <afxwin.h>

#include <memory>
#include <unordered_map>

namespace plat::afx {

struct HandleMaps {
  static HandleMaps &Get();

  // The wrapper of h: the attached one, else a temporary of the handle's type.
  CGdiObject *GdiObject(HGDIOBJ h);
  CDC *Dc(HDC h);
  // Drops the temporary wrapper of h, if any; its handle is gone.
  void Forget(HANDLE h);

  std::unordered_map<HGDIOBJ, CGdiObject *> permanentGdi;
  std::unordered_map<HGDIOBJ, std::unique_ptr<CGdiObject>> temporaryGdi;
  std::unordered_map<HDC, CDC *> permanentDc;
  std::unordered_map<HDC, std::unique_ptr<CDC>> temporaryDc;
};

}  // namespace plat::afx
