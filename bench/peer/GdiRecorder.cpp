/*
 * Puts its own definitions in front of five platform drawing calls. While g_frame is set, each one
 * turns its arguments and the state selected in the DC into an Op, appends it to that frame, then
 * forwards the unchanged call. One global pointer switches recording for the whole process, so a
 * DC is never singled out.
 */
#include "GdiRecorder.h"

#include <windows.h>

#include <dlfcn.h>
#include <iconv.h>

#include <algorithm>
#include <cstring>

namespace frame {
namespace {

Frame *g_frame = nullptr;

// The platform's own definition of a call, the next one after ours.
template <class Fn>
Fn Next(Fn, const char *name) {
  // RTLD_NEXT skips the definition in this executable; an ordinary lookup could return our own
  // function, which would then call itself without end. The unnamed first parameter only supplies
  // the type.
  return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

Colour BrushColour(HBRUSH h) {
  LOGBRUSH lb{};
  GetObjectA(h, sizeof lb, &lb);
  return lb.lbColor;
}

std::string Utf8OfGbk(const char *s, size_t n) {
  static iconv_t cd = iconv_open("UTF-8", "GBK");
  // A two-byte GBK character takes three bytes in UTF-8, so n * 3 is ample: 8 bytes of Chinese get
  // 28, use 12, and the resize below drops the other 16.
  std::string out(n * 3 + 4, '\0');
  char *in = const_cast<char *>(s), *to = &out[0];
  size_t left = n, room = out.size();
  if (cd != reinterpret_cast<iconv_t>(-1)) iconv(cd, &in, &left, &to, &room);
  out.resize(out.size() - room);
  return out;
}

int FontIndex(HDC hdc) {
  LOGFONTA lf{};
  GetObjectA(GetCurrentObject(hdc, OBJ_FONT), sizeof lf, &lf);
  // The sign is dropped and 0 counts as 12, so heights -12 and 0 share one entry.
  const int px = lf.lfHeight < 0 ? -lf.lfHeight : lf.lfHeight == 0 ? 12 : lf.lfHeight;
  auto &sizes = g_frame->fontPixels;
  auto it = std::find(sizes.begin(), sizes.end(), px);
  if (it != sizes.end()) return static_cast<int>(it - sizes.begin());
  // Sizes are only appended, so indices already stored in earlier ops stay valid.
  sizes.push_back(px);
  return static_cast<int>(sizes.size() - 1);
}

// Needs g_frame set; the callers test it first.
void Note(Op::Kind k, const Box &b, Colour c) {
  Op op;
  op.kind = k;
  op.box = b;
  op.colour = c;
  g_frame->ops.push_back(op);
}

}  // namespace

// f must outlive the recording; operations are added after those it already holds.
void RecordInto(Frame *f) { g_frame = f; }

}  // namespace frame

using frame::g_frame;

WINUSERAPI int WINAPI FillRect(HDC hDC, const RECT *lprc, HBRUSH hbr) {
  static auto next = frame::Next(&FillRect, "FillRect");
  if (g_frame && lprc)
    frame::Note(frame::Op::Fill, {lprc->left, lprc->top, lprc->right, lprc->bottom}, frame::BrushColour(hbr));
  return next(hDC, lprc, hbr);
}

WINUSERAPI int WINAPI FrameRect(HDC hDC, const RECT *lprc, HBRUSH hbr) {
  static auto next = frame::Next(&FrameRect, "FrameRect");
  if (g_frame && lprc)
    frame::Note(frame::Op::Frame, {lprc->left, lprc->top, lprc->right, lprc->bottom}, frame::BrushColour(hbr));
  return next(hDC, lprc, hbr);
}

WINGDIAPI BOOL WINAPI LineTo(HDC hdc, int x, int y) {
  static auto next = frame::Next(&LineTo, "LineTo");
  if (g_frame) {
    POINT from{};
    // Read before forwarding, because LineTo moves the current position to (x, y).
    GetCurrentPositionEx(hdc, &from);
    LOGPEN lp{};
    GetObjectA(GetCurrentObject(hdc, OBJ_PEN), sizeof lp, &lp);
    frame::Note(frame::Op::Line, {from.x, from.y, x, y}, lp.lopnColor);
  }
  return next(hdc, x, y);
}

WINUSERAPI int WINAPI DrawTextA(HDC hdc, LPCSTR lpchText, int cchText, LPRECT lprc, UINT format) {
  static auto next = frame::Next(&DrawTextA, "DrawTextA");
  // DT_CALCRECT only measures, so noting it would add a text that was never painted.
  if (g_frame && lprc && lpchText && !(format & DT_CALCRECT)) {
    // A negative count means NUL-terminated; otherwise the text may lack a terminator.
    const size_t n = cchText < 0 ? strlen(lpchText) : static_cast<size_t>(cchText);
    const frame::Align a = format & DT_CENTER  ? frame::Align::Centre
                           : format & DT_RIGHT ? frame::Align::Right
                                               : frame::Align::Left;
    frame::AddText(*g_frame, {lprc->left, lprc->top, lprc->right, lprc->bottom}, GetTextColor(hdc),
                   frame::FontIndex(hdc), a, std::string(lpchText, n), frame::Utf8OfGbk(lpchText, n));
  }
  return next(hdc, lpchText, cchText, lprc, format);
}

WINUSERAPI BOOL WINAPI DrawIcon(HDC hDC, int X, int Y, HICON hIcon) {
  static auto next = frame::Next(&DrawIcon, "DrawIcon");
  // The icon handle is not kept, only the position.
  if (g_frame) frame::Note(frame::Op::Icon, {X, Y, X, Y}, 0);
  return next(hDC, X, Y, hIcon);
}
