// The MFC classes a regular DLL and a host use: the module state, the
// application object, windows with message maps, device contexts and GDI
// object wrappers, and the geometry helpers.
#pragma once

#include <windows.h>
#include <afxstate.h>
#include <afxtypes.h>
#include <afxgdi.h>
#include <afxwnd.h>
