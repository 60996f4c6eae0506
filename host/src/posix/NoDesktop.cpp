// Builds without the desktop window (ZR_DESKTOP off): there is never a
// display, and varnel run falls back to a snapshot.
#include "desktop/Desktop.h"

namespace varnel {

// The snapshot written instead has no scale; the option is taken as on the
// builds with a window.
bool DesktopTakesScale(int, std::string &) { return true; }

std::unique_ptr<Desktop> OpenDesktopWindow(int &, int &, int, std::string &strError) {
  strError = "no display (this varnel was built without the desktop window)";
  return nullptr;
}

}  // namespace varnel
