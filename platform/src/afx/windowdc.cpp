// The DCs MFC makes for a window: painting, client area, whole window.
#include <afxwin.h>

CPaintDC::CPaintDC(CWnd *pWnd) : m_hWnd(pWnd ? pWnd->GetSafeHwnd() : NULL), m_ps{} {
  Attach(::BeginPaint(m_hWnd, &m_ps));
}

CPaintDC::~CPaintDC() {
  Detach();
  ::EndPaint(m_hWnd, &m_ps);
}

// A NULL window gives the desktop's DC, as GetDC(NULL) does.
CClientDC::CClientDC(CWnd *pWnd) : m_hWnd(pWnd ? pWnd->GetSafeHwnd() : NULL) { Attach(::GetDC(m_hWnd)); }

CClientDC::~CClientDC() {
  HDC hdc = Detach();
  if (hdc) ::ReleaseDC(m_hWnd, hdc);
}

CWindowDC::CWindowDC(CWnd *pWnd) : m_hWnd(pWnd ? pWnd->GetSafeHwnd() : NULL) { Attach(::GetWindowDC(m_hWnd)); }

CWindowDC::~CWindowDC() {
  HDC hdc = Detach();
  if (hdc) ::ReleaseDC(m_hWnd, hdc);
}
