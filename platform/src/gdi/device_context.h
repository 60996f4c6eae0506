// The device-context front end shared by every drawing call: the clip in
// device coordinates and the mapping of colours.
#pragma once

#include "gdi/gdi_objects.h"

namespace plat::gdi {

// The DC's clip cut to its device: where drawing may land. Empty when the DC
// has no pixels.
RECT DeviceClip(const DC &dc);

// The intersection of two half-open rectangles; empty (right <= left or
// bottom <= top) when they do not meet.
RECT Intersect(const RECT &a, const RECT &b);
inline bool IsEmpty(const RECT &r) { return r.right <= r.left || r.bottom <= r.top; }

// Colour of a brush or pen as drawn on this DC (DC_BRUSH and DC_PEN follow
// the DC's own colours).
inline COLORREF BrushColor(const DC &dc, const Brush &b) { return b.dcBrush ? dc.dcBrushColor : b.color; }
inline COLORREF PenColor(const DC &dc, const Pen &p) { return p.dcPen ? dc.dcPenColor : p.color; }

}  // namespace plat::gdi
