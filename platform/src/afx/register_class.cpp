/*
 * Registers window classes and remembers which ones it registered itself, so that those of one
 * module can be unregistered together.
 */
#include <afxwin.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// The classes AfxRegisterClass itself registered, by module instance.
std::vector<std::pair<HINSTANCE, std::string>> &Registered() {
  static auto *registered = new std::vector<std::pair<HINSTANCE, std::string>>;
  return *registered;
}

}  // namespace

BOOL AFXAPI AfxRegisterClass(WNDCLASS *lpWndClass) {
  if (lpWndClass == nullptr || lpWndClass->lpszClassName == nullptr) return FALSE;
  WNDCLASS existing;
  // A class that already exists counts as success but is not recorded, so it is not unregistered
  // on this module's behalf.
  if (::GetClassInfoA(lpWndClass->hInstance, lpWndClass->lpszClassName, &existing)) return TRUE;
  if (::RegisterClassA(lpWndClass) == 0) return FALSE;
  Registered().emplace_back(lpWndClass->hInstance, lpWndClass->lpszClassName);
  return TRUE;
}

void AFXAPI AfxUnregisterModuleClasses(HINSTANCE hInstance) {
  auto &registered = Registered();
  for (auto it = registered.begin(); it != registered.end();) {
    if (it->first == hInstance) {
      ::UnregisterClassA(it->second.c_str(), it->first);
      // erase returns the next element, so only the other branch advances.
      it = registered.erase(it);
    } else {
      ++it;
    }
  }
}
