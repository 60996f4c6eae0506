// Replays a frame through the platform's GDI as a view's WM_PAINT does: a
// memory DC and bitmap the size of the frame, the operations, one BitBlt to
// the target DC, everything freed again.
#pragma once

#include <windows.h>

#include "FrameRecord.h"

namespace frame {

class GdiReplay {
 public:
  // iconFile: the .ico drawn by Icon operations.
  GdiReplay(int width, int height, const char *iconFile);
  ~GdiReplay();
  GdiReplay(const GdiReplay &) = delete;
  GdiReplay &operator=(const GdiReplay &) = delete;

  void Draw(const Frame &f);
  // The client area filled once and copied once, through the platform.
  void FillAndCopy(COLORREF c);
  HDC Target() const { return m_target; }

 private:
  HDC m_target;
  HBITMAP m_targetBitmap;
  HGDIOBJ m_oldTarget;
  HDC m_floor;
  HBITMAP m_floorBitmap;
  HGDIOBJ m_oldFloor;
  HICON m_icon;
  int m_width, m_height;
};

}  // namespace frame
