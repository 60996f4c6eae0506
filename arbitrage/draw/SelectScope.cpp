/*
 * Sorts each object by its GDI type into one of four slots, where the DC's earlier object waits
 * for Restore.
 */
#include "draw/SelectScope.h"

CSelectScope::CSelectScope(CDC *pDC) : m_pDC(pDC) {
  for (HGDIOBJ &h : m_hFirst) h = NULL;
}

CSelectScope::~CSelectScope() { Restore(); }

BOOL CSelectScope::Select(CGdiObject *pObject) {
  if (m_pDC == NULL || m_pDC->GetSafeHdc() == NULL || pObject == NULL || pObject->GetSafeHandle() == NULL) return FALSE;
  int nKind;
  switch (::GetObjectType(pObject->GetSafeHandle())) {
    case OBJ_FONT: nKind = kFont; break;
    case OBJ_PEN: nKind = kPen; break;
    case OBJ_BRUSH: nKind = kBrush; break;
    case OBJ_BITMAP: nKind = kBitmap; break;
    default: return FALSE;
  }
  HGDIOBJ hPrevious = ::SelectObject(m_pDC->GetSafeHdc(), pObject->GetSafeHandle());
  if (hPrevious == NULL || hPrevious == HGDI_ERROR) return FALSE;
  // Later selects of the same kind return the scope's own objects, so only the first is kept.
  if (m_hFirst[nKind] == NULL) m_hFirst[nKind] = hPrevious;
  return TRUE;
}

void CSelectScope::Restore() {
  for (HGDIOBJ &h : m_hFirst) {
    if (h != NULL && m_pDC != NULL && m_pDC->GetSafeHdc() != NULL) ::SelectObject(m_pDC->GetSafeHdc(), h);
    // Clearing the slot makes a second Restore, such as the destructor's, do nothing.
    h = NULL;
  }
}
