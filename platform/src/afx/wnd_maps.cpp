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

// The permanent CWnd of a destroyed window has forgotten its handle in its
// WM_NCDESTROY; what is left is a CWnd whose handler did not let it, and
// temporary wrappers, which keep living (handle cleared) until idle.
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
