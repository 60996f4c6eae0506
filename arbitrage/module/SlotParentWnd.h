// The host's slot window as the parent of a view being created: a temporary
// framework object for the span of one call that never owns the window.
// It is detached when it goes, on every path, so the host's window is
// neither destroyed nor taken over. A slot window that already has a
// permanent object in the module's state is used through that object.
#pragma once

#include <afxwin.h>

class CSlotParentWnd {
 public:
  explicit CSlotParentWnd(HWND hWndSlot) : m_pWnd(CWnd::FromHandlePermanent(hWndSlot)) {
    if (m_pWnd == NULL && m_wndTemp.Attach(hWndSlot)) m_pWnd = &m_wndTemp;
  }
  ~CSlotParentWnd() { m_wndTemp.Detach(); }
  CSlotParentWnd(const CSlotParentWnd &) = delete;
  CSlotParentWnd &operator=(const CSlotParentWnd &) = delete;

  // Null when the handle is no window.
  CWnd *Get() const { return m_pWnd; }

 private:
  CWnd m_wndTemp;
  CWnd *m_pWnd;
};
