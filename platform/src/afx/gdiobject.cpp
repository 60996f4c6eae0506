// CGdiObject and its pens, brushes, fonts and bitmaps; the handle maps that
// FromHandle reads.
#include <afxwin.h>

#include "afx/gdimaps.h"
#include "gdi/DeviceContext.h"
#include "gdi/GdiObjects.h"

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
  delete t;
}

template <class T, class M, class H>
T *FindOther(M &map, H h) {
  if (map.empty()) return nullptr;
  auto it = map.find(h);
  return it == map.end() ? nullptr : it->second;
}

template <class M, class H, class T>
void EraseOther(M &map, H h, const T *wrapper) {
  if (map.empty()) return;
  auto it = map.find(h);
  if (it != map.end() && (!wrapper || it->second == wrapper)) map.erase(it);
}

}  // namespace

HandleMaps &HandleMaps::Get() {
  static HandleMaps *maps = new HandleMaps;  // outlives every static wrapper
  return *maps;
}

CGdiObject *HandleMaps::GdiObject(HGDIOBJ h) {
  if (!h) return nullptr;
  gdi::Object *o = LiveGdi(h);
  if (o && o->afxAttached) return static_cast<CGdiObject *>(o->afxAttached);
  if (CGdiObject *other = FindOther<CGdiObject>(otherGdi, h)) return other;
  if (!o) return nullptr;
  if (o->afxTemporary) return static_cast<CGdiObject *>(o->afxTemporary);
  CGdiObject *obj;
  switch (o->kind) {
    case Kind::Pen: obj = new CPen; break;
    case Kind::Brush: obj = new CBrush; break;
    case Kind::Font: obj = new CFont; break;
    default: obj = new CBitmap; break;
  }
  obj->m_hObject = h;
  o->afxTemporary = obj;
  return obj;
}

CDC *HandleMaps::Dc(HDC h) {
  if (!h) return nullptr;
  gdi::Object *o = LiveDc(h);
  if (o && o->afxAttached) return static_cast<CDC *>(o->afxAttached);
  if (CDC *other = FindOther<CDC>(otherDc, h)) return other;
  if (!o) return nullptr;
  if (o->afxTemporary) return static_cast<CDC *>(o->afxTemporary);
  CDC *dc = new CDC;
  dc->m_hDC = dc->m_hAttribDC = h;
  o->afxTemporary = dc;
  return dc;
}

void HandleMaps::Forget(HANDLE h) {
  if (gdi::Object *o = HandleTable::Get().Find(h)) DropTemporary(*o);
}

void HandleMaps::AttachGdi(HGDIOBJ h, CGdiObject *wrapper) {
  gdi::Object *o = HandleTable::Get().Find(h);
  if (o) DropTemporary(*o);
  EraseOther(otherGdi, h, static_cast<const CGdiObject *>(nullptr));
  if (o && IsGdiKind(o->kind)) o->afxAttached = wrapper;
  else otherGdi[h] = wrapper;
}

void HandleMaps::DetachGdi(HGDIOBJ h, const CGdiObject *wrapper) {
  gdi::Object *o = LiveGdi(h);
  if (o && o->afxAttached == wrapper) {
    o->afxAttached = nullptr;
    return;
  }
  EraseOther(otherGdi, h, wrapper);
}

void HandleMaps::AttachDc(HDC h, CDC *wrapper) {
  gdi::Object *o = HandleTable::Get().Find(h);
  if (o) DropTemporary(*o);
  EraseOther(otherDc, h, static_cast<const CDC *>(nullptr));
  if (o && o->kind == Kind::DC) o->afxAttached = wrapper;
  else otherDc[h] = wrapper;
}

void HandleMaps::DetachDc(HDC h, const CDC *wrapper) {
  gdi::Object *o = LiveDc(h);
  if (o && o->afxAttached == wrapper) {
    o->afxAttached = nullptr;
    return;
  }
  EraseOther(otherDc, h, wrapper);
}

void HandleMaps::Gone(gdi::Object &o) {
  DropTemporary(o);
  if (!o.afxAttached) return;
  if (o.kind == Kind::DC) otherDc[static_cast<HDC>(o.handle)] = static_cast<CDC *>(o.afxAttached);
  else otherGdi[o.handle] = static_cast<CGdiObject *>(o.afxAttached);
  o.afxAttached = nullptr;
}

}  // namespace plat::afx

void plat::gdi::ForgetWrappers(Object &o) { plat::afx::HandleMaps::Get().Gone(o); }

using plat::afx::HandleMaps;

template <class T>
static T *Typed(HGDIOBJ h) {
  return plat::afx::WrapperAs<T>(HandleMaps::Get().GdiObject(h));
}

CGdiObject::CGdiObject() : m_hObject(NULL) {}
CGdiObject::~CGdiObject() { DeleteObject(); }

CGdiObject *PASCAL CGdiObject::FromHandle(HGDIOBJ hObject) { return HandleMaps::Get().GdiObject(hObject); }

BOOL CGdiObject::Attach(HGDIOBJ hObject) {
  if (!hObject) return FALSE;
  if (m_hObject) Detach();
  m_hObject = hObject;
  HandleMaps::Get().AttachGdi(hObject, this);
  return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
  HGDIOBJ h = m_hObject;
  if (h) HandleMaps::Get().DetachGdi(h, this);
  m_hObject = NULL;
  return h;
}

BOOL CGdiObject::DeleteObject() {
  if (!m_hObject) return FALSE;
  HGDIOBJ h = m_hObject;
  // The common case, a wrapper deleting the live object it is attached to:
  // let go of it first, so that its going does not keep this wrapper by value.
  plat::gdi::Object *o = plat::gdi::HandleTable::Get().Find(h);
  const bool attached = o && o->afxAttached == this;
  if (attached) o->afxAttached = nullptr;
  if (!::DeleteObject(h)) {
    if (attached) o->afxAttached = this;
    return FALSE;
  }
  if (attached) {
    m_hObject = NULL;
    return TRUE;
  }
  Detach();
  HandleMaps::Get().Forget(h);
  return TRUE;
}

int CGdiObject::GetObject(int nCount, LPVOID lpObject) const { return ::GetObjectA(m_hObject, nCount, lpObject); }
UINT CGdiObject::GetObjectType() const { return static_cast<UINT>(::GetObjectType(m_hObject)); }
BOOL CGdiObject::CreateStockObject(int nIndex) {
  HGDIOBJ h = ::GetStockObject(nIndex);
  return h ? Attach(h) : FALSE;
}

CPen::CPen() = default;
CPen::CPen(int nPenStyle, int nWidth, COLORREF crColor) { CreatePen(nPenStyle, nWidth, crColor); }
CPen *PASCAL CPen::FromHandle(HPEN hPen) { return Typed<CPen>(hPen); }
BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor) {
  return Attach(::CreatePen(nPenStyle, nWidth, crColor));
}

CBrush::CBrush() = default;
CBrush::CBrush(COLORREF crColor) { CreateSolidBrush(crColor); }
CBrush *PASCAL CBrush::FromHandle(HBRUSH hBrush) { return Typed<CBrush>(hBrush); }
BOOL CBrush::CreateSolidBrush(COLORREF crColor) { return Attach(::CreateSolidBrush(crColor)); }

CFont::CFont() = default;
CFont *PASCAL CFont::FromHandle(HFONT hFont) { return Typed<CFont>(hFont); }
BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                       BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                       BYTE nQuality, BYTE nPitchAndFamily, LPCTSTR lpszFacename) {
  return Attach(::CreateFontA(nHeight, nWidth, nEscapement, nOrientation, nWeight, bItalic, bUnderline, cStrikeOut,
                              nCharSet, nOutPrecision, nClipPrecision, nQuality, nPitchAndFamily, lpszFacename));
}
BOOL CFont::CreateFontIndirect(const LOGFONT *lpLogFont) { return Attach(::CreateFontIndirectA(lpLogFont)); }

CBitmap::CBitmap() = default;
CBitmap *PASCAL CBitmap::FromHandle(HBITMAP hBitmap) { return Typed<CBitmap>(hBitmap); }
BOOL CBitmap::CreateCompatibleBitmap(CDC *pDC, int nWidth, int nHeight) {
  return pDC ? Attach(::CreateCompatibleBitmap(pDC->m_hDC, nWidth, nHeight)) : FALSE;
}
BOOL CBitmap::CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void *lpBits) {
  return Attach(::CreateBitmap(nWidth, nHeight, nPlanes, nBitcount, lpBits));
}
int CBitmap::GetBitmap(BITMAP *pBitMap) { return ::GetObjectA(m_hObject, sizeof(BITMAP), pBitMap); }
