// CGdiObject and its pens, brushes, fonts and bitmaps.
#include <afxwin.h>

#include "afx/gdimaps.h"

// The kind of object behind h decides the class of a temporary, so the lookup may give a wrapper
// that is no T; WrapperAs then returns null instead of a miscast pointer. CPen::FromHandle on an
// unwrapped brush handle makes a temporary CBrush and returns null.
template <class T>
static T *Typed(HGDIOBJ h) {
  return plat::afx::WrapperAs<T>(plat::afx::GdiWrapper(h));
}

CGdiObject::CGdiObject() : m_hObject(NULL) {}
// A delete that GDI refuses (the object is still selected into a DC) leaks
// the object, but the handle must not keep this wrapper, which is going.
CGdiObject::~CGdiObject() {
  // An empty wrapper comes this way too: DeleteObject is FALSE for it, and Detach then changes
  // nothing.
  if (!DeleteObject()) Detach();
}

CGdiObject *PASCAL CGdiObject::FromHandle(HGDIOBJ hObject) { return plat::afx::GdiWrapper(hObject); }

BOOL CGdiObject::Attach(HGDIOBJ hObject) {
  if (!hObject) return FALSE;
  // Must run before m_hObject is overwritten, as Detach reads the old handle from it. The old
  // object is let go, not deleted: a caller done with it calls DeleteObject first.
  if (m_hObject) Detach();
  m_hObject = hObject;
  plat::afx::AttachGdi(hObject, this);
  return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
  HGDIOBJ h = m_hObject;
  // Passing this leaves alone the entry of another wrapper that has since been attached to the
  // same handle.
  if (h) plat::afx::DetachGdi(h, this);
  m_hObject = NULL;
  return h;
}

BOOL CGdiObject::DeleteObject() {
  if (!m_hObject) return FALSE;
  return plat::afx::DeleteWrappedObject(this);
}

int CGdiObject::GetObject(int nCount, LPVOID lpObject) const { return ::GetObjectA(m_hObject, nCount, lpObject); }
UINT CGdiObject::GetObjectType() const { return static_cast<UINT>(::GetObjectType(m_hObject)); }
BOOL CGdiObject::CreateStockObject(int nIndex) {
  HGDIOBJ h = ::GetStockObject(nIndex);
  return h ? Attach(h) : FALSE;
}

CPen::CPen() = default;
// The result is dropped here, so a failure shows only as a NULL m_hObject.
CPen::CPen(int nPenStyle, int nWidth, COLORREF crColor) { CreatePen(nPenStyle, nWidth, crColor); }
CPen *PASCAL CPen::FromHandle(HPEN hPen) { return Typed<CPen>(hPen); }
BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor) {
  // On failure GDI gives NULL, which Attach refuses before it touches the wrapper, so a pen held
  // earlier stays attached. The other Create methods behave alike.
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
// Returns GDI's count of bytes written, 0 on failure.
int CBitmap::GetBitmap(BITMAP *pBitMap) { return ::GetObjectA(m_hObject, sizeof(BITMAP), pBitMap); }
