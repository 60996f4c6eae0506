// The screen rectangles that text was drawn in, for comparing varnel.exe's
// pictures with the Linux build's outside text (scripts/picture-check.py):
// two font engines draw text differently, everything else must match.
//
// Only when the environment variable VARNEL_TEXT_RECTS is set: then the
// DrawTextA calls of varnel.exe and of the plug-in are recorded, and every
// PNG that varnel writes gets NAME.text beside it, one rectangle a line
// ("left top right bottom", screen pixels), every text drawn so far.
#pragma once

#include <windows.h>

#include <string>

namespace varnel {

// Records the module's DrawTextA calls (and varnel.exe's own, the first
// time); nothing unless asked for.
void RecordTextRectsOf(HMODULE hModule);

// Writes the rectangles beside a picture just written; true when not asked
// for.
bool WriteTextRectsFor(const std::string &strPngPath);

}  // namespace varnel
