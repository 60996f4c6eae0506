// MFC's GDI wrappers: CGdiObject and its pens, brushes, fonts and bitmaps,
// and the device context CDC.
//
// A wrapper owns the handle it created or attached and deletes it when it is
// destroyed. FromHandle gives the wrapper attached to a handle or else a
// temporary one: temporaries belong to the framework and go away with their
// handle; never keep or delete them.
#pragma once

#include <windows.h>
#include <afxstate.h>
#include <afxtypes.h>

class CDC;

class AFX_CLASS_EXPORT CGdiObject : public CObject {
 public:
  CGdiObject();
  ~CGdiObject() override;

  HGDIOBJ m_hObject;

  operator HGDIOBJ() const { return m_hObject; }
  HGDIOBJ GetSafeHandle() const { return m_hObject; }

  static CGdiObject *PASCAL FromHandle(HGDIOBJ hObject);
  BOOL Attach(HGDIOBJ hObject);
  HGDIOBJ Detach();
  BOOL DeleteObject();
  int GetObject(int nCount, LPVOID lpObject) const;
  UINT GetObjectType() const;
  BOOL CreateStockObject(int nIndex);
};

class AFX_CLASS_EXPORT CPen : public CGdiObject {
 public:
  CPen();
  CPen(int nPenStyle, int nWidth, COLORREF crColor);
  static CPen *PASCAL FromHandle(HPEN hPen);
  BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor);
  operator HPEN() const { return static_cast<HPEN>(GetSafeHandle()); }
};

class AFX_CLASS_EXPORT CBrush : public CGdiObject {
 public:
  CBrush();
  explicit CBrush(COLORREF crColor);
  static CBrush *PASCAL FromHandle(HBRUSH hBrush);
  BOOL CreateSolidBrush(COLORREF crColor);
  operator HBRUSH() const { return static_cast<HBRUSH>(GetSafeHandle()); }
};

class AFX_CLASS_EXPORT CFont : public CGdiObject {
 public:
  CFont();
  static CFont *PASCAL FromHandle(HFONT hFont);
  BOOL CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                  BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                  BYTE nQuality, BYTE nPitchAndFamily, LPCTSTR lpszFacename);
  BOOL CreateFontIndirect(const LOGFONT *lpLogFont);
  operator HFONT() const { return static_cast<HFONT>(GetSafeHandle()); }
};

class AFX_CLASS_EXPORT CBitmap : public CGdiObject {
 public:
  CBitmap();
  static CBitmap *PASCAL FromHandle(HBITMAP hBitmap);
  BOOL CreateCompatibleBitmap(CDC *pDC, int nWidth, int nHeight);
  BOOL CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void *lpBits);
  int GetBitmap(BITMAP *pBitMap);
  operator HBITMAP() const { return static_cast<HBITMAP>(GetSafeHandle()); }
};

class AFX_CLASS_EXPORT CDC : public CObject {
 public:
  CDC();
  // Deletes the DC it holds (a memory DC it created or one attached to it).
  ~CDC() override;

  HDC m_hDC;
  HDC m_hAttribDC;

  operator HDC() const { return m_hDC; }
  HDC GetSafeHdc() const { return m_hDC; }

  static CDC *PASCAL FromHandle(HDC hDC);
  BOOL Attach(HDC hDC);
  HDC Detach();
  BOOL CreateCompatibleDC(CDC *pDC);
  BOOL DeleteDC();

  // Each returns the object that was selected before, NULL on failure.
  CPen *SelectObject(CPen *pPen);
  CBrush *SelectObject(CBrush *pBrush);
  CFont *SelectObject(CFont *pFont);
  CBitmap *SelectObject(CBitmap *pBitmap);
  CGdiObject *SelectObject(CGdiObject *pObject);
  CGdiObject *SelectStockObject(int nIndex);
  CPen *GetCurrentPen() const;
  CBrush *GetCurrentBrush() const;
  CFont *GetCurrentFont() const;
  CBitmap *GetCurrentBitmap() const;

  COLORREF SetTextColor(COLORREF crColor);
  COLORREF GetTextColor() const;
  COLORREF SetBkColor(COLORREF crColor);
  COLORREF GetBkColor() const;
  int SetBkMode(int nBkMode);
  int GetBkMode() const;

  void FillRect(LPCRECT lpRect, CBrush *pBrush);
  void FrameRect(LPCRECT lpRect, CBrush *pBrush);
  // Fills like FillRect and leaves the DC's background colour at clr, as MFC does.
  void FillSolidRect(LPCRECT lpRect, COLORREF clr);
  void FillSolidRect(int x, int y, int cx, int cy, COLORREF clr);
  BOOL Rectangle(int x1, int y1, int x2, int y2);
  BOOL Rectangle(LPCRECT lpRect);
  CPoint MoveTo(int x, int y);
  CPoint MoveTo(POINT point);
  BOOL LineTo(int x, int y);
  BOOL LineTo(POINT point);
  CPoint GetCurrentPosition() const;
  COLORREF SetPixel(int x, int y, COLORREF crColor);
  COLORREF GetPixel(int x, int y) const;
  BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC *pSrcDC, int xSrc, int ySrc, DWORD dwRop);
  BOOL PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop);
  BOOL DrawIcon(int x, int y, HICON hIcon);
  BOOL DrawIcon(POINT point, HICON hIcon);

  int DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat);
  BOOL TextOut(int x, int y, LPCTSTR lpszString, int nCount);
  CSize GetTextExtent(LPCTSTR lpszString, int nCount) const;
  BOOL GetTextMetrics(LPTEXTMETRIC lpMetrics) const;

  int GetClipBox(LPRECT lpRect) const;
  int IntersectClipRect(int x1, int y1, int x2, int y2);
  int IntersectClipRect(LPCRECT lpRect);
  int GetDeviceCaps(int nIndex) const;
};

class CWnd;

// The window's DC for a WM_PAINT: BeginPaint at construction, EndPaint at
// destruction.
class AFX_CLASS_EXPORT CPaintDC : public CDC {
 public:
  explicit CPaintDC(CWnd *pWnd);
  ~CPaintDC() override;

  HWND m_hWnd;
  PAINTSTRUCT m_ps;
};

// The window's client-area DC: GetDC at construction, ReleaseDC at destruction.
class AFX_CLASS_EXPORT CClientDC : public CDC {
 public:
  explicit CClientDC(CWnd *pWnd);
  ~CClientDC() override;

  HWND m_hWnd;
};

// The whole window's DC: GetWindowDC at construction, ReleaseDC at destruction.
class AFX_CLASS_EXPORT CWindowDC : public CDC {
 public:
  explicit CWindowDC(CWnd *pWnd);
  ~CWindowDC() override;

  HWND m_hWnd;
};
