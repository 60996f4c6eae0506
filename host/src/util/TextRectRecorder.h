// Where and what text was drawn, for comparing varnel's pictures across
// builds (scripts/picture-check.py): the Windows build's text must be the
// Linux build's, call for call, and must have ink wherever it is not blank.
//
// Only when the environment variable VARNEL_TEXT_RECTS is set: then the
// DrawTextA calls of varnel and of the plug-in are recorded, and every PNG
// that varnel writes gets NAME.text beside it: the text on the screen, one
// call a line in the order drawn, as DescribeTextCall words it with the
// rectangle in screen pixels. On the screen means: the latest call in each
// rectangle; not one that a later paint of its window covered without
// drawing it again; not one of a hidden window, nor one whose middle another
// top-level window covers.
#pragma once

#include <windows.h>

#include <string>

namespace varnel {

// Whether VARNEL_TEXT_RECTS is set.
bool TextRectsAsked();

// Records the module's DrawTextA calls (and varnel's own, the first time);
// nothing unless asked for. Per system: import redirection on Windows, the
// platform's text hook on Linux.
void RecordTextRectsOf(HMODULE hModule);

// Notes one DrawTextA call drawn on hdc; a DC of no window drawn in during
// a paint is taken to reach that window (a memory DC blitted to its client
// origin).
void RecordTextCall(HDC hdc, LPCSTR pszText, int cchText, const RECT &rc, UINT nFormat);

// Notes that a window's paint of rcPaint (client pixels) begins or ends.
void NoteTextPaint(HWND hWnd, const RECT &rcPaint, bool bBegin);

// Writes the calls beside a picture just written; true when not asked for.
bool WriteTextRectsFor(const std::string &strPngPath);

// One call as a line: "left top right bottom" of rc, then the format, the
// text colour, the background (none when transparent), the selected font's
// face, height and weight, and the text (up to its NUL, or cchText bytes
// when a count 0 or more comes first). Face
// and text are GBK bytes, printable ASCII as is, every other byte and the
// backslash as \xHH, so a line holds no space inside a field.
std::string DescribeTextCall(HDC hdc, LPCSTR pszText, int cchText, const RECT &rc, UINT nFormat);

}  // namespace varnel
