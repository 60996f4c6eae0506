// The window class registry. Classes are found by name (case-insensitive,
// as Windows compares class names) and instance; a class registered with
// CS_GLOBALCLASS is found for any instance.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

namespace plat {

struct WndClass {
  std::string name;
  UINT style = 0;
  WNDPROC proc = nullptr;
  int clsExtra = 0;
  int wndExtra = 0;
  HINSTANCE instance = nullptr;
  HICON icon = nullptr;
  HICON iconSmall = nullptr;
  HCURSOR cursor = nullptr;
  HBRUSH background = nullptr;
  std::string menuName;
  ATOM atom = 0;
};

// Finds a class for CreateWindowExA: one of the instance first, then a
// global one. Accepts an atom (MAKEINTATOM) as the name.
std::shared_ptr<WndClass> FindClass(LPCSTR name, HINSTANCE instance);

}  // namespace plat
