// Selects GDI objects into a device context and selects back, at Restore or
// when the scope ends, the object each kind (font, pen, brush, bitmap) had
// before the first select of that kind that succeeded. A select of an object
// that was never made (a failed creation) changes nothing, so whatever
// failed, the DC ends as it began and every object selected through the
// scope can be deleted after Restore.
#pragma once

#include <afxwin.h>

class CSelectScope {
 public:
  explicit CSelectScope(CDC *pDC);
  ~CSelectScope();

  // TRUE when pObject now is the DC's object of its kind.
  BOOL Select(CGdiObject *pObject);
  // Puts back the DC's first objects; the scope can select again after it.
  void Restore();

 private:
  CSelectScope(const CSelectScope &) = delete;
  CSelectScope &operator=(const CSelectScope &) = delete;

  enum { kFont, kPen, kBrush, kBitmap, kKinds };
  CDC *m_pDC;
  HGDIOBJ m_hFirst[kKinds];  // what the DC held before, NULL until a select
};
