// The Win32 API as the module and a terminal see it: KERNEL32, USER32, GDI32
// and the version API, built for MBCS (the plain names are the A functions).
#pragma once

#include <windef.h>
#include <winbase.h>
#include <wingdi.h>
#include <winuser.h>
#include <winver.h>
