// CGdiObject and its pens, brushes, fonts and bitmaps; the handle maps that
// FromHandle reads.
#include <afxwin.h>

#include <memory>
#include <unordered_map>

#include "afx/gdimaps.h"
#include "gdi/DeviceContext.h"

namespace plat::afx {

HandleMaps &HandleMaps::Get() {
  static HandleMaps *maps = new HandleMaps;  // outlives every static wrapper
  return *maps;
}

CGdiObject *HandleMaps::GdiObject(HGDIOBJ h) {
  if (!h) return nullptr;
  auto p = permanentGdi.find(h);
  if (p != permanentGdi.end()) return p->second;
  auto t = temporaryGdi.find(h);
  if (t != temporaryGdi.end()) return t->second.get();
  std::unique_ptr<CGdiObject> obj;
  switch (::GetObjectType(h)) {
    case OBJ_PEN: obj = std::make_unique<CPen>(); break;
    case OBJ_BRUSH: obj = std::make_unique<CBrush>(); break;
    case OBJ_FONT: obj = std::make_unique<CFont>(); break;
    case OBJ_BITMAP: obj = std::make_unique<CBitmap>(); break;
    default: return nullptr;
  }
  obj->m_hObject = h;
  CGdiObject *raw = obj.get();
  temporaryGdi.emplace(h, std::move(obj));
  return raw;
}

CDC *HandleMaps::Dc(HDC h) {
  if (!h) return nullptr;
  auto p = permanentDc.find(h);
  if (p != permanentDc.end()) return p->second;
  auto t = temporaryDc.find(h);
  if (t != temporaryDc.end()) return t->second.get();
  if (::GetObjectType(h) != OBJ_DC && ::GetObjectType(h) != OBJ_MEMDC) return nullptr;
  auto dc = std::make_unique<CDC>();
  dc->m_hDC = dc->m_hAttribDC = h;
  CDC *raw = dc.get();
  temporaryDc.emplace(h, std::move(dc));
  return raw;
}

void HandleMaps::Forget(HANDLE h) {
  auto t = temporaryGdi.find(h);
  if (t != temporaryGdi.end()) {
    t->second->m_hObject = nullptr;
    temporaryGdi.erase(t);
  }
  auto d = temporaryDc.find(static_cast<HDC>(h));
  if (d != temporaryDc.end()) {
    d->second->m_hDC = d->second->m_hAttribDC = nullptr;
    temporaryDc.erase(d);
  }
}

}  // namespace plat::afx

void plat::gdi::ForgetTemporaryWrapper(HANDLE h) { plat::afx::HandleMaps::Get().Forget(h); }

using plat::afx::HandleMaps;

template <class T, class H>
static T *Typed(H h) {
  return dynamic_cast<T *>(HandleMaps::Get().GdiObject(h));
}

CGdiObject::CGdiObject() : m_hObject(NULL) {}
CGdiObject::~CGdiObject() { DeleteObject(); }

CGdiObject *PASCAL CGdiObject::FromHandle(HGDIOBJ hObject) { return HandleMaps::Get().GdiObject(hObject); }

BOOL CGdiObject::Attach(HGDIOBJ hObject) {
  if (!hObject) return FALSE;
  if (m_hObject) Detach();
  HandleMaps &maps = HandleMaps::Get();
  maps.Forget(hObject);
  m_hObject = hObject;
  maps.permanentGdi[hObject] = this;
  return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
  HGDIOBJ h = m_hObject;
  if (h) {
    auto &perm = HandleMaps::Get().permanentGdi;
    auto it = perm.find(h);
    if (it != perm.end() && it->second == this) perm.erase(it);
  }
  m_hObject = NULL;
  return h;
}

BOOL CGdiObject::DeleteObject() {
  if (!m_hObject) return FALSE;
  HGDIOBJ h = m_hObject;
  if (!::DeleteObject(h)) return FALSE;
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
