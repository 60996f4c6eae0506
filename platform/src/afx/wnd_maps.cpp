#include "afx/wnd_maps.h"

namespace plat {
namespace {

WndMaps *g_pAllMaps = nullptr;  // never freed: a module state's maps outlive it

}  // namespace

WndMaps::~WndMaps() { DeleteTemporary(); }

// A temporary wrapper never owns its window: its handle is cleared before
// it is deleted.
void WndMaps::DeleteTemporary() {
  const void *key;
  CWnd *pWnd;
  while (temporary.TakeAny(&key, &pWnd)) {
    pWnd->m_hWnd = nullptr;
    delete pWnd;
  }
}

WndMaps *MapsOf(AFX_MODULE_STATE *state) noexcept {
  if (state == nullptr) return nullptr;
  if (state->m_pWindowMaps == nullptr) {
    WndMaps *maps = new (std::nothrow) WndMaps;
    if (maps == nullptr) return nullptr;
    maps->pNext = g_pAllMaps;
    g_pAllMaps = maps;
    state->m_pWindowMaps = maps;
  }
  return static_cast<WndMaps *>(state->m_pWindowMaps);
}

// A CWnd that took its window over forgot the handle in its WM_NCDESTROY.
// What is left here is a CWnd only attached to the window (which heard no
// message: unlike MFC it is not left with a stale handle) and temporary
// wrappers, which live on with the handle cleared until the outermost
// module call returns.
void ForgetWindowEverywhere(HWND hwnd) noexcept {
  for (WndMaps *maps = g_pAllMaps; maps != nullptr; maps = maps->pNext) {
    if (CWnd **pp = maps->permanent.Find(hwnd)) {
      if ((*pp)->m_hWnd == hwnd) (*pp)->m_hWnd = nullptr;
      maps->permanent.Erase(hwnd);
    }
    if (CWnd **pp = maps->temporary.Find(hwnd)) (*pp)->m_hWnd = nullptr;
  }
}

size_t CountWrappedWindows() noexcept {
  size_t n = 0;
  for (WndMaps *maps = g_pAllMaps; maps != nullptr; maps = maps->pNext)
    n += maps->permanent.Size() + maps->temporary.Size();
  return n;
}

void DeleteAllTemporary() noexcept {
  for (WndMaps *maps = g_pAllMaps; maps != nullptr; maps = maps->pNext) maps->DeleteTemporary();
}

}  // namespace plat
