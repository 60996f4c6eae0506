/*
 * Keeps two memory DCs for the object's lifetime: m_target receives the finished pixels, and
 * m_floor is the source surface for FillAndCopy. Draw uses neither for composing; it builds a DC,
 * bitmap and fonts on every call and releases them, so that cost is part of each replay.
 */
#include "GdiReplay.h"

#include <vector>

namespace frame {

namespace {
const char kSongTi[] = "\xCB\xCE\xCC\xE5";  // 宋体
}

GdiReplay::GdiReplay(int width, int height, const char *iconFile) : m_width(width), m_height(height) {
  m_target = CreateCompatibleDC(NULL);
  m_targetBitmap = CreateCompatibleBitmap(m_target, width, height);
  m_oldTarget = SelectObject(m_target, m_targetBitmap);
  m_floor = CreateCompatibleDC(m_target);
  m_floorBitmap = CreateCompatibleBitmap(m_target, width, height);
  m_oldFloor = SelectObject(m_floor, m_floorBitmap);
  // Size 0 x 0 without LR_DEFAULTSIZE takes the icon's own size. A failed load leaves null, which
  // the destructor skips.
  m_icon = static_cast<HICON>(LoadImageA(NULL, iconFile, IMAGE_ICON, 0, 0, LR_LOADFROMFILE));
}

GdiReplay::~GdiReplay() {
  if (m_icon) DestroyIcon(m_icon);
  // A bitmap must not be deleted while selected, so the original goes back into the DC first.
  SelectObject(m_floor, m_oldFloor);
  DeleteObject(m_floorBitmap);
  DeleteDC(m_floor);
  SelectObject(m_target, m_oldTarget);
  DeleteObject(m_targetBitmap);
  DeleteDC(m_target);
}

void GdiReplay::FillAndCopy(COLORREF c) {
  HBRUSH brush = CreateSolidBrush(c);
  RECT r{0, 0, m_width, m_height};
  FillRect(m_floor, &r, brush);
  DeleteObject(brush);
  BitBlt(m_target, 0, 0, m_width, m_height, m_floor, 0, 0, SRCCOPY);
}

// f needs at least one font size, as fonts[0] is selected unconditionally. With the recorder
// linked in, these calls pass through it, so recording into f must have stopped: it would grow the
// ops being walked.
void GdiReplay::Draw(const Frame &f) {
  HDC dc = CreateCompatibleDC(m_target);
  HBITMAP bmp = CreateCompatibleBitmap(m_target, f.width, f.height);
  HGDIOBJ oldBmp = SelectObject(dc, bmp);
  // Keeps the fills visible behind glyphs; the default opaque mode would paint a background box.
  SetBkMode(dc, TRANSPARENT);
  std::vector<HFONT> fonts;
  // One font per entry in the same order, so op.font indexes fonts directly. The minus sign asks
  // for character height, not cell height.
  for (int px : f.fontPixels) fonts.push_back(CreateFontA(-px, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0x20, kSongTi));
  HGDIOBJ oldFont = SelectObject(dc, fonts[0]);
  for (const Op &op : f.ops) {
    const RECT r{op.box.left, op.box.top, op.box.right, op.box.bottom};
    switch (op.kind) {
      case Op::Fill:
      case Op::Frame: {
        HBRUSH brush = CreateSolidBrush(op.colour);
        if (op.kind == Op::Fill)
          FillRect(dc, &r, brush);
        else
          FrameRect(dc, &r, brush);
        DeleteObject(brush);
        break;
      }
      case Op::Line: {
        HPEN pen = CreatePen(PS_SOLID, 1, op.colour);
        HGDIOBJ old = SelectObject(dc, pen);
        // For a line, r holds two end points, so right may be smaller than left.
        MoveToEx(dc, r.left, r.top, NULL);
        LineTo(dc, r.right, r.bottom);
        SelectObject(dc, old);
        DeleteObject(pen);
        break;
      }
      case Op::Text: {
        SelectObject(dc, fonts[static_cast<size_t>(op.font)]);
        SetTextColor(dc, op.colour);
        RECT box = r;
        const UINT format = op.align == Align::Centre ? DT_CENTER : op.align == Align::Right ? DT_RIGHT : DT_LEFT;
        // The length is in bytes: four Chinese characters pass 8.
        DrawTextA(dc, op.gbk.c_str(), static_cast<int>(op.gbk.size()), &box, format);
        break;
      }
      case Op::Icon: DrawIcon(dc, r.left, r.top, m_icon); break;
    }
  }
  BitBlt(m_target, 0, 0, f.width, f.height, dc, 0, 0, SRCCOPY);
  // Fonts and bitmap are deselected before they are deleted, and the DC goes last.
  SelectObject(dc, oldFont);
  for (HFONT h : fonts) DeleteObject(h);
  SelectObject(dc, oldBmp);
  DeleteObject(bmp);
  DeleteDC(dc);
}

}  // namespace frame
