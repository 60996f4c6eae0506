#include "desktop/Desktop.h"

namespace varnel {

std::unique_ptr<Desktop> OpenDesktopWindow(int &, int &, int, std::string &strError)
{
  strError = "no display";
  return nullptr;
}

} // namespace varnel
