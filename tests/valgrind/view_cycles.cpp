// A thousand cycles of a terminal's day for several slots: show, size,
// refresh, paint, scroll, menu and exit, through the real plug-in. Run under
// Valgrind's memcheck, which fails the test on any error or lost byte; the
// program itself fails when the live GDI object count is not back at its
// baseline after the last cycle.
#include <stdio.h>
#include <stdlib.h>

#include "support/TestTerminal.h"

using zrtest::TerminalContract;
using zrtest::TerminalOrder;
using zrtest::TestTerminal;

int main(int argc, char **argv) {
  const int nCycles = argc > 1 ? atoi(argv[1]) : 1000;
  const UINT kSlots[] = {3, 8, 0x80000001u};
  const int kSlotCount = sizeof kSlots / sizeof kSlots[0];
  int nFailures = 0;
  {
    TestTerminal terminal;
    if (!terminal.IsLoaded()) {
      fprintf(stderr, "the plug-in did not load\n");
      return 1;
    }
    terminal.SetContracts({{"IF2409", 47, 0, 3500.f, 3501.2f},
                           {"IF2410", 47, 0, 3510.f, 3512.4f},
                           {"IF2411", 47, 0, 3520.f, 3519.0f},
                           {"IF2412", 47, 0, 3530.f, 3531.0f},
                           {"IF2503", 47, 0, 3540.f, 3545.0f}});
    std::vector<TerminalOrder> orders;
    for (int i = 0; i < 30; ++i)
      orders.push_back({100 + i, static_cast<BYTE>(1 + i % 4), 0.5 * i, 0.25 * i, 10.0 * i, "IF2409", "IF2410",
                        static_cast<BYTE>(i & 1)});
    terminal.SetOrders(orders);
    HWND ahWndSlots[kSlotCount];
    for (int k = 0; k < kSlotCount; ++k) ahWndSlots[k] = terminal.CreateSlot(10 + 20 * k, 10 + 20 * k, 480, 320);
    terminal.ChooseMenuCommand(32771);

    const DWORD dwBaseline = TestTerminal::GdiObjectCount();
    for (int nCycle = 0; nCycle < nCycles; ++nCycle) {
      for (int k = 0; k < kSlotCount; ++k) {
        terminal.Show(kSlots[k], ahWndSlots[k]);
        terminal.ArrangeWnd(460 - nCycle % 50, 240 + nCycle % 80, kSlots[k]);
      }
      terminal.ProcMsg(3033, nCycle % 3, 0, 0);
      terminal.Pump();
      for (int k = 0; k < kSlotCount; ++k) terminal.ProcMsg(2137, nCycle % 25, 0, kSlots[k]);
      // The mouse visits one view a cycle, each in turn.
      HWND hWndView = TestTerminal::ViewOf(ahWndSlots[nCycle % kSlotCount]);
      terminal.RightClick(hWndView, 150, 60);
      terminal.MoveMouse(hWndView, 300, 350);
      terminal.AdvanceClock(3000);
      for (int k = 0; k < kSlotCount; ++k) terminal.ExitModule(kSlots[k]);
      terminal.Pump();
      terminal.ClearRecords();
      if (TestTerminal::GdiObjectCount() != dwBaseline) {
        fprintf(stderr, "cycle %d: %u GDI objects live, baseline %u\n", nCycle,
                static_cast<unsigned>(TestTerminal::GdiObjectCount()), static_cast<unsigned>(dwBaseline));
        ++nFailures;
        break;
      }
    }
    for (HWND hWnd : ahWndSlots) DestroyWindow(hWnd);
  }
  return nFailures == 0 ? 0 : 1;
}
