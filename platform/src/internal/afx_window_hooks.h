// Where the window manager calls the MFC window layer, which is part of
// the same library.
#pragma once

#include <windows.h>

namespace plat {

// CreateWindowExA has made the window and linked it into the tree, before
// WM_NCCREATE: a CWnd waiting to be created takes the window over here.
void AfxWindowCreating(HWND hwnd) noexcept;
// The window's WM_NCDESTROY has been handled and the handle is about to go:
// the MFC layer forgets every wrapper of it.
void AfxWindowDestroyed(HWND hwnd) noexcept;
// The message loop is idle with no window procedure running: temporary
// wrappers made by CWnd::FromHandle may go.
void AfxIdle() noexcept;

}  // namespace plat
