// The GDI handle maps: maps keyed by handle, as MFC keeps them. A temporary wrapper is made of the class that matches
// the kind GDI reports for the handle (GetObjectType), and is made anew when a handle comes back as another kind of
// object; temporaries go when the outermost call into the module returns. Nothing here throws: the maps never do, and
// a wrapper that finds no room in them still owns its handle (a lookup of
// that handle then makes a temporary wrapper, as for any other handle).
#include <afxwin.h>

#include <new>

#include "afx/gdimaps.h"
#include "afx/handle_map.h"
#include "afx/temporary_wrappers.h"

namespace plat::afx {
namespace {

struct Temporary {
  CObject *pWrapper = nullptr;
  DWORD dwKind = 0;  // GetObjectType of the handle when the wrapper was made
};

struct Maps {
  HandleMap<CGdiObject *> attachedGdi;
  HandleMap<CDC *> attachedDc;
  HandleMap<Temporary> temporary;  // owned
  // Temporaries whose object was deleted through them, keyed by the
  // wrapper: they stay alive, handle cleared, until the temporaries go.
  HandleMap<CGdiObject *> orphans;  // owned
};

Maps &TheMaps() {
  // Made in place and never destroyed: it outlives every static wrapper.
  alignas(Maps) static unsigned char storage[sizeof(Maps)];
  static Maps *maps = new (storage) Maps;
  return *maps;
}

bool IsDcKind(DWORD kind) { return kind == OBJ_DC || kind == OBJ_MEMDC || kind == OBJ_METADC || kind == OBJ_ENHMETADC; }

CGdiObject *NewGdiWrapper(DWORD kind) {
  switch (kind) {
    case OBJ_PEN:
    case OBJ_EXTPEN: return NewTemporaryGdi(WrapperKind::Pen);
    case OBJ_BRUSH: return NewTemporaryGdi(WrapperKind::Brush);
    case OBJ_FONT: return NewTemporaryGdi(WrapperKind::Font);
    case OBJ_BITMAP: return NewTemporaryGdi(WrapperKind::Bitmap);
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
  FreeTemporary(t.pWrapper);
}

void DropTemporary(HANDLE h) {
  Temporary *found = TheMaps().temporary.Find(h);
  if (found == nullptr) return;
  const Temporary t = *found;
  TheMaps().temporary.Erase(h);
  DeleteTemporary(t);
}

// The live temporary of h if it was made for an object of this kind.
CObject *FindTemporary(HANDLE h, DWORD kind) {
  Temporary *found = TheMaps().temporary.Find(h);
  if (found == nullptr) return nullptr;
  if (found->dwKind == kind) return found->pWrapper;
  DropTemporary(h);
  return nullptr;
}

// Enters a new temporary wrapper; without room it is freed and the lookup
// finds no wrapper.
template <class T>
T *Enter(HANDLE h, T *wrapper, DWORD kind) {
  if (TheMaps().temporary.Insert(h, Temporary{wrapper, kind})) return wrapper;
  DeleteTemporary(Temporary{wrapper, kind});
  return nullptr;
}

}  // namespace

CGdiObject *GdiWrapper(HGDIOBJ h) {
  if (!h) return nullptr;
  if (CGdiObject **a = TheMaps().attachedGdi.Find(h)) return *a;
  const DWORD kind = ::GetObjectType(h);
  if (CObject *t = FindTemporary(h, kind)) return static_cast<CGdiObject *>(t);
  CGdiObject *obj = NewGdiWrapper(kind);
  if (!obj) return nullptr;
  obj->m_hObject = h;
  return Enter(h, obj, kind);
}

CDC *DcWrapper(HDC h) {
  if (!h) return nullptr;
  if (CDC **a = TheMaps().attachedDc.Find(h)) return *a;
  const DWORD kind = ::GetObjectType(h);
  if (!IsDcKind(kind)) return nullptr;
  if (CObject *t = FindTemporary(h, kind)) return static_cast<CDC *>(t);
  CDC *dc = NewTemporaryDc();
  if (!dc) return nullptr;
  dc->m_hDC = dc->m_hAttribDC = h;
  return Enter(h, dc, kind);
}

void AttachGdi(HGDIOBJ h, CGdiObject *wrapper) {
  DropTemporary(h);
  TheMaps().attachedGdi.Insert(h, wrapper);
}

void DetachGdi(HGDIOBJ h, const CGdiObject *wrapper) {
  CGdiObject **a = TheMaps().attachedGdi.Find(h);
  if (a != nullptr && *a == wrapper) TheMaps().attachedGdi.Erase(h);
}

void AttachDc(HDC h, CDC *wrapper) {
  DropTemporary(h);
  TheMaps().attachedDc.Insert(h, wrapper);
}

void DetachDc(HDC h, const CDC *wrapper) {
  CDC **a = TheMaps().attachedDc.Find(h);
  if (a != nullptr && *a == wrapper) TheMaps().attachedDc.Erase(h);
}

BOOL DeleteWrappedObject(CGdiObject *wrapper) {
  HGDIOBJ h = wrapper->m_hObject;
  if (!::DeleteObject(h)) return FALSE;
  DetachGdi(h, wrapper);
  wrapper->m_hObject = NULL;
  Temporary *found = TheMaps().temporary.Find(h);
  if (found != nullptr && found->pWrapper == wrapper) {
    TheMaps().temporary.Erase(h);
    if (!TheMaps().orphans.Insert(wrapper, wrapper)) {
      // No room to keep it until the temporaries go, and the caller may
      // still use it: it stays allocated (a few bytes, once memory is out).
      ::OutputDebugStringA("winplat: no memory to keep a deleted temporary GDI wrapper; it is left allocated\n");
    }
  } else {
    DropTemporary(h);
  }
  return TRUE;
}

void DeleteTemporaryGdi() noexcept {
  const void *key;
  Temporary t;
  while (TheMaps().temporary.TakeAny(&key, &t)) DeleteTemporary(t);
  CGdiObject *orphan;
  while (TheMaps().orphans.TakeAny(&key, &orphan)) FreeTemporary(orphan);
}

}  // namespace plat::afx
