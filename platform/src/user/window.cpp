// Creation, destruction and the tree of windows.
#include <string.h>

#include <algorithm>

#include "internal/fault_injection.h"
#include "user/internals.h"
#include "user/window_record.h"
#include "user/wnd_class.h"

using namespace plat;

namespace {

// The desktop window: the parent of every top-level window, the screen.
const HWND kDesktop = reinterpret_cast<HWND>(static_cast<uintptr_t>(0x10010));

void Unlink(Wnd *w) {
  auto &sibs = SiblingsOf(w);
  for (auto it = sibs.begin(); it != sibs.end(); ++it) {
    if (it->get() == w) {
      sibs.erase(it);
      break;
    }
  }
}

// The subtree of w twice: parents before their children (pre) and after
// them (post), front children first; windows an outer teardown already
// holds are left to it.
void CollectTree(const WndPtr &w, std::vector<WndPtr> *pre, std::vector<WndPtr> *post) {
  pre->push_back(w);
  for (const auto &c : w->children)
    if (!c->destroying) CollectTree(c, pre, post);
  post->push_back(w);
}

// WM_NCDESTROY, then the record leaves the tree and the table.
void FinishWindow(const WndPtr &w) {
  SendTo(w, WM_NCDESTROY, 0, 0);
  for (const auto &c : std::vector<WndPtr>(w->children)) c->parent = nullptr;
  w->children.clear();
  Unlink(w.get());
  w->destroyed = true;
  KillWindowTimers(w->hwnd);
  ForgetWindowInput(w->hwnd);
  PurgePostedMessages(w->hwnd);
  ReleaseHandle(w->hwnd);
}

// Every window that goes, goes here: DestroyWindow, a creation refused in
// WM_NCCREATE or WM_CREATE, the windows below either. The whole subtree is
// marked first, so that a handler destroying any of it again finds it going
// and no window can be made in it; its timers, posted messages and the
// capture go with it (Windows sends no WM_CAPTURECHANGED for a window being
// destroyed). Then WM_DESTROY goes to the whole tree, parent first, except
// to a window whose creation was refused, and WM_NCDESTROY children first.
void TearDown(const WndPtr &root, bool created) {
  std::vector<WndPtr> tree, childrenFirst;
  CollectTree(root, &tree, &childrenFirst);
  for (const WndPtr &w : tree) {
    w->destroying = true;
    KillWindowTimers(w->hwnd);
    ForgetWindowInput(w->hwnd);
    PurgePostedMessages(w->hwnd);
  }
  root->style &= ~WS_VISIBLE;  // WM_DESTROY comes after the window left the screen
  for (const WndPtr &w : tree)
    if (created || w != root) SendTo(w, WM_DESTROY, 0, 0);
  for (const WndPtr &w : childrenFirst) FinishWindow(w);
}

Wnd *ParentOf(HWND hwnd) { return hwnd == kDesktop ? nullptr : FindWndRaw(hwnd); }

// WM_PARENTNOTIFY to the parent of child w, for its creation or its
// destruction (event); false when w is being destroyed once the parent's
// handler returns.
bool NotifyParent(const Wnd *parent, const WndPtr &w, UINT event) {
  WndPtr p = FindWnd(parent->hwnd);
  if (p) SendTo(p, WM_PARENTNOTIFY, MAKEWPARAM(event, w->id), reinterpret_cast<LPARAM>(w->hwnd));
  return !w->destroying;
}

}  // namespace

HWND WINAPI GetDesktopWindow(void) { return kDesktop; }

HWND WINAPI CreateWindowExA(DWORD dwExStyle, LPCSTR lpClassName, LPCSTR lpWindowName, DWORD dwStyle, int X, int Y,
                            int nWidth, int nHeight, HWND hWndParent, HMENU hMenu, HINSTANCE hInstance,
                            LPVOID lpParam) {
  auto cls = FindClass(lpClassName, hInstance);
  if (!cls) return nullptr;
  Wnd *parent = nullptr;
  Wnd *owner = nullptr;
  if (hWndParent != nullptr && hWndParent != kDesktop) {
    Wnd *p = FindWndRaw(hWndParent);
    if (p == nullptr || p->destroying) return nullptr;
    if (dwStyle & WS_CHILD)
      parent = p;
    else
      owner = p;
  } else if ((dwStyle & WS_CHILD) && hWndParent == nullptr) {
    return nullptr;  // a child needs a parent
  }
  if (FaultNow(PLATFAULT_WINDOW)) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }

  // Top-level windows have no frame here: the client area is the window.
  // CW_USEDEFAULT puts a top-level window at (0, 0), 640 x 480 large; a
  // child at (0, 0) with no size.
  if (X == CW_USEDEFAULT) X = Y = 0;
  if (nWidth == CW_USEDEFAULT) {
    nWidth = parent ? 0 : 640;
    nHeight = parent ? 0 : 480;
  }
  X = ClampCoord(X);
  Y = ClampCoord(Y);
  nWidth = ClampExtent(nWidth);
  nHeight = ClampExtent(nHeight);

  auto w = std::make_shared<Wnd>();
  w->cls = cls;
  w->proc = cls->proc;
  w->instance = hInstance;
  w->style = dwStyle & ~WS_VISIBLE;  // shown at the end, after WM_CREATE
  w->exStyle = dwExStyle;
  w->id = parent ? reinterpret_cast<UINT_PTR>(hMenu) : 0;
  w->parent = parent;
  w->owner = owner ? owner->hwnd : nullptr;
  w->rect = RECT{X, Y, X + nWidth, Y + nHeight};
  w->extra.assign(static_cast<size_t>(cls->wndExtra), 0);
  w->surface->Resize(nWidth, nHeight);
  w->hwnd = AllocateHandle(w);
  if (parent)
    parent->children.push_back(w);  // a new child goes to the bottom of its siblings
  else
    TopLevelWindows().insert(TopLevelWindows().begin(), w);  // a new top-level window to the top

  CREATESTRUCTA cs = {};
  cs.lpCreateParams = lpParam;
  cs.hInstance = hInstance;
  cs.hMenu = hMenu;
  cs.hwndParent = hWndParent;
  cs.cy = nHeight;
  cs.cx = nWidth;
  cs.y = Y;
  cs.x = X;
  cs.style = static_cast<LONG>(dwStyle);
  cs.lpszName = lpWindowName;
  cs.lpszClass = lpClassName;
  cs.dwExStyle = dwExStyle;

  // The thread's CBT hooks see the window before its first message; a
  // refused window goes without hearing a message, as on Windows.
  CBT_CREATEWNDA cbt = {&cs, HWND_TOP};
  const HWND hwnd = w->hwnd;
  if (CallCbtHooks(HCBT_CREATEWND, reinterpret_cast<WPARAM>(hwnd), reinterpret_cast<LPARAM>(&cbt))) {
    if (w->destroying) return nullptr;
    w->proc = nullptr;
    TearDown(w, false);
    return nullptr;
  }
  LRESULT answer = 0;
  if (!SendIfAlive(w, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs), &answer)) return nullptr;
  if (!answer) {
    TearDown(w, false);
    return nullptr;
  }
  RECT rcCalc = w->rect;
  if (!SendIfAlive(w, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&rcCalc))) return nullptr;
  if (!SendIfAlive(w, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs), &answer)) return nullptr;
  if (answer == -1) {
    TearDown(w, false);
    return nullptr;
  }
  if (!w->sizeMoveSent) {
    w->sizeMoveSent = true;
    if (!SendIfAlive(w, WM_SIZE, SIZE_RESTORED, MAKELPARAM(w->Width(), w->Height()))) return nullptr;
    if (!SendIfAlive(w, WM_MOVE, 0, MAKELPARAM(w->rect.left, w->rect.top))) return nullptr;
  }
  if (parent && !(dwExStyle & WS_EX_NOPARENTNOTIFY) && !NotifyParent(parent, w, WM_CREATE)) return nullptr;
  if (dwStyle & WS_VISIBLE) ShowWindow(hwnd, SW_SHOW);
  return w->destroying ? nullptr : hwnd;
}

BOOL WINAPI DestroyWindow(HWND hWnd) {
  WndPtr w = FindWnd(hWnd);
  if (!w || w->destroying) return FALSE;
  // The thread's CBT hooks hear of the window destroyed (not of its
  // children) before anything else, and may refuse.
  if (CallCbtHooks(HCBT_DESTROYWND, reinterpret_cast<WPARAM>(hWnd), 0)) return FALSE;
  if (w->destroying) return FALSE;
  // FALSE when the parent's handler destroyed it already.
  if (w->parent && !(w->exStyle & WS_EX_NOPARENTNOTIFY) && !NotifyParent(w->parent, w, WM_DESTROY)) return FALSE;
  // A shown window leaves the screen first: a child as ShowWindow(SW_HIDE)
  // hides it, a top-level window without WM_SHOWWINDOW, as Windows does.
  if (w->Visible()) {
    if (w->parent)
      ShowWindow(hWnd, SW_HIDE);
    else
      SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
    if (w->destroying) return FALSE;
  }
  TearDown(w, true);
  return TRUE;
}

BOOL WINAPI IsWindow(HWND hWnd) { return hWnd == kDesktop || FindWndRaw(hWnd) != nullptr; }

BOOL WINAPI IsChild(HWND hWndParent, HWND hWnd) {
  Wnd *w = FindWndRaw(hWnd);
  if (w == nullptr) return FALSE;
  for (Wnd *p = w->parent; p; p = p->parent)
    if (p->hwnd == hWndParent) return TRUE;
  return FALSE;
}

BOOL WINAPI IsWindowVisible(HWND hWnd) {
  if (hWnd == kDesktop) return TRUE;
  Wnd *w = FindWndRaw(hWnd);
  return w && IsShown(w);
}

BOOL WINAPI IsWindowEnabled(HWND hWnd) {
  Wnd *w = FindWndRaw(hWnd);
  return w && !(w->style & WS_DISABLED);
}

BOOL WINAPI EnableWindow(HWND hWnd, BOOL bEnable) {
  WndPtr w = FindWnd(hWnd);
  if (!w) return FALSE;
  const BOOL wasDisabled = (w->style & WS_DISABLED) != 0;
  if (bEnable && wasDisabled) {
    w->style &= ~WS_DISABLED;
    SendTo(w, WM_ENABLE, TRUE, 0);
  } else if (!bEnable && !wasDisabled) {
    // WM_CANCELMODE first: its default handling gives up the capture.
    w->style |= WS_DISABLED;
    SendTo(w, WM_CANCELMODE, 0, 0);
    SendTo(w, WM_ENABLE, FALSE, 0);
  }
  return wasDisabled;
}

// The parent of a child, the owner of an owned top-level window.
HWND WINAPI GetParent(HWND hWnd) {
  Wnd *w = FindWndRaw(hWnd);
  if (w == nullptr) return nullptr;
  if (w->parent) return w->parent->hwnd;
  return FindWndRaw(w->owner) ? w->owner : nullptr;
}

HWND WINAPI GetWindow(HWND hWnd, UINT uCmd) {
  if (hWnd == kDesktop) {
    auto &top = TopLevelWindows();
    return uCmd == GW_CHILD && !top.empty() ? top.front()->hwnd : nullptr;
  }
  Wnd *w = FindWndRaw(hWnd);
  if (w == nullptr) return nullptr;
  if (uCmd == GW_CHILD) return w->children.empty() ? nullptr : w->children.front()->hwnd;
  if (uCmd == GW_OWNER) return (!w->parent && FindWndRaw(w->owner)) ? w->owner : nullptr;
  auto &sibs = SiblingsOf(w);
  if (sibs.empty()) return nullptr;
  size_t i = 0;
  while (i < sibs.size() && sibs[i].get() != w) ++i;
  switch (uCmd) {
    case GW_HWNDFIRST: return sibs.front()->hwnd;
    case GW_HWNDLAST: return sibs.back()->hwnd;
    case GW_HWNDNEXT: return i + 1 < sibs.size() ? sibs[i + 1]->hwnd : nullptr;
    case GW_HWNDPREV: return i > 0 && i < sibs.size() ? sibs[i - 1]->hwnd : nullptr;
    default: return nullptr;
  }
}

HWND WINAPI GetTopWindow(HWND hWnd) { return GetWindow(hWnd ? hWnd : kDesktop, GW_CHILD); }

HWND WINAPI GetDlgItem(HWND hDlg, int nIDDlgItem) {
  Wnd *w = FindWndRaw(hDlg);
  if (w == nullptr) return nullptr;
  for (const auto &c : w->children)
    if (static_cast<int>(c->id) == nIDDlgItem) return c->hwnd;
  return nullptr;
}

int WINAPI GetDlgCtrlID(HWND hWnd) {
  Wnd *w = FindWndRaw(hWnd);
  return w && w->parent ? static_cast<int>(w->id) : 0;
}

int WINAPI GetClassNameA(HWND hWnd, LPSTR lpClassName, int nMaxCount) {
  Wnd *w = FindWndRaw(hWnd);
  if (w == nullptr || lpClassName == nullptr || nMaxCount <= 0) return 0;
  const size_t n = std::min(w->cls->name.size(), static_cast<size_t>(nMaxCount - 1));
  memcpy(lpClassName, w->cls->name.data(), n);
  lpClassName[n] = '\0';
  return static_cast<int>(n);
}

ULONG_PTR WINAPI GetClassLongPtrA(HWND hWnd, int nIndex) {
  Wnd *w = FindWndRaw(hWnd);
  if (w == nullptr) return 0;
  const WndClass &c = *w->cls;
  switch (nIndex) {
    case GCL_STYLE: return c.style;
    case GCLP_WNDPROC: return reinterpret_cast<ULONG_PTR>(c.proc);
    case GCLP_HCURSOR: return reinterpret_cast<ULONG_PTR>(c.cursor);
    case GCLP_HICON: return reinterpret_cast<ULONG_PTR>(c.icon);
    case GCLP_HBRBACKGROUND: return reinterpret_cast<ULONG_PTR>(c.background);
    case GCLP_HMODULE: return reinterpret_cast<ULONG_PTR>(c.instance);
    case GCL_CBWNDEXTRA: return static_cast<ULONG_PTR>(c.wndExtra);
    case GCL_CBCLSEXTRA: return static_cast<ULONG_PTR>(c.clsExtra);
    default: return 0;
  }
}

ULONG_PTR WINAPI SetClassLongPtrA(HWND hWnd, int nIndex, LONG_PTR dwNewLong) {
  Wnd *w = FindWndRaw(hWnd);
  if (w == nullptr) return 0;
  WndClass &c = *w->cls;
  const ULONG_PTR old = GetClassLongPtrA(hWnd, nIndex);
  switch (nIndex) {
    case GCL_STYLE: c.style = static_cast<UINT>(dwNewLong); break;
    case GCLP_WNDPROC: c.proc = reinterpret_cast<WNDPROC>(dwNewLong); break;
    case GCLP_HCURSOR: c.cursor = reinterpret_cast<HCURSOR>(dwNewLong); break;
    case GCLP_HICON: c.icon = reinterpret_cast<HICON>(dwNewLong); break;
    case GCLP_HBRBACKGROUND: c.background = reinterpret_cast<HBRUSH>(dwNewLong); break;
    default: return 0;
  }
  return old;
}

LONG_PTR WINAPI GetWindowLongPtrA(HWND hWnd, int nIndex) {
  Wnd *w = FindWndRaw(hWnd);
  if (w == nullptr) return 0;
  if (nIndex >= 0) {
    if (static_cast<size_t>(nIndex) + sizeof(LONG_PTR) > w->extra.size()) return 0;
    LONG_PTR v;
    memcpy(&v, w->extra.data() + nIndex, sizeof v);
    return v;
  }
  switch (nIndex) {
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_HINSTANCE: return reinterpret_cast<LONG_PTR>(w->instance);
    case GWLP_HWNDPARENT: return reinterpret_cast<LONG_PTR>(w->parent ? w->parent->hwnd : w->owner);
    case GWLP_ID: return static_cast<LONG_PTR>(w->id);
    case GWL_STYLE: return static_cast<LONG>(w->style);
    case GWL_EXSTYLE: return static_cast<LONG>(w->exStyle);
    case GWLP_USERDATA: return w->userData;
    default: return 0;
  }
}

// Style changes take effect silently, as Windows does: showing or hiding
// this way sends nothing and repaints nothing.
LONG_PTR WINAPI SetWindowLongPtrA(HWND hWnd, int nIndex, LONG_PTR dwNewLong) {
  Wnd *w = FindWndRaw(hWnd);
  if (w == nullptr) return 0;
  const LONG_PTR old = GetWindowLongPtrA(hWnd, nIndex);
  if (nIndex >= 0) {
    if (static_cast<size_t>(nIndex) + sizeof(LONG_PTR) > w->extra.size()) return 0;
    memcpy(w->extra.data() + nIndex, &dwNewLong, sizeof dwNewLong);
    return old;
  }
  switch (nIndex) {
    case GWLP_WNDPROC:
      if (dwNewLong == 0) return 0;
      w->proc = reinterpret_cast<WNDPROC>(dwNewLong);
      break;
    case GWLP_HINSTANCE: w->instance = reinterpret_cast<HINSTANCE>(dwNewLong); break;
    case GWLP_ID: w->id = static_cast<UINT_PTR>(dwNewLong); break;
    case GWL_STYLE: w->style = static_cast<DWORD>(dwNewLong); break;
    case GWL_EXSTYLE: w->exStyle = static_cast<DWORD>(dwNewLong); break;
    case GWLP_USERDATA: w->userData = dwNewLong; break;
    default: return 0;
  }
  return old;
}

LONG WINAPI GetWindowLongA(HWND hWnd, int nIndex) {
  Wnd *w = FindWndRaw(hWnd);
  if (w && nIndex >= 0) {
    if (static_cast<size_t>(nIndex) + sizeof(LONG) > w->extra.size()) return 0;
    LONG v;
    memcpy(&v, w->extra.data() + nIndex, sizeof v);
    return v;
  }
  return static_cast<LONG>(GetWindowLongPtrA(hWnd, nIndex));
}

LONG WINAPI SetWindowLongA(HWND hWnd, int nIndex, LONG dwNewLong) {
  Wnd *w = FindWndRaw(hWnd);
  if (w && nIndex >= 0) {
    if (static_cast<size_t>(nIndex) + sizeof(LONG) > w->extra.size()) return 0;
    LONG old;
    memcpy(&old, w->extra.data() + nIndex, sizeof old);
    memcpy(w->extra.data() + nIndex, &dwNewLong, sizeof dwNewLong);
    return old;
  }
  return static_cast<LONG>(SetWindowLongPtrA(hWnd, nIndex, dwNewLong));
}

BOOL WINAPI SetWindowTextA(HWND hWnd, LPCSTR lpString) {
  return static_cast<BOOL>(SendMessageA(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpString)));
}

int WINAPI GetWindowTextA(HWND hWnd, LPSTR lpString, int nMaxCount) {
  if (lpString == nullptr || nMaxCount <= 0) return 0;
  lpString[0] = '\0';
  return static_cast<int>(SendMessageA(hWnd, WM_GETTEXT, nMaxCount, reinterpret_cast<LPARAM>(lpString)));
}

int WINAPI GetWindowTextLengthA(HWND hWnd) { return static_cast<int>(SendMessageA(hWnd, WM_GETTEXTLENGTH, 0, 0)); }

namespace plat {
Wnd *DesktopOrWnd(HWND hwnd, bool *isDesktop) {
  *isDesktop = hwnd == kDesktop || hwnd == nullptr;
  return *isDesktop ? nullptr : ParentOf(hwnd);
}
}  // namespace plat
