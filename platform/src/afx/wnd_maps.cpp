#include "afx/wnd_maps.h"

#include <memory>
#include <vector>

namespace plat {
namespace {

std::vector<std::unique_ptr<WndMaps>> &AllMaps() {
  static std::vector<std::unique_ptr<WndMaps>> all;
  return all;
}

}  // namespace

WndMaps::~WndMaps() { DeleteTemporary(); }

// A temporary wrapper never owns its window: its handle is cleared before
// it is deleted.
void WndMaps::DeleteTemporary() {
  std::unordered_map<HWND, CWnd *> doomed;
  doomed.swap(temporary);
  for (auto &entry : doomed) {
    entry.second->m_hWnd = nullptr;
    delete entry.second;
  }
}

WndMaps *MapsOf(AFX_MODULE_STATE *state) {
  if (state == nullptr) return nullptr;
  if (state->m_pWindowMaps == nullptr) {
    AllMaps().push_back(std::make_unique<WndMaps>());
    state->m_pWindowMaps = AllMaps().back().get();
  }
  return static_cast<WndMaps *>(state->m_pWindowMaps);
}

// A CWnd that took its window over forgot the handle in its WM_NCDESTROY.
// What is left here is a CWnd only attached to the window (which heard no
// message: unlike MFC it is not left with a stale handle) and temporary
// wrappers, which live on with the handle cleared until the loop is idle.
void ForgetWindowEverywhere(HWND hwnd) {
  for (auto &maps : AllMaps()) {
    auto p = maps->permanent.find(hwnd);
    if (p != maps->permanent.end()) {
      if (p->second->m_hWnd == hwnd) p->second->m_hWnd = nullptr;
      maps->permanent.erase(p);
    }
    auto t = maps->temporary.find(hwnd);
    if (t != maps->temporary.end()) t->second->m_hWnd = nullptr;
  }
}

void DeleteAllTemporary() {
  for (auto &maps : AllMaps()) maps->DeleteTemporary();
}

}  // namespace plat
