// The test terminal itself: its answers byte for byte, and its input, menus
// and pixels on a probe window of its own, so that a view test that fails
// points at the view.
#include <windows.h>

#include <string.h>

#include <vector>

#include <gtest/gtest.h>

#include "support/TestTerminal.h"

using zrtest::TerminalReserved;
using zrtest::TestTerminal;

namespace {

// Copies the bytes because many fields sit at unaligned offsets such as 5 or 185. There is no
// bounds check, so offset plus the size of T must fit in the vector.
template <typename T>
T ReadAt(const std::vector<BYTE> &bytes, size_t offset) {
  T value;
  memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

// Calls the terminal's callback the way a plug-in would, with the arguments that never vary filled
// in. The test later checks that the first such call was recorded with bFixedArgs set.
int Ask(const char *pszCode, int nRequest, void *pBuffer, int nMode) {
  const TerminalReserved zero = {0, 0, 0};
  return TestTerminal::RequestCallback()(pszCode, -1, nRequest, pBuffer, nMode, zero, zero, 1, 0);
}

TEST(TestTerminalAnswers, WriteTheAnswerLayoutsAndHonourSizeAndFillCalls) {
  TestTerminal terminal;
  ASSERT_TRUE(terminal.IsLoaded());
  terminal.SetContracts(
      {{"IF2409", 47, 0, 3500.f, 3501.5f}, {"ABCDEFGHIJKLM", 8, 1, 1.f, 2.f}, {"N/A", 0, 0, 0.f, 0.f}});
  // The 16 extra bytes hold 0xEE so that a write past the 102-byte answer shows up.
  std::vector<BYTE> list(102 + 16, 0xEE);
  EXPECT_EQ(Ask("", 116, list.data(), 1), 102);
  EXPECT_EQ(ReadAt<short>(list, 0), 3);
  EXPECT_EQ(ReadAt<short>(list, 12), 47);
  EXPECT_EQ(ReadAt<short>(list, 14), 8);
  EXPECT_STREQ(reinterpret_cast<const char *>(&list[22]), "IF2409");
  // The 13-character code is cut to the 11 bytes of its field, 33 to 43. A string comparison would
  // run on into "N/A" at 44, so the bytes are compared instead.
  EXPECT_EQ(memcmp(&list[33], "ABCDEFGHIJK", 11), 0) << "an 11-byte code comes without its NUL";
  EXPECT_STREQ(reinterpret_cast<const char *>(&list[44]), "N/A");
  EXPECT_EQ(list[98], 1);
  EXPECT_EQ(list[102], 0xEE) << "nothing past the answer";

  terminal.SetContractListResult(0);
  std::vector<BYTE> untouched(102, 0xEE);
  EXPECT_EQ(Ask("", 116, untouched.data(), 1), 0);
  EXPECT_EQ(untouched, std::vector<BYTE>(102, 0xEE));

  std::vector<BYTE> quote(103, 0);
  EXPECT_EQ(Ask("IF2409", 104, quote.data(), 1), 103);
  EXPECT_EQ(ReadAt<float>(quote, 2), 3500.f);
  EXPECT_EQ(ReadAt<float>(quote, 18), 3501.5f);
  std::vector<BYTE> unknown(103, 0xEE);
  // An unknown code must leave the buffer exactly as the caller prepared it.
  Ask("XX", 104, unknown.data(), 1);
  EXPECT_EQ(unknown, std::vector<BYTE>(103, 0xEE));

  terminal.SetOrders({{7, 2, 1.5, -2.5, 1e308, "IF2409", "IF2410", 1}, {-3, 6, 0, 0, 0, "A", "B", 0}});
  // Each order takes 185 bytes, so two make 370 and the second begins at offset 185.
  EXPECT_EQ(Ask("", 117, nullptr, -1), 370);
  std::vector<BYTE> orders(370 + 1024, 0);
  Ask("", 117, orders.data(), 1);
  EXPECT_EQ(ReadAt<int>(orders, 0), 7);
  EXPECT_EQ(orders[4], 2);
  // The fields are packed without padding: an int at 0, a byte at 4, then doubles at 5, 13 and 21.
  EXPECT_EQ(ReadAt<double>(orders, 5), 1.5);
  EXPECT_EQ(ReadAt<double>(orders, 13), -2.5);
  EXPECT_EQ(ReadAt<double>(orders, 21), 1e308);
  EXPECT_STREQ(reinterpret_cast<const char *>(&orders[32]), "IF2409");
  EXPECT_EQ(orders[62], 1);
  EXPECT_STREQ(reinterpret_cast<const char *>(&orders[110]), "IF2410");
  EXPECT_EQ(ReadAt<int>(orders, 185), -3);

  // 190 bytes end five bytes into the second order. Its leading int, at 185 to 188, still arrives
  // whole, and byte 190 must stay untouched.
  terminal.SetAnnouncedOrderBytes(190);
  std::vector<BYTE> cut(370 + 1024, 0xEE);
  EXPECT_EQ(Ask("", 117, nullptr, -1), 190);
  Ask("", 117, cut.data(), 1);
  EXPECT_EQ(ReadAt<int>(cut, 185), -3);
  EXPECT_EQ(cut[190], 0xEE) << "the fill writes the announced bytes only";
  EXPECT_EQ(Ask("", 117, nullptr, 1), 190) << "a fill without a buffer writes nothing";

  // Two list calls, two quote calls and five order calls make nine. Index 6 is the size call that
  // answered 190.
  ASSERT_EQ(terminal.Requests().size(), 9u);
  EXPECT_TRUE(terminal.Requests()[0].bFixedArgs);
  EXPECT_EQ(terminal.Requests()[6].nMode, -1);
  EXPECT_FALSE(terminal.Requests()[6].bBuffer);
}

// A window of the test's own that records its mouse messages and commands,
// paints itself in one colour and opens a two-item menu on a right click.
struct ProbeEvent {
  // A command is stored with x and y at 0, as its position has no meaning.
  UINT message;
  int x, y;
  WPARAM wParam;
};
std::vector<ProbeEvent> g_events;
const COLORREF kProbeColour = RGB(10, 200, 30);

LRESULT CALLBACK ProbeProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_MOUSEMOVE:
      // The casts to short keep the sign, so a point left of or above the client area stays
      // negative. The event is stored before any menu opens, which places the click ahead of the
      // command it leads to.
      g_events.push_back({message, static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)), wParam});
      if (message == WM_RBUTTONDOWN) {
        HMENU hMenu = CreatePopupMenu();
        AppendMenuA(hMenu, MF_STRING, 501, "First");
        AppendMenuA(hMenu, MF_STRING | MF_GRAYED, 502, "Second");
        POINT pt = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        ClientToScreen(hWnd, &pt);
        // TPM_RETURNCMD isn't passed, so the choice reaches this window as a WM_COMMAND message
        // and not as the return value.
        TrackPopupMenu(hMenu, TPM_LEFTALIGN | TPM_BOTTOMALIGN, pt.x, pt.y, 0, hWnd, NULL);
        DestroyMenu(hMenu);
      }
      return 0;
    case WM_COMMAND: g_events.push_back({message, 0, 0, wParam}); return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      // BeginPaint also validates the update region; without it WM_PAINT would keep coming back.
      HDC hdc = BeginPaint(hWnd, &ps);
      HBRUSH hBrush = CreateSolidBrush(kProbeColour);
      RECT rc;
      GetClientRect(hWnd, &rc);
      FillRect(hdc, &rc, hBrush);
      DeleteObject(hBrush);
      EndPaint(hWnd, &ps);
      return 0;
    }
    default: return DefWindowProcA(hWnd, message, wParam, lParam);
  }
}

class TestTerminalProbe : public ::testing::Test {
 protected:
  void SetUp() override {
    g_events.clear();
    WNDCLASSA wc = {};
    // Windows sends double-click messages only to classes with this style. Without it a second
    // press would arrive as another WM_LBUTTONDOWN.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = ProbeProc;
    wc.lpszClassName = "ZRTerminalProbe";
    RegisterClassA(&wc);
    m_hWndSlot = m_terminal.CreateSlot(100, 50, 300, 200);
    m_hWndProbe =
        CreateWindowExA(0, "ZRTerminalProbe", "", WS_CHILD | WS_VISIBLE, 20, 10, 80, 60, m_hWndSlot, NULL, NULL, NULL);
    ASSERT_NE(m_hWndProbe, nullptr);
    m_terminal.Pump();
    // Cleared again after pumping, so messages caused by creating the window don't shift the
    // indexes the tests rely on.
    g_events.clear();
  }
  void TearDown() override {
    // The window has to go first, because a class can't be unregistered while a window of it
    // exists. The next test registers the same name again.
    DestroyWindow(m_hWndProbe);
    UnregisterClassA("ZRTerminalProbe", NULL);
  }
  // Returns 0 past the end, so a missing event fails the comparison and doesn't read outside the
  // vector.
  UINT Messages(size_t i) const { return i < g_events.size() ? g_events[i].message : 0; }

  TestTerminal m_terminal;
  HWND m_hWndSlot = NULL, m_hWndProbe = NULL;
};

TEST_F(TestTerminalProbe, ClicksArriveAtClientPointsAndRepeatsMakeDoubleClicks) {
  m_terminal.LeftClick(m_hWndProbe, 12, 34);
  ASSERT_GE(g_events.size(), 3u);
  EXPECT_EQ(g_events[0].message, static_cast<UINT>(WM_MOUSEMOVE));
  EXPECT_EQ(g_events[1].message, static_cast<UINT>(WM_LBUTTONDOWN));
  EXPECT_EQ(g_events[1].x, 12);
  EXPECT_EQ(g_events[1].y, 34);
  EXPECT_EQ(g_events.back().message, static_cast<UINT>(WM_LBUTTONUP));

  g_events.clear();
  m_terminal.LeftClick(m_hWndProbe, 12, 34);
  EXPECT_EQ(Messages(0), static_cast<UINT>(WM_LBUTTONDBLCLK)) << "the same place within the double-click time";

  g_events.clear();
  // Lets the double-click time run out, so the next press starts a new sequence with a plain
  // WM_LBUTTONDOWN.
  m_terminal.AdvanceClock(600);
  m_terminal.LeftDoubleClick(m_hWndProbe, 40, 20);
  std::vector<UINT> buttons;
  for (const ProbeEvent &e : g_events)
    if (e.message != WM_MOUSEMOVE) buttons.push_back(e.message);
  EXPECT_EQ(buttons, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}));
}

TEST_F(TestTerminalProbe, MenusAreRecordedAndTheChosenCommandArrivesAfterwards) {
  m_terminal.ChooseMenuCommand(501);
  m_terminal.RightClick(m_hWndProbe, 5, 6);
  ASSERT_EQ(m_terminal.Menus().size(), 1u);
  const auto &menu = m_terminal.Menus()[0];
  ASSERT_EQ(menu.items.size(), 2u);
  EXPECT_EQ(menu.items[0].nID, 501u);
  EXPECT_EQ(menu.items[0].strText, "First");
  EXPECT_EQ(menu.items[0].nState & MF_GRAYED, 0u);
  EXPECT_EQ(menu.items[1].nState & MF_GRAYED, static_cast<UINT>(MF_GRAYED));
  // TPM_LEFTALIGN is zero, so only the bottom alignment shows in the flags.
  EXPECT_EQ(menu.nFlags, static_cast<UINT>(TPM_BOTTOMALIGN));
  // The slot's position, the probe's offset within it and the click point add up to screen point
  // 125, 66.
  EXPECT_EQ(menu.ptScreen.x, 100 + 20 + 5);
  EXPECT_EQ(menu.ptScreen.y, 50 + 10 + 6);
  EXPECT_EQ(menu.hWndOwner, m_hWndProbe);
  ASSERT_FALSE(g_events.empty());
  EXPECT_EQ(g_events.back().message, static_cast<UINT>(WM_COMMAND));
  EXPECT_EQ(LOWORD(g_events.back().wParam), 501);

  // A grayed item and no item both leave the owner without a command.
  for (UINT nChoice : {502u, 0u}) {
    g_events.clear();
    m_terminal.ChooseMenuCommand(nChoice);
    // Without this pause the right click could count as the second of a double click, which
    // ProbeProc doesn't handle, and no menu would open.
    m_terminal.AdvanceClock(600);
    m_terminal.RightClick(m_hWndProbe, 5, 6);
    for (const ProbeEvent &e : g_events) EXPECT_NE(e.message, static_cast<UINT>(WM_COMMAND)) << nChoice;
  }
  // Menus are recorded whether or not a command results: one from the first click and two from the
  // loop.
  EXPECT_EQ(m_terminal.Menus().size(), 3u);
}

TEST_F(TestTerminalProbe, CaptureComposesASlotWithItsChildren) {
  const zrtest::Snapshot shot = TestTerminal::Capture(m_hWndSlot);
  ASSERT_EQ(shot.Width(), 300);
  ASSERT_EQ(shot.Height(), 200);
  EXPECT_EQ(shot.At(20, 10), kProbeColour);
  // The probe covers x from 20 to 99 and y from 10 to 69. This is its last pixel, and 100, 70 is
  // the first one diagonally outside.
  EXPECT_EQ(shot.At(99, 69), kProbeColour);
  EXPECT_NE(shot.At(100, 70), kProbeColour);
  // Valid columns run from 0 to 299, so 300 is already out of range.
  EXPECT_EQ(shot.At(300, 0), CLR_INVALID);

  // The canvas starts white, so the probe's colour at 50, 40 can only come from the copy.
  zrtest::Canvas canvas(300, 200, RGB(255, 255, 255));
  shot.CopyTo(canvas);
  EXPECT_EQ(GetPixel(canvas.dc(), 50, 40), kProbeColour);
}

}  // namespace
