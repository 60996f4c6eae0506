/*
 * Shows a menu as a column of fixed-height rows and records one answer. Open places the window and
 * takes the mouse capture; OnMouse then tracks the hot row until a button press sets the chosen
 * command and the done flag. ItemAt and OnPaint share one row layout, starting a pixel below the
 * top, and must change together.
 */
#include "panels/PopupMenuWindow.h"

namespace varnel {

RECT PopupMenuWindow::Placement(const MenuRequest &request, int nScreenWidth, int nScreenHeight) {
  // The 2 is the frame's top and bottom pixel: three items give 3 * 22 + 2 = 68.
  const int nHeight = static_cast<int>(request.items.size()) * kItemHeight + 2;
  int x = request.ptScreen.x;
  int y = request.ptScreen.y;
  if (request.nFlags & TPM_RIGHTALIGN) {
    x -= kWidth;
  } else if (request.nFlags & TPM_CENTERALIGN) {
    x -= kWidth / 2;
  }
  if (request.nFlags & TPM_BOTTOMALIGN) {
    y -= nHeight;
  } else if (request.nFlags & TPM_VCENTERALIGN) {
    y -= nHeight / 2;
  }
  // Right and bottom are clamped before left and top, so a menu larger than the screen keeps its
  // first rows visible. On a 1024-pixel screen x = 1000 becomes 904.
  x = x + kWidth > nScreenWidth ? nScreenWidth - kWidth : x;
  y = y + nHeight > nScreenHeight ? nScreenHeight - nHeight : y;
  x = x < 0 ? 0 : x;
  y = y < 0 ? 0 : y;
  return RECT{x, y, x + kWidth, y + nHeight};
}

bool PopupMenuWindow::Open(int nScreenWidth, int nScreenHeight) {
  if (!Create(Placement(m_request, nScreenWidth, nScreenHeight))) {
    return false;
  }
  SetCapture(Handle());
  return true;
}

int PopupMenuWindow::ItemAt(POINT pt) const {
  RECT rc;
  GetClientRect(Handle(), &rc);
  // The capture also delivers points outside the window, which count as no item.
  if (!PtInRect(&rc, pt) || pt.y < 1) {
    return -1;
  }
  const int nItem = (pt.y - 1) / kItemHeight;
  // The bottom frame pixel divides to one past the last row: with three items y = 67 gives 66 / 22
  // = 3, hence -1.
  return nItem < static_cast<int>(m_request.items.size()) ? nItem : -1;
}

void PopupMenuWindow::OnPaint(HDC hdc, const RECT &rcClient) {
  Fill(hdc, rcClient, RGB(240, 240, 240));
  Frame(hdc, rcClient, RGB(120, 120, 120));
  for (size_t i = 0; i < m_request.items.size(); ++i) {
    RECT rcItem = {1, 1 + static_cast<int>(i) * kItemHeight, rcClient.right - 1,
                   1 + static_cast<int>(i + 1) * kItemHeight};
    const bool bHot = static_cast<int>(i) == m_nHot;
    if (bHot) {
      Fill(hdc, rcItem, RGB(0, 120, 215));
    }
    rcItem.left += 12;
    Text(hdc, rcItem, m_request.items[i].strText, bHot ? RGB(255, 255, 255) : RGB(0, 0, 0), DT_LEFT | DT_VCENTER);
  }
}

void PopupMenuWindow::OnMouse(UINT message, POINT pt) {
  const int nItem = ItemAt(pt);
  // Repaints only when the hot row changes, not on every move.
  if (message == WM_MOUSEMOVE && nItem != m_nHot) {
    m_nHot = nItem;
    Repaint();
  } else if (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN) {
    // Chosen with the left button; any click elsewhere dismisses the menu.
    m_nChosen = message == WM_LBUTTONDOWN && nItem >= 0 ? m_request.items[static_cast<size_t>(nItem)].nCommand : 0;
    m_bDone = true;
    ReleaseCapture();
  }
}

}  // namespace varnel
