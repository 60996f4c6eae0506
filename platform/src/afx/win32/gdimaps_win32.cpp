// The GDI handle maps on a real Win32: maps keyed by handle, as MFC keeps
// them. A temporary wrapper is made of the class that matches the kind GDI
// reports for the handle (GetObjectType), and is made anew when a handle
// comes back as another kind of object; temporaries go when the outermost
// call into the module returns.
#include <afxwin.h>

#include <unordered_map>
#include <vector>

#include "afx/gdimaps.h"

namespace plat::afx {
namespace {

struct Temporary {
  CObject *pWrapper;
  DWORD dwKind;  // GetObjectType of the handle when the wrapper was made
};

struct Maps {
  std::unordered_map<HGDIOBJ, CGdiObject *> attachedGdi;
  std::unordered_map<HDC, CDC *> attachedDc;
  std::unordered_map<HANDLE, Temporary> temporary;  // owned
  // Temporaries whose object was deleted through them: they stay alive,
  // handle cleared, until the temporaries go.
  std::vector<CGdiObject *> orphans;  // owned
};

Maps &TheMaps() {
  static Maps *maps = new Maps;  // outlives every static wrapper
  return *maps;
}

bool IsDcKind(DWORD kind) { return kind == OBJ_DC || kind == OBJ_MEMDC || kind == OBJ_METADC || kind == OBJ_ENHMETADC; }

CGdiObject *NewGdiWrapper(DWORD kind) {
  switch (kind) {
    case OBJ_PEN:
    case OBJ_EXTPEN: return new CPen;
    case OBJ_BRUSH: return new CBrush;
    case OBJ_FONT: return new CFont;
    case OBJ_BITMAP: return new CBitmap;
    default: return nullptr;
  }
}

// A temporary wrapper never owns its handle: it is cleared before the
// wrapper is deleted.
void DeleteTemporary(const Temporary &t) {
  if (IsDcKind(t.dwKind)) {
    CDC *dc = static_cast<CDC *>(t.pWrapper);
    dc->m_hDC = dc->m_hAttribDC = nullptr;
  } else {
    static_cast<CGdiObject *>(t.pWrapper)->m_hObject = nullptr;
  }
  delete t.pWrapper;
}

void DropTemporary(HANDLE h) {
  auto it = TheMaps().temporary.find(h);
  if (it == TheMaps().temporary.end()) return;
  const Temporary t = it->second;
  TheMaps().temporary.erase(it);
  DeleteTemporary(t);
}

// The live temporary of h if it was made for an object of this kind.
CObject *FindTemporary(HANDLE h, DWORD kind) {
  auto it = TheMaps().temporary.find(h);
  if (it == TheMaps().temporary.end()) return nullptr;
  if (it->second.dwKind == kind) return it->second.pWrapper;
  DropTemporary(h);
  return nullptr;
}

}  // namespace

CGdiObject *GdiWrapper(HGDIOBJ h) {
  if (!h) return nullptr;
  auto a = TheMaps().attachedGdi.find(h);
  if (a != TheMaps().attachedGdi.end()) return a->second;
  const DWORD kind = ::GetObjectType(h);
  if (CObject *t = FindTemporary(h, kind)) return static_cast<CGdiObject *>(t);
  CGdiObject *obj = NewGdiWrapper(kind);
  if (!obj) return nullptr;
  obj->m_hObject = h;
  TheMaps().temporary[h] = Temporary{obj, kind};
  return obj;
}

CDC *DcWrapper(HDC h) {
  if (!h) return nullptr;
  auto a = TheMaps().attachedDc.find(h);
  if (a != TheMaps().attachedDc.end()) return a->second;
  const DWORD kind = ::GetObjectType(h);
  if (!IsDcKind(kind)) return nullptr;
  if (CObject *t = FindTemporary(h, kind)) return static_cast<CDC *>(t);
  CDC *dc = new CDC;
  dc->m_hDC = dc->m_hAttribDC = h;
  TheMaps().temporary[h] = Temporary{dc, kind};
  return dc;
}

void AttachGdi(HGDIOBJ h, CGdiObject *wrapper) {
  DropTemporary(h);
  TheMaps().attachedGdi[h] = wrapper;
}

void DetachGdi(HGDIOBJ h, const CGdiObject *wrapper) {
  auto it = TheMaps().attachedGdi.find(h);
  if (it != TheMaps().attachedGdi.end() && it->second == wrapper) TheMaps().attachedGdi.erase(it);
}

void AttachDc(HDC h, CDC *wrapper) {
  DropTemporary(h);
  TheMaps().attachedDc[h] = wrapper;
}

void DetachDc(HDC h, const CDC *wrapper) {
  auto it = TheMaps().attachedDc.find(h);
  if (it != TheMaps().attachedDc.end() && it->second == wrapper) TheMaps().attachedDc.erase(it);
}

BOOL DeleteWrappedObject(CGdiObject *wrapper) {
  HGDIOBJ h = wrapper->m_hObject;
  if (!::DeleteObject(h)) return FALSE;
  DetachGdi(h, wrapper);
  wrapper->m_hObject = NULL;
  auto it = TheMaps().temporary.find(h);
  if (it != TheMaps().temporary.end() && it->second.pWrapper == wrapper) {
    TheMaps().temporary.erase(it);
    TheMaps().orphans.push_back(wrapper);
  } else {
    DropTemporary(h);
  }
  return TRUE;
}

void DeleteTemporaryGdi() {
  std::unordered_map<HANDLE, Temporary> doomed;
  doomed.swap(TheMaps().temporary);
  for (auto &entry : doomed) DeleteTemporary(entry.second);
  std::vector<CGdiObject *> orphans;
  orphans.swap(TheMaps().orphans);
  for (CGdiObject *p : orphans) delete p;
}

}  // namespace plat::afx
