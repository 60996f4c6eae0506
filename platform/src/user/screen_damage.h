// Host extension (screen damage): what the window manager tells the damage
// record. A window DC counts as drawn on when it is given back.
#pragma once

#include <windows.h>

#include "user/window_record.h"

namespace plat {

// A DC on w's surface, drawing clipped to clip (surface coordinates).
void NoteWindowDC(HDC hdc, const Wnd *w, const RECT &clip);
// The DC is given back: what it could draw on is damage.
void NoteWindowDCReleased(HDC hdc);

}  // namespace plat
