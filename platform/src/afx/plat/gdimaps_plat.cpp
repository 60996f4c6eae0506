// The GDI handle maps on the stand-in. A live pen, brush, font or bitmap
// keeps its CGdiObject wrappers, and a live DC its CDC wrappers, in its own
// table entry (one lookup, no allocation). The maps here hold only what has
// no such entry: a wrapper attached to a handle of another kind or to a
// value that is no live handle, and a wrapper whose handle was deleted
// under it. Nothing here throws: a wrapper that finds no room in these maps
// is simply not found by handle.
#include <afxwin.h>

#include <new>

#include "afx/gdimaps.h"
#include "afx/handle_map.h"
#include "afx/temporary_wrappers.h"
#include "gdi/device_context.h"
#include "gdi/gdi_objects.h"

namespace plat::afx {

using gdi::HandleTable;
using gdi::Kind;

namespace {

bool IsGdiKind(Kind k) { return k == Kind::Pen || k == Kind::Brush || k == Kind::Font || k == Kind::Bitmap; }

gdi::Object *LiveGdi(HANDLE h) {
  gdi::Object *o = HandleTable::Get().Find(h);
  return o && IsGdiKind(o->kind) ? o : nullptr;
}

gdi::Object *LiveDc(HANDLE h) {
  gdi::Object *o = HandleTable::Get().Find(h);
  return o && o->kind == Kind::DC ? o : nullptr;
}

// A temporary wrapper never owns its handle: it is cleared before the
// wrapper is deleted.
void DropTemporary(gdi::Object &o) {
  CObject *t = o.afxTemporary;
  if (!t) return;
  o.afxTemporary = nullptr;
  if (o.kind == Kind::DC) {
    CDC *dc = static_cast<CDC *>(t);
    dc->m_hDC = dc->m_hAttribDC = nullptr;
  } else {
    static_cast<CGdiObject *>(t)->m_hObject = nullptr;
  }
  FreeTemporary(t);
}

template <class T, class M>
T *FindOther(M &map, const void *h) {
  auto found = map.Find(h);
  return found ? *found : nullptr;
}

template <class M, class T>
void EraseOther(M &map, const void *h, const T *wrapper) {
  auto found = map.Find(h);
  if (found != nullptr && (!wrapper || *found == wrapper)) map.Erase(h);
}

// Wrappers that have no table entry to live in.
struct OtherWrappers {
  HandleMap<CGdiObject *, 16> gdi;
  HandleMap<CDC *, 16> dc;
  // Temporaries whose object was deleted through them, keyed by the
  // wrapper: they stay alive, handle cleared, until the message loop is idle.
  HandleMap<CGdiObject *> orphans;  // owned
};

OtherWrappers &Others() {
  // Made in place and never destroyed: it outlives every static wrapper.
  alignas(OtherWrappers) static unsigned char storage[sizeof(OtherWrappers)];
  static OtherWrappers *others = new (storage) OtherWrappers;
  return *others;
}

// The object of a handle goes away: its temporary wrapper with it, an
// attached wrapper moves to the other maps.
void Gone(gdi::Object &o) {
  DropTemporary(o);
  if (!o.afxAttached) return;
  // Without room the wrapper is forgotten: it keeps the dead handle, and
  // its own DeleteObject is refused as for any dead handle.
  if (o.kind == Kind::DC)
    Others().dc.Insert(o.handle, static_cast<CDC *>(o.afxAttached));
  else
    Others().gdi.Insert(o.handle, static_cast<CGdiObject *>(o.afxAttached));
  o.afxAttached = nullptr;
}

}  // namespace

CGdiObject *GdiWrapper(HGDIOBJ h) {
  if (!h) return nullptr;
  gdi::Object *o = LiveGdi(h);
  if (o && o->afxAttached) return static_cast<CGdiObject *>(o->afxAttached);
  if (CGdiObject *other = FindOther<CGdiObject>(Others().gdi, h)) return other;
  if (!o) return nullptr;
  if (o->afxTemporary) return static_cast<CGdiObject *>(o->afxTemporary);
  CGdiObject *obj;
  switch (o->kind) {
    case Kind::Pen: obj = NewTemporaryGdi(WrapperKind::Pen); break;
    case Kind::Brush: obj = NewTemporaryGdi(WrapperKind::Brush); break;
    case Kind::Font: obj = NewTemporaryGdi(WrapperKind::Font); break;
    default: obj = NewTemporaryGdi(WrapperKind::Bitmap); break;
  }
  if (!obj) return nullptr;
  obj->m_hObject = h;
  o->afxTemporary = obj;
  return obj;
}

CDC *DcWrapper(HDC h) {
  if (!h) return nullptr;
  gdi::Object *o = LiveDc(h);
  if (o && o->afxAttached) return static_cast<CDC *>(o->afxAttached);
  if (CDC *other = FindOther<CDC>(Others().dc, h)) return other;
  if (!o) return nullptr;
  if (o->afxTemporary) return static_cast<CDC *>(o->afxTemporary);
  CDC *dc = NewTemporaryDc();
  if (!dc) return nullptr;
  dc->m_hDC = dc->m_hAttribDC = h;
  o->afxTemporary = dc;
  return dc;
}

void AttachGdi(HGDIOBJ h, CGdiObject *wrapper) {
  gdi::Object *o = HandleTable::Get().Find(h);
  if (o) DropTemporary(*o);
  EraseOther(Others().gdi, h, static_cast<const CGdiObject *>(nullptr));
  if (o && IsGdiKind(o->kind))
    o->afxAttached = wrapper;
  else
    Others().gdi.Insert(h, wrapper);
}

void DetachGdi(HGDIOBJ h, const CGdiObject *wrapper) {
  gdi::Object *o = LiveGdi(h);
  if (o && o->afxAttached == wrapper) {
    o->afxAttached = nullptr;
    return;
  }
  EraseOther(Others().gdi, h, wrapper);
}

void AttachDc(HDC h, CDC *wrapper) {
  gdi::Object *o = HandleTable::Get().Find(h);
  if (o) DropTemporary(*o);
  EraseOther(Others().dc, h, static_cast<const CDC *>(nullptr));
  if (o && o->kind == Kind::DC)
    o->afxAttached = wrapper;
  else
    Others().dc.Insert(h, wrapper);
}

void DetachDc(HDC h, const CDC *wrapper) {
  gdi::Object *o = LiveDc(h);
  if (o && o->afxAttached == wrapper) {
    o->afxAttached = nullptr;
    return;
  }
  EraseOther(Others().dc, h, wrapper);
}

BOOL DeleteWrappedObject(CGdiObject *wrapper) {
  HGDIOBJ h = wrapper->m_hObject;
  // The common case, a wrapper deleting the live object it is attached to:
  // let go of it first, so that its going does not keep this wrapper by value.
  gdi::Object *o = HandleTable::Get().Find(h);
  const bool attached = o && o->afxAttached == wrapper;
  const bool temporary = o && o->afxTemporary == wrapper;
  if (attached) o->afxAttached = nullptr;
  if (temporary) o->afxTemporary = nullptr;
  if (!::DeleteObject(h)) {
    if (attached) o->afxAttached = wrapper;
    if (temporary) o->afxTemporary = wrapper;
    return FALSE;
  }
  wrapper->m_hObject = NULL;
  if (temporary && !Others().orphans.Insert(wrapper, wrapper)) {
    // No room to keep it until the loop is idle, and the caller may still
    // use it: it stays allocated (a few bytes, once memory is out).
    ::OutputDebugStringA("winplat: no memory to keep a deleted temporary GDI wrapper; it is left allocated\n");
  }
  if (attached || temporary) return TRUE;
  DetachGdi(h, wrapper);
  if (gdi::Object *left = HandleTable::Get().Find(h)) DropTemporary(*left);
  return TRUE;
}

// A temporary wrapper lives in its object's entry until the object goes;
// only the orphans go here.
void DeleteTemporaryGdi() noexcept {
  const void *key;
  CGdiObject *orphan;
  while (Others().orphans.TakeAny(&key, &orphan)) FreeTemporary(orphan);
}

}  // namespace plat::afx

void plat::gdi::ForgetWrappers(Object &o) { plat::afx::Gone(o); }
