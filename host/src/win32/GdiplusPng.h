// PNG files through GDI+ (gdiplus.dll, on every Windows since XP): the
// system's own codecs, so nothing needs a library beside the program.
#pragma once

#include <windows.h>

#include <gdiplus.h>

#include <cstdint>
#include <string>

namespace varnel {

// GDI+ started once for the process (and shut down as it ends); false when
// it could not start.
bool StartGdiplus();
// The ANSI text as UTF-16, for GDI+'s file names.
std::wstring WideText(const std::string &str);
// nWidth x nHeight 32-bit 0x00RRGGBB pixels, rows top down, written as a
// PNG file; GDI+ must have started.
Gdiplus::Status SavePixelsWithGdiplus(const uint32_t *pPixels, int nWidth, int nHeight, const std::string &strPath);

}  // namespace varnel
