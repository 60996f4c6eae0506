// The screen composition read back through the host extensions: the whole
// of it, the rectangles that may have changed, one rectangle, or a PNG.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace varnel {

// The screen composition, 0x00RRGGBB rows top down.
bool ReadScreen(std::vector<uint32_t> &pixels, int &nWidth, int &nHeight);
// The screen rectangles that may have changed since the last call (all of
// it at first).
std::vector<RECT> TakeScreenDamage();
bool ReadScreenRect(const RECT &rc, uint32_t *pPixels, int nStride);
// Saves the screen composition as PNG; false with a reason on failure.
bool SaveScreenPng(const std::string &strPath, std::string &strError);

}  // namespace varnel
