// A view created as a child of a test window, with a known scheme, a fake
// data host, recorded links and menus, and probes of the view's own surface.
#pragma once

#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <afxwin.h>

#include <plathost.h>

#include "data_fake_host.h"
#include "scheme_blocks.h"
#include "module/DisplayScheme.h"
#include "module/HostCallbacks.h"
#include "scrollbar/MyScrollBar.h"
#include "support/pixels.h"
#include "view/ArbMatrixWnd.h"
#include "view/HeaderShade.h"

struct MenuShown {
  std::vector<std::pair<UINT, std::string>> items;
  UINT nFlags;
  POINT ptScreen;
  HWND hWndOwner;
};

class ViewWindow : public ::testing::Test {
 protected:
  static constexpr COLORREF kBack = RGB(16, 16, 32);
  static constexpr COLORREF kText = RGB(200, 200, 200);
  static constexpr COLORREF kUp = RGB(250, 60, 60);
  static constexpr COLORREF kDown = RGB(60, 250, 60);
  static constexpr COLORREF kFlat = RGB(220, 220, 90);
  static constexpr COLORREF kSelect = RGB(20, 40, 140);
  static constexpr COLORREF kGrid = RGB(51, 51, 51);
  static constexpr int kParentX = 50;
  static constexpr int kParentY = 40;

  // A client area 1150 x 300 unless a test asks for another.
  void SetUp() override { CreateView(1150, 300); }

  void TearDown() override { DestroyView(); }

  void CreateView(int nWidth, int nHeight) {
    static bool bRegistered = false;
    if (!bRegistered) {
      WNDCLASS wc = {};
      wc.lpfnWndProc = ::DefWindowProc;
      wc.hInstance = AfxGetInstanceHandle();
      wc.lpszClassName = "ViewTestParent";
      ASSERT_NE(::RegisterClass(&wc), 0);
      bRegistered = true;
    }
    ApplyScheme(kBack);
    s_links.clear();
    s_menus.clear();
    s_nMenuCommand = 0;
    HostLinkProc = &RecordLink;
    ::PlatSetMenuHandler(&RecordMenu, NULL);
    m_hParent = ::CreateWindowEx(0, "ViewTestParent", "", WS_POPUP | WS_VISIBLE, kParentX, kParentY, nWidth, nHeight,
                                 NULL, NULL, AfxGetInstanceHandle(), NULL);
    ASSERT_NE(m_hParent, static_cast<HWND>(NULL));
    m_pView = new CArbMatrixWnd;
    ASSERT_TRUE(
        m_pView->Create(NULL, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, nWidth, nHeight), CWnd::FromHandle(m_hParent), 0));
    Pump();
  }

  void DestroyView() {
    delete m_pView;
    m_pView = nullptr;
    if (m_hParent != NULL) ::DestroyWindow(m_hParent);
    m_hParent = NULL;
    HostLinkProc = nullptr;
    ::PlatSetMenuHandler(NULL, NULL);
    Pump();
  }

  static void ApplyScheme(COLORREF clrBack) { ApplyTestScheme({clrBack, kText, kUp, kDown, kFlat, kSelect}); }

  static void Pump() {
    MSG msg;
    while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&msg);
      ::DispatchMessage(&msg);
    }
  }

  // A full load from the fake host: four contracts (five-column mode) or
  // five (six-column mode) with these prices and markets 1, 2, 3, ...
  void LoadContracts(const std::vector<float> &prices) {
    std::vector<answer_bytes::Contract> contracts;
    for (size_t k = 0; k < prices.size(); ++k)
      contracts.push_back({std::string(1, (char)('A' + k)), (int16_t)(k + 1), 0});
    m_host.SetContracts((int16_t)prices.size(), contracts, prices);
    ASSERT_TRUE(m_pView->LoadMatrix(TRUE));
    m_pView->LayoutMatrix();
  }

  // nCount orders numbered nCount down to 1, all in state nStatus.
  void LoadOrders(int nCount, BYTE nStatus = 2) {
    std::vector<answer_bytes::Order> orders;
    for (int k = nCount; k >= 1; --k)
      orders.push_back({k, nStatus, "L" + std::to_string(k), "S" + std::to_string(k), 0, 1.0, 2.0, 3.0});
    m_host.SetOrders(orders);
    m_pView->LoadOrders();
  }

  // Paints the whole view now, as a WM_PAINT after an invalidation does.
  void Paint() {
    m_pView->Invalidate(FALSE);
    m_pView->UpdateWindow();
  }

  COLORREF Pixel(int x, int y) {
    HDC hdc = ::GetDC(m_pView->m_hWnd);
    const COLORREF clr = ::GetPixel(hdc, x, y);
    ::ReleaseDC(m_pView->m_hWnd, hdc);
    return clr;
  }

  // Pixels of rc on the view's surface that have colour clr.
  int CountColour(const RECT &rc, COLORREF clr) {
    HDC hdc = ::GetDC(m_pView->m_hWnd);
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
      for (int x = rc.left; x < rc.right; ++x) n += ::GetPixel(hdc, x, y) == clr;
    ::ReleaseDC(m_pView->m_hWnd, hdc);
    return n;
  }

  // TRUE when the view shows, in rc, exactly what DrawText of pszText in the
  // scheme font (list font or matrix font) with nFormat and clrText gives
  // over a plain clrBack.
  // The first nSkipLeft columns of rc are not compared (a grid line there).
  ::testing::AssertionResult ShowsText(const RECT &rc, const char *pszText, BOOL bListFont, UINT nFormat,
                                       COLORREF clrText, COLORREF clrBack, int nSkipLeft = 0) {
    const int nWidth = rc.right - rc.left, nHeight = rc.bottom - rc.top;
    zrtest::Canvas canvas(nWidth, nHeight, clrBack);
    const DisplayScheme &scheme = GetDisplayScheme();
    HFONT hFont = CreateSchemeFont(bListFont ? scheme.ListFont() : scheme.MatrixFont());
    HGDIOBJ hOld = ::SelectObject(canvas.dc(), hFont);
    ::SetBkMode(canvas.dc(), TRANSPARENT);
    ::SetTextColor(canvas.dc(), clrText);
    RECT rcText = {0, 0, nWidth, nHeight};
    ::DrawText(canvas.dc(), pszText, -1, &rcText, nFormat);
    ::SelectObject(canvas.dc(), hOld);
    ::DeleteObject(hFont);
    HDC hdc = ::GetDC(m_pView->m_hWnd);
    int nInk = 0;
    for (int y = 0; y < nHeight; ++y)
      for (int x = nSkipLeft; x < nWidth; ++x) {
        const COLORREF clrWant = ::GetPixel(canvas.dc(), x, y);
        const COLORREF clrHave = ::GetPixel(hdc, rc.left + x, rc.top + y);
        nInk += clrWant != clrBack;
        if (clrWant != clrHave) {
          ::ReleaseDC(m_pView->m_hWnd, hdc);
          return ::testing::AssertionFailure() << "\"" << pszText << "\" differs at " << rc.left + x << ","
                                               << rc.top + y << ": 0x" << std::hex << clrHave << " for 0x" << clrWant;
        }
      }
    ::ReleaseDC(m_pView->m_hWnd, hdc);
    if (nInk == 0) return ::testing::AssertionFailure() << "\"" << pszText << "\" leaves no ink";
    return ::testing::AssertionSuccess();
  }

  void SendMouse(UINT nMsg, int x, int y) {
    ::SendMessage(m_pView->m_hWnd, nMsg, 0, MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
  }

  // The plug-in itself, for its icons and cursor: the white-box objects
  // linked into the tests have no resources of their own.
  static HMODULE PluginModule() {
    static HMODULE hPlugin = ::LoadLibraryA(ZR_TEST_PLUGIN_FILE);
    return hPlugin;
  }
  void UsePluginResources() {
    ASSERT_NE(PluginModule(), static_cast<HMODULE>(NULL));
    m_pView->m_hIconUp = ::LoadIcon(PluginModule(), MAKEINTRESOURCE(16002));
    m_pView->m_hIconDown = ::LoadIcon(PluginModule(), MAKEINTRESOURCE(16003));
    m_pView->m_hInstance = PluginModule();
    ASSERT_NE(m_pView->m_hIconUp, static_cast<HICON>(NULL));
    ASSERT_NE(m_pView->m_hIconDown, static_cast<HICON>(NULL));
  }

  static COLORREF Shade() { return HeaderShade(kBack); }

  static std::vector<std::string> Links() { return s_links; }
  static std::string Link(const std::string &strPath) { return std::string(HostLinkPrefix) + strPath; }

  static const std::vector<MenuShown> &Menus() { return s_menus; }
  static void ChooseMenuCommand(UINT nCommand) { s_nMenuCommand = nCommand; }

  FakeDataHost m_host;
  HWND m_hParent = NULL;
  CArbMatrixWnd *m_pView = nullptr;

 private:
  static int CALLBACK RecordLink(LPCSTR, int, LPCSTR pszLink, int nLength, int, int, int) {
    s_links.push_back(std::string(pszLink, nLength));
    return 0;
  }

  static UINT RecordMenu(HMENU hMenu, UINT nFlags, int x, int y, HWND hWndOwner, void *) {
    MenuShown menu = {{}, nFlags, {x, y}, hWndOwner};
    for (int i = 0; i < ::GetMenuItemCount(hMenu); ++i) {
      char szText[64] = "";
      ::GetMenuString(hMenu, i, szText, sizeof(szText), MF_BYPOSITION);
      menu.items.push_back({::GetMenuItemID(hMenu, i), szText});
    }
    s_menus.push_back(menu);
    return s_nMenuCommand;
  }

  static inline std::vector<std::string> s_links;
  static inline std::vector<MenuShown> s_menus;
  static inline UINT s_nMenuCommand = 0;
};
