// The MFC layer's maps from GDI handles to wrappers: the wrapper attached to
// a handle (it owns the handle) and the temporary one FromHandle made.
//
// A live pen, brush, font or bitmap keeps its CGdiObject wrappers, and a live
// DC its CDC wrappers, in its own table entry (one lookup, no allocation).
// The maps below hold only what has no such entry: a wrapper attached to a
// handle of another kind or to a value that is no live handle, and a wrapper
// whose handle was deleted under it.
#pragma once

#include <afxwin.h>

#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace plat::gdi {
struct Object;
}

namespace plat::afx {

struct HandleMaps {
  static HandleMaps &Get();

  // The wrapper of h: the attached one, else a temporary of the handle's type.
  CGdiObject *GdiObject(HGDIOBJ h);
  CDC *Dc(HDC h);
  // Drops the temporary wrappers of h, if any.
  void Forget(HANDLE h);

  void AttachGdi(HGDIOBJ h, CGdiObject *wrapper);
  void DetachGdi(HGDIOBJ h, const CGdiObject *wrapper);
  void AttachDc(HDC h, CDC *wrapper);
  void DetachDc(HDC h, const CDC *wrapper);

  // The object of h goes away: its temporary wrapper with it, an attached
  // wrapper moves to the maps.
  void Gone(gdi::Object &o);

  std::unordered_map<HGDIOBJ, CGdiObject *> otherGdi;
  std::unordered_map<HDC, CDC *> otherDc;
};

// p as a T, or null: most wrappers are exactly a T, which needs no
// dynamic_cast.
template <class T>
T *WrapperAs(CGdiObject *p) {
  if constexpr (std::is_same_v<T, CGdiObject>) {
    return p;
  } else {
    if (!p) return nullptr;
    if (typeid(*p) == typeid(T)) return static_cast<T *>(p);
    return dynamic_cast<T *>(p);
  }
}

}  // namespace plat::afx
