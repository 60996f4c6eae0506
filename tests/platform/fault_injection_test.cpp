// PlatFailNth: each creator of a kind fails at the asked call, once or from
// then on, as Windows documents its failure; deletes of selected objects are
// refused and counted; a wrapper whose delete was refused lets go.
#include <plathost.h>
#include <windows.h>
#include <afxwin.h>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "support/gui_resources.h"

using zrtest::GdiObjectCount;

namespace {

LRESULT CALLBACK PlainProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

class FaultInjection : public ::testing::Test {
 protected:
  void SetUp() override {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = PlainProc;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.lpszClassName = "FaultInjectionTest";
    RegisterClassA(&wc);
    m_hWnd = CreateWindowExA(0, "FaultInjectionTest", "", WS_POPUP, 0, 0, 40, 30, NULL, NULL, wc.hInstance, NULL);
    ASSERT_NE(m_hWnd, nullptr);
    m_hdc = CreateCompatibleDC(NULL);
  }
  void TearDown() override {
    for (int k = 0; k < PLATFAULT_COUNT; ++k) PlatFailNth(static_cast<PLATFAULTKIND>(k), 0, FALSE);
    DeleteDC(m_hdc);
    DestroyWindow(m_hWnd);
    UnregisterClassA("FaultInjectionTest", GetModuleHandleA(NULL));
  }

  HWND m_hWnd = NULL;
  HDC m_hdc = NULL;
};

// One creator of each kind: makes its object, frees it, and tells whether
// it was made. lastError is what a failed call leaves in GetLastError, 0
// when Windows documents none.
struct Creator {
  PLATFAULTKIND eKind;
  const char *pszName;
  std::function<bool(HWND, HDC)> make;
  DWORD dwLastError;
};

bool Made(HGDIOBJ h) { return h != NULL && DeleteObject(h); }

const std::vector<Creator> &Creators() {
  static const std::vector<Creator> creators = {
      {PLATFAULT_FONT, "CreateFontA",
       [](HWND, HDC) { return Made(CreateFontA(-12, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0x20, "Arial")); }, 0},
      {PLATFAULT_FONT, "CreateFontIndirectA",
       [](HWND, HDC) {
         LOGFONTA lf = {};
         lf.lfHeight = -12;
         return Made(CreateFontIndirectA(&lf));
       },
       0},
      {PLATFAULT_PEN, "CreatePen", [](HWND, HDC) { return Made(CreatePen(PS_SOLID, 1, RGB(1, 2, 3))); }, 0},
      {PLATFAULT_BRUSH, "CreateSolidBrush", [](HWND, HDC) { return Made(CreateSolidBrush(RGB(1, 2, 3))); }, 0},
      {PLATFAULT_BITMAP, "CreateCompatibleBitmap",
       [](HWND, HDC hdc) { return Made(CreateCompatibleBitmap(hdc, 8, 8)); }, 0},
      {PLATFAULT_BITMAP, "CreateBitmap", [](HWND, HDC) { return Made(CreateBitmap(8, 8, 1, 32, NULL)); }, 0},
      {PLATFAULT_DC, "CreateCompatibleDC",
       [](HWND, HDC) {
         HDC h = CreateCompatibleDC(NULL);
         return h != NULL && DeleteDC(h);
       },
       0},
      {PLATFAULT_DC, "GetDC",
       [](HWND hWnd, HDC) {
         HDC h = GetDC(hWnd);
         return h != NULL && ReleaseDC(hWnd, h) == 1;
       },
       0},
      {PLATFAULT_LOCALALLOC, "LocalAlloc",
       [](HWND, HDC) {
         HLOCAL h = LocalAlloc(LMEM_FIXED | LMEM_ZEROINIT, 64);
         LocalFree(h);
         return h != NULL;
       },
       ERROR_NOT_ENOUGH_MEMORY},
      {PLATFAULT_TIMER, "SetTimer",
       [](HWND hWnd, HDC) {
         UINT_PTR id = SetTimer(hWnd, 5, 100, NULL);
         KillTimer(hWnd, 5);
         return id != 0;
       },
       ERROR_NOT_ENOUGH_MEMORY},
      {PLATFAULT_WINDOW, "CreateWindowExA",
       [](HWND hWnd, HDC) {
         HWND h = CreateWindowExA(0, "FaultInjectionTest", "", WS_CHILD, 0, 0, 5, 5, hWnd, NULL, GetModuleHandleA(NULL),
                                  NULL);
         return h != NULL && DestroyWindow(h);
       },
       ERROR_NOT_ENOUGH_MEMORY},
  };
  return creators;
}

TEST_F(FaultInjection, TheAskedCallFailsOnceOrFromThenOnAndOnlyForItsKind) {
  const DWORD dwGdiBefore = GdiObjectCount();
  for (const Creator &c : Creators()) {
    SCOPED_TRACE(c.pszName);
    // Once: calls 1 and 3 succeed, call 2 fails as documented.
    PlatFailNth(c.eKind, 2, FALSE);
    EXPECT_TRUE(c.make(m_hWnd, m_hdc));
    SetLastError(0);
    EXPECT_FALSE(c.make(m_hWnd, m_hdc));
    if (c.dwLastError != 0) {
      EXPECT_EQ(GetLastError(), c.dwLastError);
    }
    EXPECT_TRUE(c.make(m_hWnd, m_hdc));
    EXPECT_EQ(PlatFaultCalls(c.eKind), 3);
    // Other kinds go on as usual.
    const PLATFAULTKIND eOther = c.eKind == PLATFAULT_PEN ? PLATFAULT_BRUSH : PLATFAULT_PEN;
    PlatFailNth(c.eKind, 1, TRUE);
    EXPECT_TRUE(eOther == PLATFAULT_PEN ? Made(CreatePen(PS_SOLID, 1, 0)) : Made(CreateSolidBrush(0)));
    // From then on: every call fails until the kind is reset.
    EXPECT_FALSE(c.make(m_hWnd, m_hdc));
    EXPECT_FALSE(c.make(m_hWnd, m_hdc));
    PlatFailNth(c.eKind, 0, FALSE);
    EXPECT_TRUE(c.make(m_hWnd, m_hdc));
    EXPECT_EQ(PlatFaultCalls(c.eKind), 1);
  }
  EXPECT_EQ(GdiObjectCount(), dwGdiBefore);
}

TEST_F(FaultInjection, DeletingASelectedObjectIsRefusedAndCounted) {
  const LONG nRefusedBefore = PlatGetRefusedSelectedDeletes();
  HPEN hPen = CreatePen(PS_SOLID, 1, RGB(9, 9, 9));
  HBITMAP hBitmap = CreateCompatibleBitmap(m_hdc, 4, 4);
  HGDIOBJ hOldPen = SelectObject(m_hdc, hPen);
  HGDIOBJ hOldBitmap = SelectObject(m_hdc, hBitmap);
  EXPECT_FALSE(DeleteObject(hPen));
  EXPECT_FALSE(DeleteObject(hBitmap));
  EXPECT_EQ(PlatGetRefusedSelectedDeletes(), nRefusedBefore + 2);
  SelectObject(m_hdc, hOldPen);
  SelectObject(m_hdc, hOldBitmap);
  EXPECT_TRUE(DeleteObject(hPen));
  EXPECT_TRUE(DeleteObject(hBitmap));
  EXPECT_EQ(PlatGetRefusedSelectedDeletes(), nRefusedBefore + 2);
}

// A wrapper that goes while its object is still selected: GDI refuses the
// delete and the object stays, but no map may lead to the gone wrapper.
TEST_F(FaultInjection, AWrapperWhoseDeleteIsRefusedLeavesNothingPointingAtIt) {
  CDC *pDC = CDC::FromHandle(m_hdc);
  HGDIOBJ hFont;
  HGDIOBJ hOld;
  {
    CFont font;
    ASSERT_TRUE(font.CreateFont(-12, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0x20, "Arial"));
    hFont = font.GetSafeHandle();
    hOld = ::SelectObject(m_hdc, hFont);
  }
  // The object is alive; what wraps it now is a temporary of its own kind.
  CFont *pSelected = pDC->SelectObject(CFont::FromHandle(static_cast<HFONT>(hOld)));
  ASSERT_NE(pSelected, nullptr);
  EXPECT_EQ(pSelected->GetSafeHandle(), hFont);
  EXPECT_EQ(GetObjectType(hFont), static_cast<DWORD>(OBJ_FONT));
  EXPECT_TRUE(pSelected->DeleteObject());
}

}  // namespace
