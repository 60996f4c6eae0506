/*
 * Closes views, either at once or by hiding and queueing them until CloseRetired, which repeats
 * until closing a batch adds no more.
 */
#include "module/WindowRegistry.h"

#include "view/ArbMatrixWnd.h"
#include "view/ViewConstants.h"

WindowRegistry &GetWindowRegistry() {
  static WindowRegistry registry;
  return registry;
}

BOOL IsCalledFromModule() { return AfxGetModuleState() == AfxGetStaticModuleState(); }

void WindowRegistry::Close(CArbMatrixWnd *pView, BOOL bDefer) {
  if (pView == NULL) return;
  if (!bDefer) {
    if (pView->GetSafeHwnd() != NULL) pView->DestroyWindow();
    delete pView;
    return;
  }
  // A view whose window is already gone is still queued, so it gets deleted.
  if (pView->GetSafeHwnd() != NULL) {
    pView->KillTimer(ARB_REFRESH_TIMER);
    pView->ShowWindow(SW_HIDE);
  }
  m_arrRetired.push_back(pView);
}

void WindowRegistry::CloseRetired() {
  // A closing view's handlers may retire more; take the list first.
  while (!m_arrRetired.empty()) {
    std::vector<CArbMatrixWnd *> closing;
    closing.swap(m_arrRetired);
    for (CArbMatrixWnd *pView : closing) Close(pView, FALSE);
  }
}

void WindowRegistry::CloseAll() {
  for (auto &entry : m_mapViews) {
    CArbMatrixWnd *pView = entry.second;
    // Cleared before the close, so a handler that looks up this slot during DestroyWindow finds
    // null and not a view about to be deleted.
    entry.second = NULL;
    Close(pView, FALSE);
  }
  CloseRetired();
}
