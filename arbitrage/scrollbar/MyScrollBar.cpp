#include "scrollbar/MyScrollBar.h"

#include "draw/DrawKit.h"
#include "draw/SelectScope.h"
#include "scrollbar/ScrollBarGeometry.h"

namespace {

// Glyph polylines as (across, along) offsets from the glyph's base point;
// each is a move to its first point and lines to the other two, the last
// point left unpainted. Up and down as on the vertical bar; the horizontal
// bar exchanges the axes, so they point left and right.
const POINT kUpGlyph[3][3] = {
    {{0, 3}, {4, -1}, {9, 4}},
    {{1, 3}, {4, 0}, {8, 4}},
    {{1, 4}, {4, 1}, {8, 5}},
};
const POINT kDownGlyph[3][3] = {
    {{1, 1}, {4, 4}, {8, 0}},
    {{1, 2}, {4, 5}, {8, 1}},
    {{0, 2}, {4, 6}, {9, 1}},
};

// A base colour is stored as a plain RGB value: the top byte of a COLORREF
// selects palette entries in GDI.
COLORREF PlainRgb(COLORREF clr) { return clr & 0x00FFFFFF; }

// One grip line six pixels long, nRow lines into the grip.
void DrawGripLine(CDC *pDC, POINT base, int nRow, BOOL bHorzBar) {
  const LONG nAlong = base.y + nRow;
  if (bHorzBar) {
    pDC->MoveTo(nAlong, base.x);
    pDC->LineTo(nAlong, base.x + 6);
  } else {
    pDC->MoveTo(base.x, nAlong);
    pDC->LineTo(base.x + 6, nAlong);
  }
}

}  // namespace

BEGIN_MESSAGE_MAP(CMyScrollBar, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

CMyScrollBar::CMyScrollBar()
    : m_hNotifyWnd(NULL),
      m_nNotifyMsg(0),
      m_lNotifyParam(0),
      m_nOrientation(0),
      m_bReleased(TRUE),
      m_fStep(0.0f),
      m_nThumbLen(0),
      m_nPos(0),
      m_nMin(0),
      m_nEnd(1),
      m_clrFrame(0),
      m_clrTrackFrom(0),
      m_clrTrackTo(0),
      m_clrFaceFrom(0),
      m_clrFaceTo(0),
      m_clrEdgeLight(0),
      m_clrEdgeDark(0),
      m_clrFaceRing(0),
      m_clrArrow(0),
      m_clrGrip(0) {
  ::SetRectEmpty(&m_rcThumb);

  // Registering a class that exists already fails quietly; the result is
  // not needed.
  WNDCLASS wc = {};
  wc.style = CS_DBLCLKS | CS_PARENTDC;
  wc.lpfnWndProc = ::DefWindowProc;
  wc.cbClsExtra = 0;
  wc.cbWndExtra = 0;
  wc.hInstance = AfxGetInstanceHandle();
  wc.hIcon = NULL;
  wc.hCursor = ::LoadCursor(NULL, IDC_ARROW);
  wc.hbrBackground = NULL;
  wc.lpszMenuName = NULL;
  wc.lpszClassName = MYSCROLLBAR_CLASSNAME;
  AfxRegisterClass(&wc);
}

CMyScrollBar::~CMyScrollBar() {
  if (m_hWnd != NULL) DestroyWindow();
}

void CMyScrollBar::SetNotify(int nOrientation, HWND hNotifyWnd, UINT nNotifyMsg, LPARAM lNotifyParam) {
  m_nOrientation = nOrientation;
  m_hNotifyWnd = hNotifyWnd;
  m_nNotifyMsg = nNotifyMsg;
  m_lNotifyParam = lNotifyParam;
}

void CMyScrollBar::SetRange(int nMin, int nMax, BOOL bRedraw) {
  m_nMin = nMin;
  LONGLONG nEnd = static_cast<LONGLONG>(nMax) + 1;
  if (nEnd == nMin) nEnd = static_cast<LONGLONG>(nMin) + 1;
  // A maximum of INT_MAX has no end above it: the range stops one short.
  m_nEnd = nEnd > 2147483647LL ? 2147483647 : static_cast<int>(nEnd);
  if (bRedraw) DrawBar();
}

BOOL CMyScrollBar::SetPos(int nPos, BOOL bRedraw) {
  LONGLONG n = nPos;
  if (n >= m_nEnd) n = static_cast<LONGLONG>(m_nEnd) - 1;
  if (n < m_nMin) n = m_nMin;
  m_nPos = static_cast<int>(n);
  if (bRedraw) DrawBar();
  return TRUE;
}

void CMyScrollBar::SetColors(COLORREF clrBase) {
  const COLORREF b = PlainRgb(clrBase);
  if (IsDarkColor(b)) {
    m_clrFrame = theDrawKit.LightenColor(60, b);
    m_clrTrackFrom = b;
    m_clrTrackTo = theDrawKit.LightenColor(85, b);
    m_clrFaceFrom = theDrawKit.LightenColor(80, b);
    m_clrFaceTo = b;
    m_clrEdgeLight = theDrawKit.LightenColor(65, b);
    m_clrEdgeDark = theDrawKit.LightenColor(35, b);
    m_clrFaceRing = theDrawKit.LightenColor(120, b);
    m_clrArrow = RGB(142, 149, 162);
    m_clrGrip = RGB(159, 166, 176);
  } else {
    m_clrFrame = RGB(220, 220, 220);
    m_clrTrackFrom = RGB(236, 238, 243);
    m_clrTrackTo = RGB(251, 251, 254);
    m_clrFaceFrom = RGB(237, 237, 239);
    m_clrFaceTo = RGB(190, 191, 205);
    m_clrEdgeLight = RGB(180, 180, 189);
    m_clrEdgeDark = RGB(148, 149, 162);
    m_clrFaceRing = RGB(240, 240, 240);
    m_clrArrow = RGB(142, 149, 162);
    m_clrGrip = RGB(255, 255, 255);
  }
}

void CMyScrollBar::GetPointerExtent(LONGLONG *pnThick, LONGLONG *pnLength) {
  CRect rc;
  GetWindowRect(&rc);
  const LONGLONG nWidth = static_cast<LONGLONG>(rc.right) - rc.left;
  const LONGLONG nHeight = static_cast<LONGLONG>(rc.bottom) - rc.top;
  *pnThick = IsHorizontal() ? nHeight : nWidth;
  *pnLength = IsHorizontal() ? nWidth : nHeight;
}

RECT CMyScrollBar::OrientedRect(LONG nAcrossFrom, LONG nAlongFrom, LONG nAcrossTo, LONG nAlongTo) const {
  RECT rc;
  if (IsHorizontal())
    ::SetRect(&rc, nAlongFrom, nAcrossFrom, nAlongTo, nAcrossTo);
  else
    ::SetRect(&rc, nAcrossFrom, nAlongFrom, nAcrossTo, nAlongTo);
  return rc;
}

void CMyScrollBar::OnLButtonDown(UINT nFlags, CPoint point) {
  if (m_nOrientation == -1) return;
  LONGLONG nThick, nLength;
  GetPointerExtent(&nThick, &nLength);
  ComputeThumbMetrics(PointerTrackLength(nThick, nLength), m_nEnd, &m_fStep, &m_nThumbLen);
  // No auto-repeat, no paging: an arrow press is one step, a press between
  // the arrows starts a drag with the thumb's centre under the pointer.
  switch (HitTestScrollZone(nThick, nLength, IsHorizontal() ? point.x : point.y)) {
    case SZ_BACK: TrackAction(SA_BACK, point); break;
    case SZ_FORWARD: TrackAction(SA_FORWARD, point); break;
    case SZ_TRACK:
      m_bReleased = FALSE;
      TrackAction(SA_TRACK, point);
      SetCapture();
      break;
  }
}

void CMyScrollBar::OnMouseMove(UINT nFlags, CPoint point) { TrackAction(SA_TRACK, point); }

// Only a button release ends a drag; a capture lost in another way leaves
// the bar following plain moves over it until the next release.
void CMyScrollBar::OnLButtonUp(UINT nFlags, CPoint point) {
  if (!m_bReleased) {
    m_bReleased = TRUE;
    ReleaseCapture();
  }
}

void CMyScrollBar::TrackAction(ScrollAction eAction, CPoint point) {
  if (m_nOrientation == -1) return;
  if (m_bReleased && eAction == SA_TRACK) return;

  ScrollTrackInput in;
  GetPointerExtent(&in.nThick, &in.nLength);
  const BOOL bHorz = IsHorizontal();
  in.nPointer = bHorz ? point.x : point.y;
  in.nPos = m_nPos;
  in.nMin = m_nMin;
  in.nEnd = m_nEnd;
  in.fStep = m_fStep;
  in.nThumbLen = m_nThumbLen;
  in.nThumbLead = bHorz ? m_rcThumb.left : m_rcThumb.top;
  in.nThumbTrail = bHorz ? m_rcThumb.right : m_rcThumb.bottom;

  ScrollTrackResult res;
  if (!ComputeTrackAction(eAction, in, &res)) return;

  const int nOld = m_nPos;
  m_nPos = res.nPos;
  if (bHorz) {
    m_rcThumb.left = res.nThumbLead;
    m_rcThumb.right = res.nThumbTrail;
  } else {
    m_rcThumb.top = res.nThumbLead;
    m_rcThumb.bottom = res.nThumbTrail;
  }
  if (m_nPos != nOld) {
    // The picture is complete before the receiver runs; it may call SetPos
    // and SetRange from its handler.
    DrawBar();
    ::SendMessage(m_hNotifyWnd, m_nNotifyMsg, static_cast<WPARAM>(m_nPos), m_lNotifyParam);
  }
}

void CMyScrollBar::OnPaint() {
  DrawBar();
  Default();
}

BOOL CMyScrollBar::OnEraseBkgnd(CDC *pDC) { return TRUE; }

void CMyScrollBar::DrawBar() {
  if (m_nOrientation == -1 || m_hWnd == NULL) return;

  CRect rcClient;
  GetClientRect(&rcClient);
  const int nWidth = rcClient.Width();
  const int nHeight = rcClient.Height();
  const BOOL bHorz = IsHorizontal();
  const LONG W = bHorz ? nHeight : nWidth;
  const LONG H = bHorz ? nWidth : nHeight;

  // The window's own DC, as CWnd::GetDC hands it out: a temporary wrapper.
  HDC hdcWnd = ::GetDC(m_hWnd);
  if (hdcWnd == NULL) return;
  CDC *pWndDC = CDC::FromHandle(hdcWnd);
  CDC dcMem;
  CBitmap bmp;
  CSelectScope selection(&dcMem);
  // Without its off-screen bitmap (at the GDI object quota) the bar is drawn
  // straight into the window: it may flicker, but it is whole.
  const BOOL bOffscreen =
      dcMem.CreateCompatibleDC(pWndDC) && bmp.CreateCompatibleBitmap(pWndDC, nWidth, nHeight) && selection.Select(&bmp);
  CDC *pDraw = bOffscreen ? &dcMem : pWndDC;

  CBrush brFrame(m_clrFrame);
  pDraw->FrameRect(&rcClient, &brFrame);
  brFrame.DeleteObject();

  // The track colour runs across the bar.
  RECT rcTrack = OrientedRect(1, 1, W - 1, H - 1);
  theDrawKit.FillGradient(pDraw, &rcTrack, m_clrTrackFrom, m_clrTrackTo, !bHorz);

  if (ScrollBarHasButtons(W, H)) {
    const RECT rcUp = OrientedRect(1, 1, W - 1, W + 1);
    DrawButton(pDraw, rcUp, bHorz);
    DrawUpArrow(pDraw, rcUp);
    const RECT rcDown = OrientedRect(1, H - W - 1, W - 1, H - 1);
    DrawButton(pDraw, rcDown, bHorz);
    DrawDownArrow(pDraw, rcDown);
  }

  float fStep;
  int nThumbLen;
  LONG nLead;
  if (ScrollBarHasThumb(W, H, m_nEnd) && ComputeThumbMetrics(PaintedTrackLength(W, H), m_nEnd, &fStep, &nThumbLen) &&
      PlacePaintedThumb(W, H, m_nPos, fStep, nThumbLen, &nLead)) {
    m_fStep = fStep;
    m_nThumbLen = nThumbLen;
    m_rcThumb = OrientedRect(1, nLead, W - 1, nLead + nThumbLen);
    DrawButton(pDraw, m_rcThumb, bHorz);
    DrawGrip(pDraw, m_rcThumb, bHorz);
  }

  if (bOffscreen) pWndDC->BitBlt(0, 0, nWidth, nHeight, &dcMem, 0, 0, SRCCOPY);

  selection.Restore();
  bmp.DeleteObject();
  dcMem.DeleteDC();
  ::ReleaseDC(m_hWnd, hdcWnd);
}

void CMyScrollBar::DrawButton(CDC *pDC, RECT rc, BOOL bHorzBar) {
  const LONG l = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
  const RECT rcRing = {l + 1, t + 1, r - 1, b - 1};
  pDC->FillSolidRect(&rcRing, m_clrFaceRing);

  // Soften the corners: each keeps what lies under it, lightened.
  const POINT corners[4] = {{l, t}, {l, b - 1}, {r - 1, t}, {r - 1, b - 1}};
  for (const POINT &pt : corners) {
    const COLORREF clr = pDC->GetPixel(pt.x, pt.y);
    if (clr != CLR_INVALID) pDC->SetPixel(pt.x, pt.y, theDrawKit.LightenColor(50, clr));
  }

  // The edges stop short of the corners.
  theDrawKit.DrawLine(pDC, l + 1, t, r - 1, t, m_clrEdgeLight, PS_SOLID, 1);
  theDrawKit.DrawLine(pDC, l, t + 1, l, b - 1, m_clrEdgeLight, PS_SOLID, 1);
  theDrawKit.DrawLine(pDC, l + 1, b - 1, r - 1, b - 1, m_clrEdgeDark, PS_SOLID, 1);
  theDrawKit.DrawLine(pDC, r - 1, t + 1, r - 1, b - 1, m_clrEdgeDark, PS_SOLID, 1);

  RECT rcFace = {l + 2, t + 2, r - 2, b - 2};
  theDrawKit.FillGradient(pDC, &rcFace, m_clrFaceFrom, m_clrFaceTo, !bHorzBar);
}

void CMyScrollBar::DrawGlyph(CDC *pDC, RECT rc, const POINT (*pPolylines)[3]) {
  const BOOL bHorz = IsHorizontal();
  const POINT base = bHorz ? ArrowGlyphBase(rc.top, rc.bottom, rc.left, rc.right)
                           : ArrowGlyphBase(rc.left, rc.right, rc.top, rc.bottom);
  CPen pen(PS_SOLID, 1, m_clrArrow);
  CSelectScope selection(pDC);
  selection.Select(&pen);
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      const LONG nAcross = base.x + pPolylines[i][j].x;
      const LONG nAlong = base.y + pPolylines[i][j].y;
      const int x = bHorz ? nAlong : nAcross;
      const int y = bHorz ? nAcross : nAlong;
      if (j == 0)
        pDC->MoveTo(x, y);
      else
        pDC->LineTo(x, y);
    }
  }
  selection.Restore();
  pen.DeleteObject();
}

void CMyScrollBar::DrawUpArrow(CDC *pDC, RECT rc) { DrawGlyph(pDC, rc, kUpGlyph); }

void CMyScrollBar::DrawDownArrow(CDC *pDC, RECT rc) { DrawGlyph(pDC, rc, kDownGlyph); }

void CMyScrollBar::DrawGrip(CDC *pDC, RECT rc, BOOL bHorzBar) {
  // Across and along the thumb: on a horizontal bar the grip lines stand.
  const POINT base =
      bHorzBar ? GripBase(rc.top, rc.bottom, rc.left, rc.right) : GripBase(rc.left, rc.right, rc.top, rc.bottom);
  CPen penLight(PS_SOLID, 1, m_clrGrip);
  CPen penDark(PS_SOLID, 1, theDrawKit.DarkenColor(100, m_clrGrip));
  // Light rows first at 0, 2, 4, 6, then dark rows between them.
  CSelectScope selection(pDC);
  selection.Select(&penLight);
  for (int nRow = 0; nRow < 8; nRow += 2) DrawGripLine(pDC, base, nRow, bHorzBar);
  selection.Select(&penDark);
  for (int nRow = 1; nRow < 8; nRow += 2) DrawGripLine(pDC, base, nRow, bHorzBar);
  selection.Restore();
  penLight.DeleteObject();
  penDark.DeleteObject();
}
