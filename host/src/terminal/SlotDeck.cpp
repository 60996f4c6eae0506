/*
 * Owns the list of slot windows and passes each one to the plug-in as the parent of a view. A slot
 * is made by Add, after the class is registered, and then filled by Show. Its bShown mark decides
 * whether MoveTo, ShowAgain and ExitAll call the plug-in for it. The order of m_slots is the order
 * of the grid's rectangles.
 */
#include "terminal/SlotDeck.h"

#include <cstring>

namespace varnel {

namespace {

const char kSlotClass[] = "VarnelSlot";
const COLORREF kSlotColour = RGB(24, 24, 24);

}  // namespace

// The class belongs to the program's own instance: GetClassInfoA with a
// NULL instance looks only among the system's classes on Windows.
bool SlotDeck::RegisterSlotClass(std::string &strError) {
  const HINSTANCE hInstance = GetModuleHandleA(NULL);
  WNDCLASSA wc;
  // A class registered earlier in this process counts as success, so a second terminal can start
  // after the first has ended.
  if (GetClassInfoA(hInstance, kSlotClass, &wc)) {
    return true;
  }
  // The slots' brush lives as long as their class, to the end of the process.
  std::memset(&wc, 0, sizeof wc);
  wc.lpfnWndProc = &DefWindowProcA;
  wc.hInstance = hInstance;
  wc.hCursor = LoadCursorA(NULL, IDC_ARROW);
  wc.hbrBackground = CreateSolidBrush(kSlotColour);
  wc.lpszClassName = kSlotClass;
  if (!RegisterClassA(&wc)) {
    // A failed registration leaves the brush without an owner, so it is deleted here.
    DeleteObject(wc.hbrBackground);
    strError = "cannot register the slots' window class";
    return false;
  }
  return true;
}

const SlotDeck::Slot *SlotDeck::Find(uint32_t nSlot) const {
  for (const Slot &slot : m_slots) {
    if (slot.nId == nSlot) {
      return &slot;
    }
  }
  return nullptr;
}

SlotDeck::Slot *SlotDeck::Find(uint32_t nSlot) {
  // Casting const away is valid because this overload runs on a non-const deck, whose slots are
  // not const either.
  return const_cast<Slot *>(static_cast<const SlotDeck *>(this)->Find(nSlot));
}

HWND SlotDeck::Window(uint32_t nSlot) const {
  const Slot *pSlot = Find(nSlot);
  return pSlot ? pSlot->hWnd : NULL;
}

HWND SlotDeck::ViewOf(uint32_t nSlot) const {
  const HWND hWndSlot = Window(nSlot);
  return hWndSlot ? GetWindow(hWndSlot, GW_CHILD) : NULL;
}

bool SlotDeck::Add(uint32_t nSlot, HWND hWndFrame) {
  Slot slot;
  slot.nId = nSlot;
  // The window stays at zero size until MoveTo or the caller moves it. WS_CLIPCHILDREN keeps the
  // slot's background from being painted over the view.
  slot.hWnd = CreateWindowExA(0, kSlotClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 0, 0, hWndFrame, NULL,
                              GetModuleHandleA(NULL), NULL);
  if (slot.hWnd == NULL) {
    return false;
  }
  m_slots.push_back(slot);
  return true;
}

int SlotDeck::Show(uint32_t nSlot) {
  // The result of Find is dereferenced unchecked; Terminal::ShowSlot adds a missing slot before it
  // calls this.
  Slot &slot = *Find(nSlot);
  const int nResult = m_plugin.ShowModule(slot.hWnd, 0, nSlot);
  // A repeated show that returns 0 does not clear the mark, so a view shown earlier is still
  // arranged and closed.
  slot.bShown = slot.bShown || nResult != 0;
  return nResult;
}

void SlotDeck::MoveTo(const std::vector<RECT> &rects) {
  // Slots and rectangles pair up by index, not by id; those beyond the shorter list are left
  // alone.
  for (size_t i = 0; i < m_slots.size() && i < rects.size(); ++i) {
    const RECT &rc = rects[i];
    MoveWindow(m_slots[i].hWnd, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, TRUE);
    if (m_slots[i].bShown) {
      m_plugin.ArrangeWnd(rc.right - rc.left, rc.bottom - rc.top, m_slots[i].nId);
    }
  }
}

void SlotDeck::ShowAgain(bool bRemake) {
  for (Slot &slot : m_slots) {
    if (!slot.bShown) {
      continue;
    }
    if (bRemake) {
      // The old view is closed before the same id is shown again.
      m_plugin.ExitModule(slot.nId);
      slot.bShown = false;
    }
    // On a view that stays, ZR_ShowModule only repaints it.
    slot.bShown = m_plugin.ShowModule(slot.hWnd, 0, slot.nId) != 0;
    // Only a remade view has lost its size. The client rectangle starts at 0,0, so right and
    // bottom are its width and height.
    if (slot.bShown && bRemake) {
      RECT rc;
      GetClientRect(slot.hWnd, &rc);
      m_plugin.ArrangeWnd(rc.right, rc.bottom, slot.nId);
    }
  }
}

void SlotDeck::ExitAll() {
  for (const Slot &slot : m_slots) {
    if (slot.bShown) {
      m_plugin.ExitModule(slot.nId);
    }
  }
}

}  // namespace varnel
