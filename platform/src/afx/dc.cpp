// CDC: a thin layer over the DC calls.
#include <afxwin.h>

#include "afx/gdimaps.h"

// Starts empty. Attach and Detach keep both handles equal, and the calls in this file, queries
// included, go through m_hDC.
CDC::CDC() : m_hDC(NULL), m_hAttribDC(NULL) {}

// A DC still attached is deleted with its wrapper, so a DC that must outlive the object, or that
// someone else releases, has to be taken out with Detach first.
CDC::~CDC() {
  if (m_hDC) ::DeleteDC(Detach());
}

CDC *PASCAL CDC::FromHandle(HDC hDC) { return plat::afx::DcWrapper(hDC); }

// Takes ownership of hDC and enters this object in the handle map, so that FromHandle finds it. A
// null handle is refused before anything changes, which lets a failed create call be passed
// straight in. A DC already held is only detached, not deleted: whoever still needs to free it
// must call DeleteDC beforehand.
BOOL CDC::Attach(HDC hDC) {
  if (!hDC) return FALSE;
  if (m_hDC) Detach();
  m_hDC = m_hAttribDC = hDC;
  plat::afx::AttachDc(hDC, this);
  return TRUE;
}

// The map entry goes first, while the handle is still at hand; afterwards the caller owns the
// returned handle. An empty wrapper returns NULL.
HDC CDC::Detach() {
  HDC h = m_hDC;
  if (h) plat::afx::DetachDc(h, this);
  m_hDC = m_hAttribDC = NULL;
  return h;
}

// With no pDC the NULL handle asks GDI for a memory DC compatible with the screen.
BOOL CDC::CreateCompatibleDC(CDC *pDC) { return Attach(::CreateCompatibleDC(pDC ? pDC->m_hDC : NULL)); }

BOOL CDC::DeleteDC() {
  if (!m_hDC) return FALSE;
  // Detach runs before the delete, so the map no longer leads from the handle to this object once
  // GDI may reuse its value. The wrapper ends up empty even if GDI reports failure.
  return ::DeleteDC(Detach());
}

// Turns the handle GDI returned into a wrapper of the wanted kind, or null if there is no such
// object or it is of another kind. The wrapper may be a temporary that DeleteTemporaryGdi frees,
// so callers should not keep the pointer for long.
template <class T>
static T *Wrap(HGDIOBJ h) {
  return plat::afx::WrapperAs<T>(plat::afx::GdiWrapper(h));
}

// Returns the pen that was selected before, which the caller selects back before deleting its own.
// The overloads below work alike for their kinds.
CPen *CDC::SelectObject(CPen *pPen) { return Wrap<CPen>(::SelectObject(m_hDC, pPen ? pPen->m_hObject : NULL)); }
CBrush *CDC::SelectObject(CBrush *pBrush) {
  return Wrap<CBrush>(::SelectObject(m_hDC, pBrush ? pBrush->m_hObject : NULL));
}
CFont *CDC::SelectObject(CFont *pFont) { return Wrap<CFont>(::SelectObject(m_hDC, pFont ? pFont->m_hObject : NULL)); }
CBitmap *CDC::SelectObject(CBitmap *pBitmap) {
  return Wrap<CBitmap>(::SelectObject(m_hDC, pBitmap ? pBitmap->m_hObject : NULL));
}
CGdiObject *CDC::SelectObject(CGdiObject *pObject) {
  return Wrap<CGdiObject>(::SelectObject(m_hDC, pObject ? pObject->m_hObject : NULL));
}
CGdiObject *CDC::SelectStockObject(int nIndex) {
  HGDIOBJ h = ::GetStockObject(nIndex);
  // An index with no stock object leaves the selection as it was.
  return h ? Wrap<CGdiObject>(::SelectObject(m_hDC, h)) : NULL;
}
CPen *CDC::GetCurrentPen() const { return Wrap<CPen>(::GetCurrentObject(m_hDC, OBJ_PEN)); }
CBrush *CDC::GetCurrentBrush() const { return Wrap<CBrush>(::GetCurrentObject(m_hDC, OBJ_BRUSH)); }
CFont *CDC::GetCurrentFont() const { return Wrap<CFont>(::GetCurrentObject(m_hDC, OBJ_FONT)); }
CBitmap *CDC::GetCurrentBitmap() const { return Wrap<CBitmap>(::GetCurrentObject(m_hDC, OBJ_BITMAP)); }

COLORREF CDC::SetTextColor(COLORREF crColor) { return ::SetTextColor(m_hDC, crColor); }
COLORREF CDC::GetTextColor() const { return ::GetTextColor(m_hDC); }
COLORREF CDC::SetBkColor(COLORREF crColor) { return ::SetBkColor(m_hDC, crColor); }
COLORREF CDC::GetBkColor() const { return ::GetBkColor(m_hDC); }
int CDC::SetBkMode(int nBkMode) { return ::SetBkMode(m_hDC, nBkMode); }
int CDC::GetBkMode() const { return ::GetBkMode(m_hDC); }

void CDC::FillRect(LPCRECT lpRect, CBrush *pBrush) {
  ::FillRect(m_hDC, lpRect, pBrush ? static_cast<HBRUSH>(pBrush->m_hObject) : NULL);
}
void CDC::FrameRect(LPCRECT lpRect, CBrush *pBrush) {
  ::FrameRect(m_hDC, lpRect, pBrush ? static_cast<HBRUSH>(pBrush->m_hObject) : NULL);
}

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr) {
  // MFC fills through ExtTextOut with ETO_OPAQUE: the background colour stays set.
  ::SetBkColor(m_hDC, clr);
  // Without a rectangle nothing is painted, but the background colour has already changed.
  if (!lpRect) return;
  // The stock DC brush takes its colour from the DC, so no brush has to be created and freed for
  // each fill. Its colour and the previous brush are both put back below.
  HGDIOBJ prev = ::SelectObject(m_hDC, ::GetStockObject(DC_BRUSH));
  COLORREF prevColor = ::SetDCBrushColor(m_hDC, clr);
  ::PatBlt(m_hDC, lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, PATCOPY);
  ::SetDCBrushColor(m_hDC, prevColor);
  ::SelectObject(m_hDC, prev);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr) {
  // Turns a size into edges: x = 10 and cx = 5 give right = 15, and the overload above subtracts
  // them back to a width of 5.
  RECT rc{x, y, x + cx, y + cy};
  FillSolidRect(&rc, clr);
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2) { return ::Rectangle(m_hDC, x1, y1, x2, y2); }
BOOL CDC::Rectangle(LPCRECT lpRect) {
  return lpRect ? ::Rectangle(m_hDC, lpRect->left, lpRect->top, lpRect->right, lpRect->bottom) : FALSE;
}

CPoint CDC::MoveTo(int x, int y) {
  // Preset so that the result is (0, 0) if GDI fills nothing in.
  POINT prev{0, 0};
  ::MoveToEx(m_hDC, x, y, &prev);
  return prev;
}
CPoint CDC::MoveTo(POINT point) { return MoveTo(point.x, point.y); }
BOOL CDC::LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }
BOOL CDC::LineTo(POINT point) { return ::LineTo(m_hDC, point.x, point.y); }
CPoint CDC::GetCurrentPosition() const {
  POINT pt{0, 0};
  ::GetCurrentPositionEx(m_hDC, &pt);
  return pt;
}

COLORREF CDC::SetPixel(int x, int y, COLORREF crColor) { return ::SetPixel(m_hDC, x, y, crColor); }
COLORREF CDC::GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC *pSrcDC, int xSrc, int ySrc, DWORD dwRop) {
  // A null source is allowed for raster operations that read no source, such as PATCOPY.
  return ::BitBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC ? pSrcDC->m_hDC : NULL, xSrc, ySrc, dwRop);
}
BOOL CDC::PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop) {
  return ::PatBlt(m_hDC, x, y, nWidth, nHeight, dwRop);
}
BOOL CDC::DrawIcon(int x, int y, HICON hIcon) { return ::DrawIcon(m_hDC, x, y, hIcon); }
BOOL CDC::DrawIcon(POINT point, HICON hIcon) { return ::DrawIcon(m_hDC, point.x, point.y, hIcon); }

int CDC::DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat) {
  return ::DrawTextA(m_hDC, lpszString, nCount, lpRect, nFormat);
}
BOOL CDC::TextOut(int x, int y, LPCTSTR lpszString, int nCount) { return ::TextOutA(m_hDC, x, y, lpszString, nCount); }
CSize CDC::GetTextExtent(LPCTSTR lpszString, int nCount) const {
  SIZE size{0, 0};
  ::GetTextExtentPoint32A(m_hDC, lpszString, nCount, &size);
  return size;
}
BOOL CDC::GetTextMetrics(LPTEXTMETRIC lpMetrics) const { return ::GetTextMetricsA(m_hDC, lpMetrics); }

int CDC::GetClipBox(LPRECT lpRect) const { return ::GetClipBox(m_hDC, lpRect); }
int CDC::IntersectClipRect(int x1, int y1, int x2, int y2) { return ::IntersectClipRect(m_hDC, x1, y1, x2, y2); }
int CDC::IntersectClipRect(LPCRECT lpRect) {
  // ERROR is also what GDI returns on failure, so callers need a single check.
  return lpRect ? ::IntersectClipRect(m_hDC, lpRect->left, lpRect->top, lpRect->right, lpRect->bottom) : ERROR;
}
int CDC::GetDeviceCaps(int nIndex) const { return ::GetDeviceCaps(m_hDC, nIndex); }
