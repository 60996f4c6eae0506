#include "view/ArbMatrixWnd.h"

#include <string.h>

#include "module/DisplayScheme.h"
#include "res/resource.h"
#include "scrollbar/MyScrollBar.h"

CArbMatrixWnd::CArbMatrixWnd()
    : m_nSelCell(-1),
      m_bLayoutDone(FALSE),
      m_bHavePrev(FALSE),
      m_bShowChange(FALSE),
      m_bSixWide(TRUE),
      m_hIconUp(NULL),
      m_hIconDown(NULL),
      m_pScrollBar(NULL),
      m_nOrderCount(0),
      m_nFirstRow(0),
      m_nScrollPos(0),
      m_nPageRows(0),
      m_nSelRow(-1),
      m_nDim(0),
      m_hInstance(AfxGetInstanceHandle()),
      m_nHotButton(0),
      m_clrHeader(0) {
  memset(m_dPrevValue, 0, sizeof(m_dPrevValue));
  memset(m_nChangeMark, 0, sizeof(m_nChangeMark));
  memset(m_nNAMark, 0, sizeof(m_nNAMark));
  memset(&m_rcMatrix, 0, sizeof(m_rcMatrix));
  memset(&m_rcList, 0, sizeof(m_rcList));
  m_brBack.CreateSolidBrush(GetDisplayScheme().BackColor());
  // LoadIcon gives the system icon size; shared icons are never destroyed.
  m_hIconUp = ::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_ARROW_UP));
  m_hIconDown = ::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_ARROW_DOWN));
}

CArbMatrixWnd::~CArbMatrixWnd() {
  m_brBack.DeleteObject();
  // Deleting the scroll bar destroys its window if it still has one.
  if (m_pScrollBar != NULL) {
    delete m_pScrollBar;
    m_pScrollBar = NULL;
  }
  m_arrCells.RemoveAll();
  m_arrContracts.RemoveAll();
  m_arrCellRects.RemoveAll();
  m_arrOrders.RemoveAll();
  m_arrOrderRects.RemoveAll();
}

BEGIN_MESSAGE_MAP(CArbMatrixWnd, CWnd)
END_MESSAGE_MAP()
