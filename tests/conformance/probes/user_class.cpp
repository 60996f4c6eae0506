// Window classes registered without an instance: Windows makes them the
// program's own, finds them for a new window and unregisters them so, but
// asked for without an instance it looks among the system's classes only.
#include "probe.h"

int main() {
  const HINSTANCE hProgram = GetModuleHandleA(nullptr);
  WNDCLASSA wc = {};
  wc.lpfnWndProc = DefWindowProcA;
  wc.lpszClassName = "ProbeNoInstance";
  const bool first = RegisterClassA(&wc) != 0;
  const bool again = RegisterClassA(&wc) != 0;
  WNDCLASSA got = {};
  const bool infoNone = GetClassInfoA(nullptr, "ProbeNoInstance", &got) != 0;
  const bool infoProgram = GetClassInfoA(hProgram, "ProbeNoInstance", &got) != 0;
  const bool ownInstance = infoProgram && got.hInstance == hProgram;
  probe::Line("class.no_instance", "register=%d again=%d info_none=%d info_program=%d own=%d", first, again, infoNone,
              infoProgram, ownInstance);

  HWND none = CreateWindowExA(0, "ProbeNoInstance", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  HWND program = CreateWindowExA(0, "ProbeNoInstance", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, hProgram, nullptr);
  probe::Line("class.create", "no_instance=%d program=%d", none != nullptr, program != nullptr);
  DestroyWindow(none);
  DestroyWindow(program);

  const bool unregister = UnregisterClassA("ProbeNoInstance", nullptr) != 0;
  const bool left = GetClassInfoA(hProgram, "ProbeNoInstance", &got) != 0;
  probe::Line("class.unregister", "no_instance=%d left=%d", unregister, left);
  return 0;
}
