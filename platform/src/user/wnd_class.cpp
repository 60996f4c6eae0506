#include "user/wnd_class.h"

#include <strings.h>

#include <vector>

namespace plat {
namespace {

std::vector<std::shared_ptr<WndClass>> &Classes() {
  static std::vector<std::shared_ptr<WndClass>> classes;
  return classes;
}

ATOM g_nextAtom = 0xC000;  // Windows' string atoms start here

bool NameMatches(const WndClass &c, LPCSTR name) {
  if (IS_INTRESOURCE(name)) return c.atom == (ATOM)(ULONG_PTR)name;
  return strcasecmp(c.name.c_str(), name) == 0;
}

// The module a class belongs to: Windows registers, finds for a new window
// and unregisters a class given no instance as the program's own.
HINSTANCE OwnerOf(HINSTANCE instance) { return instance != nullptr ? instance : GetModuleHandleA(nullptr); }

// Exactly this instance's class (global classes too when global is set).
std::shared_ptr<WndClass> Lookup(LPCSTR name, HINSTANCE instance, bool global) {
  if (name == nullptr) return nullptr;
  for (const auto &c : Classes()) {
    if (!NameMatches(*c, name)) continue;
    if (c->instance == instance) return c;
    if (global && (c->style & CS_GLOBALCLASS)) return c;
  }
  return nullptr;
}

ATOM Register(const WNDCLASSEXA &wc) {
  if (wc.lpszClassName == nullptr || IS_INTRESOURCE(wc.lpszClassName) || wc.lpszClassName[0] == '\0') return 0;
  if (wc.cbClsExtra < 0 || wc.cbWndExtra < 0) return 0;
  // A local class may share a global class's name; two classes of one
  // instance may not.
  const HINSTANCE owner = OwnerOf(wc.hInstance);
  if (Lookup(wc.lpszClassName, owner, false)) return 0;
  auto c = std::make_shared<WndClass>();
  c->name = wc.lpszClassName;
  c->style = wc.style;
  c->proc = wc.lpfnWndProc;
  c->clsExtra = wc.cbClsExtra;
  c->wndExtra = wc.cbWndExtra;
  c->instance = owner;
  c->icon = wc.hIcon;
  c->iconSmall = wc.hIconSm;
  c->cursor = wc.hCursor;
  c->background = wc.hbrBackground;
  if (wc.lpszMenuName && !IS_INTRESOURCE(wc.lpszMenuName)) c->menuName = wc.lpszMenuName;
  c->atom = g_nextAtom++;
  if (g_nextAtom == 0) g_nextAtom = 0xC000;
  Classes().push_back(c);
  return c->atom;
}

void Fill(const WndClass &c, WNDCLASSEXA *out) {
  out->style = c.style;
  out->lpfnWndProc = c.proc;
  out->cbClsExtra = c.clsExtra;
  out->cbWndExtra = c.wndExtra;
  out->hInstance = c.instance;
  out->hIcon = c.icon;
  out->hCursor = c.cursor;
  out->hbrBackground = c.background;
  out->lpszMenuName = c.menuName.empty() ? nullptr : c.menuName.c_str();
  out->lpszClassName = c.name.c_str();
  out->hIconSm = c.iconSmall;
}

}  // namespace

std::shared_ptr<WndClass> FindClass(LPCSTR name, HINSTANCE instance) {
  instance = OwnerOf(instance);
  if (auto c = Lookup(name, instance, false)) return c;
  return Lookup(name, instance, true);
}

}  // namespace plat

using namespace plat;

ATOM WINAPI RegisterClassA(const WNDCLASSA *lpWndClass) {
  if (lpWndClass == nullptr) return 0;
  WNDCLASSEXA wc = {};
  wc.cbSize = sizeof(wc);
  wc.style = lpWndClass->style;
  wc.lpfnWndProc = lpWndClass->lpfnWndProc;
  wc.cbClsExtra = lpWndClass->cbClsExtra;
  wc.cbWndExtra = lpWndClass->cbWndExtra;
  wc.hInstance = lpWndClass->hInstance;
  wc.hIcon = lpWndClass->hIcon;
  wc.hCursor = lpWndClass->hCursor;
  wc.hbrBackground = lpWndClass->hbrBackground;
  wc.lpszMenuName = lpWndClass->lpszMenuName;
  wc.lpszClassName = lpWndClass->lpszClassName;
  return Register(wc);
}

ATOM WINAPI RegisterClassExA(const WNDCLASSEXA *lpWndClass) {
  if (lpWndClass == nullptr || lpWndClass->cbSize != sizeof(WNDCLASSEXA)) return 0;
  return Register(*lpWndClass);
}

// Windows refuses to unregister a class while windows of it exist.
BOOL WINAPI UnregisterClassA(LPCSTR lpClassName, HINSTANCE hInstance) {
  auto c = Lookup(lpClassName, OwnerOf(hInstance), false);
  if (!c || c.use_count() > 2) return FALSE;  // the registry's and ours: no window holds it
  auto &all = Classes();
  for (auto it = all.begin(); it != all.end(); ++it) {
    if (*it == c) {
      all.erase(it);
      return TRUE;
    }
  }
  return FALSE;
}

// No instance asks for the system's classes, which on this platform are
// the global ones; the program's own classes are asked for by its instance.
BOOL WINAPI GetClassInfoExA(HINSTANCE hInstance, LPCSTR lpszClass, LPWNDCLASSEXA lpwcx) {
  if (lpwcx == nullptr) return FALSE;
  auto c = hInstance != nullptr ? FindClass(lpszClass, hInstance) : Lookup(lpszClass, nullptr, true);
  if (!c) return FALSE;
  Fill(*c, lpwcx);
  return TRUE;
}

BOOL WINAPI GetClassInfoA(HINSTANCE hInstance, LPCSTR lpClassName, LPWNDCLASSA lpWndClass) {
  if (lpWndClass == nullptr) return FALSE;
  WNDCLASSEXA wc = {};
  if (!GetClassInfoExA(hInstance, lpClassName, &wc)) return FALSE;
  lpWndClass->style = wc.style;
  lpWndClass->lpfnWndProc = wc.lpfnWndProc;
  lpWndClass->cbClsExtra = wc.cbClsExtra;
  lpWndClass->cbWndExtra = wc.cbWndExtra;
  lpWndClass->hInstance = wc.hInstance;
  lpWndClass->hIcon = wc.hIcon;
  lpWndClass->hCursor = wc.hCursor;
  lpWndClass->hbrBackground = wc.hbrBackground;
  lpWndClass->lpszMenuName = wc.lpszMenuName;
  lpWndClass->lpszClassName = wc.lpszClassName;
  return TRUE;
}
