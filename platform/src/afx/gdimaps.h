// The MFC layer's maps from GDI handles to wrappers: the wrapper attached to
// a handle (it owns the handle) and the temporary one FromHandle made, in
// maps keyed by handle (gdimaps.cpp).
#pragma once

#include <afxwin.h>

#include <type_traits>
#include <typeinfo>

namespace plat::afx {

// The wrapper of h: the attached one, else a temporary of the kind of
// object h is; null when h is no live pen, brush, font or bitmap (no DC).
CGdiObject *GdiWrapper(HGDIOBJ h);
CDC *DcWrapper(HDC h);

void AttachGdi(HGDIOBJ h, CGdiObject *wrapper);
void DetachGdi(HGDIOBJ h, const CGdiObject *wrapper);
void AttachDc(HDC h, CDC *wrapper);
void DetachDc(HDC h, const CDC *wrapper);

// Deletes the object wrapper->m_hObject and lets wrapper go of it; FALSE,
// with nothing changed, when GDI refuses.
BOOL DeleteWrappedObject(CGdiObject *wrapper);

// Frees every temporary GDI and DC wrapper (their handles stay).
void DeleteTemporaryGdi() noexcept;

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
