// A terminal that ends its process with views still shown and the plug-in
// still loaded: the process must end (the DLL's shut-down runs inside the
// loader's lock then, where it must not wait on windows).
#include "support/TestTerminal.h"

int main() {
  zrtest::TestTerminal *pTerminal = new zrtest::TestTerminal;  // never deleted: the process ends under it
  if (!pTerminal->IsLoaded()) return 2;
  HWND hSlot = pTerminal->CreateSlot(0, 0, 600, 300);
  if (pTerminal->Show(1, hSlot) != 1) return 3;
  pTerminal->Pump();
  return 0;
}
