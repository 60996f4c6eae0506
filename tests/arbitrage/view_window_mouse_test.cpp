// The mouse over the view: hot buttons and the pointer, clicks on the list
// and the matrix, the popup menu and every link. The client area is
// 1150 x 250: the matrix has cells 67 x 50 (five columns, 335 wide), the
// list's button column runs from 1035 to 1135 with its mid at 1085, so the
// close button spans 1055 to 1080 and the cancel button 1089 to 1114.
#include "view_fixture.h"

#include <functional>

#include "res/resource.h"

namespace {

class ViewMouse : public ViewWindow {
 protected:
  void SetUp() override {
    CreateView(1150, 250);
    UsePluginResources();
  }

  // Orders given as {number, state}, shown in that order (numbers falling).
  void SetOrders(const std::vector<std::pair<int, int>> &list) {
    std::vector<answer_bytes::Order> orders;
    for (const auto &o : list) orders.push_back({o.first, (uint8_t)o.second, "L", "S", 0, 0, 0, 0});
    m_host.SetOrders(orders);
    m_pView->LoadOrders();
    Paint();
  }
  void MoveThenClick(int x, int y) {
    SendMouse(WM_MOUSEMOVE, x, y);
    SendMouse(WM_LBUTTONDOWN, x, y);
  }
  // Row r's vertical middle.
  static int RowY(int r) { return 30 + 20 * r; }
  // The middle of matrix cell a of the five-column grid.
  static POINT CellPoint(int a) { return POINT{(a % 5) * 67 + 30, (a / 5) * 50 + 25}; }
};

TEST_F(ViewMouse, PointerOverAButtonIsHotWithTheOrderCursorWhateverTheState) {
  SetOrders({{9, 4}, {8, 2}});
  const HCURSOR hOrderCursor = ::LoadCursor(PluginModule(), MAKEINTRESOURCE(IDC_ORDER_BUTTON));
  ASSERT_NE(hOrderCursor, static_cast<HCURSOR>(NULL));
  struct Case {
    int x, y;
    OrderButton eHot;
  };
  const OrderButton None = ButtonNone, Close = ButtonClose, Cancel = ButtonCancel;
  const Case cases[] = {
      {1060, RowY(0), Close}, {1055, RowY(0), Close}, {1080, RowY(0), Close},  {1081, RowY(0), None},
      {1085, RowY(0), None},  {1088, RowY(0), None},  {1089, RowY(1), Cancel}, {1114, RowY(1), Cancel},
      {1115, RowY(1), None},  {1054, RowY(1), None},  {1060, 20, Close},       {1060, 10, None},
      {1060, RowY(2), None},  // a row without an order
      {700, RowY(0), None},
  };
  for (const Case &c : cases) {
    ::SetCursor(NULL);
    SendMouse(WM_MOUSEMOVE, c.x, c.y);
    EXPECT_EQ(c.eHot, m_pView->m_eHotButton) << c.x << "," << c.y;
    EXPECT_EQ(c.eHot != ButtonNone ? hOrderCursor : NULL, ::PlatGetCurrentCursor()) << c.x << "," << c.y;
  }
}

TEST_F(ViewMouse, ButtonClicksSendTheirLinkOnlyInTheStatesThatAllowIt) {
  struct Case {
    int nStatus, x;
    const char *pszLink;
  };
  const Case cases[] = {
      {2, 1060, "tlfinish_123"}, {1, 1100, "tlcancel_123"}, {3, 1100, "tlcancel_123"}, {2, 1100, nullptr},
      {4, 1060, nullptr},        {1, 1060, nullptr},        {6, 1100, nullptr},        {2, 1085, nullptr},
      {1, 1050, nullptr},        {1, 1120, nullptr},
  };
  for (const Case &c : cases) {
    SetOrders({{456, 5}, {123, c.nStatus}});
    m_pView->m_nSelRow = -1;
    std::vector<std::string> expected;
    if (c.pszLink) expected.push_back(Link(c.pszLink));
    const size_t nBefore = Links().size();
    MoveThenClick(c.x, RowY(1));
    const std::vector<std::string> links = Links();
    EXPECT_EQ(expected, std::vector<std::string>(links.begin() + nBefore, links.end())) << c.nStatus << " at " << c.x;
    EXPECT_EQ(1, m_pView->m_nSelRow) << c.nStatus << " at " << c.x;  // the row is selected anyway
  }
  // The highlight moves with the click.
  Paint();
  EXPECT_EQ(kSelect, Pixel(340, RowY(1)));
}

TEST_F(ViewMouse, ClicksOnAScrolledListActOnTheOrdersTheRowsShow) {
  std::vector<std::pair<int, int>> orders;
  for (int k = 30; k >= 1; --k) orders.push_back({k, 2});
  SetOrders(orders);
  m_pView->m_nFirstRow = 19;  // 30 orders, 11 rows: the last page
  Paint();
  MoveThenClick(1060, RowY(0));
  EXPECT_EQ(19, m_pView->m_nSelRow);
  EXPECT_EQ(Link("tlfinish_11"), Links().back());

  // Down to 25 orders: the stored first row lies beyond the last page, so
  // the list shows its first orders and the clicks follow it.
  orders.resize(25);
  SetOrders(orders);
  MoveThenClick(1060, RowY(0));
  EXPECT_EQ(0, m_pView->m_nSelRow);
  EXPECT_EQ(Link("tlfinish_30"), Links().back());

  // A row past the last order ignores the click; so do the header band and
  // a list row with a first row stored below zero.
  SetOrders({{5, 2}});
  m_pView->m_nSelRow = -1;
  const size_t nLinks = Links().size();
  MoveThenClick(1060, RowY(3));
  MoveThenClick(1060, 10);
  m_pView->m_nFirstRow = -4;
  MoveThenClick(1060, RowY(2));
  EXPECT_EQ(-1, m_pView->m_nSelRow);
  EXPECT_EQ(nLinks, Links().size());
}

TEST_F(ViewMouse, LeftClicksSelectMatrixCellsButNotMarkedOrHiddenOnes) {
  LoadContracts({350, 352, 348, 351});
  Paint();
  for (int nCell : {0, 2, 6, 7, 11}) {
    const POINT pt = CellPoint(nCell);
    SendMouse(WM_LBUTTONDOWN, pt.x, pt.y);
    EXPECT_EQ(nCell, m_pView->m_nSelCell);
  }
  m_pView->m_nNAMark[8] = 1;
  const POINT ptMarked = CellPoint(8);
  SendMouse(WM_LBUTTONDOWN, ptMarked.x, ptMarked.y);
  EXPECT_EQ(11, m_pView->m_nSelCell);

  // Six columns: the sixth lies under the list, and a click there is a
  // click on the list.
  LoadContracts({350, 352, 348, 351, 349});
  Paint();
  SetOrders({{7, 2}});
  m_pView->m_nSelCell = 8;
  SendMouse(WM_LBUTTONDOWN, 350, RowY(0));
  EXPECT_EQ(8, m_pView->m_nSelCell);
  EXPECT_EQ(0, m_pView->m_nSelRow);
  // A hidden cell outside the list: only on a view whose list starts later.
  m_pView->m_rcList.left = 1000;
  SendMouse(WM_LBUTTONDOWN, 350, 100);
  EXPECT_EQ(8, m_pView->m_nSelCell);
}

TEST_F(ViewMouse, RightClicksOpenTheMenuOnEligibleDataCellsOnly) {
  LoadContracts({350, 352, 348, 351});
  Paint();
  m_pView->m_nNAMark[9] = 1;
  m_pView->m_nSelCell = 13;
  for (int nCell : {0, 3, 10, 12, 9}) {  // corner, headers, diagonal, marked
    const POINT pt = CellPoint(nCell);
    SendMouse(WM_RBUTTONDOWN, pt.x, pt.y);
    EXPECT_TRUE(Menus().empty()) << nCell;
    EXPECT_EQ(13, m_pView->m_nSelCell) << nCell;
  }
  const POINT pt = CellPoint(7);
  SendMouse(WM_RBUTTONDOWN, pt.x, pt.y);
  ASSERT_EQ(1u, Menus().size());
  EXPECT_EQ(7, m_pView->m_nSelCell);
  const MenuShown &menu = Menus()[0];
  ASSERT_EQ(2u, menu.items.size());
  EXPECT_EQ(32771u, menu.items[0].first);
  EXPECT_EQ("\xC6\xB7\xD6\xD6\xB7\xD6\xCE\xF6", menu.items[0].second);  // 品种分析
  EXPECT_EQ(32772u, menu.items[1].first);
  EXPECT_EQ("\xCC\xD7\xC0\xFB\xC9\xE8\xD6\xC3", menu.items[1].second);  // 套利设置
  EXPECT_EQ(static_cast<UINT>(TPM_LEFTALIGN | TPM_BOTTOMALIGN | TPM_LEFTBUTTON), menu.nFlags);
  EXPECT_EQ(kParentX + pt.x, menu.ptScreen.x);
  EXPECT_EQ(kParentY + pt.y, menu.ptScreen.y);
  EXPECT_EQ(m_pView->m_hWnd, menu.hWndOwner);
  // The right-clicked cell's headers are highlighted.
  Paint();
  EXPECT_EQ(kSelect, Pixel(CellPoint(2).x - 25, 3));  // left of the code text
}

TEST_F(ViewMouse, MenuCommandsSendThePairLinkInBothModesAndTheSettings) {
  // Contract B (market 3) as the short leg of row A (market 2): cell 7.
  m_host.SetContracts(4, {{"A", 2, 0}, {"B", 3, 0}, {"C", 4, 0}, {"D", 5, 0}}, {350, 352, 348, 351});
  ASSERT_TRUE(m_pView->LoadMatrix(TRUE));
  m_pView->LayoutMatrix();
  Paint();
  ChooseMenuCommand(ID_PAIR_ANALYSIS);
  SendMouse(WM_RBUTTONDOWN, CellPoint(7).x, CellPoint(7).y);
  Pump();
  ChooseMenuCommand(ID_ARB_SETTINGS);
  SendMouse(WM_RBUTTONDOWN, CellPoint(11).x, CellPoint(11).y);
  Pump();
  EXPECT_EQ((std::vector<std::string>{Link("tloverlap_3#B_2#A"), Link("TLCFG")}), Links());

  // Six columns: the same command on a cell of the last visible column.
  m_host.SetContracts(5, {{"A", 2, 0}, {"B", 3, 0}, {"C", 4, 0}, {"D", 5, 0}, {"E", 6, 0}}, {350, 352, 348, 351, 353});
  ASSERT_TRUE(m_pView->LoadMatrix(TRUE));
  m_pView->LayoutMatrix();
  Paint();
  ChooseMenuCommand(ID_PAIR_ANALYSIS);
  const RECT rc = m_pView->m_arrCellRects[10];  // row 1, column 4: long A, short D
  SendMouse(WM_RBUTTONDOWN, rc.left + 5, rc.top + 5);
  Pump();
  EXPECT_EQ(Link("tloverlap_5#D_2#A"), Links().back());
  // A selection that is no longer an eligible cell sends nothing.
  const size_t nLinks = Links().size();
  m_pView->m_nSelCell = 5;
  ::SendMessage(m_pView->m_hWnd, WM_COMMAND, ID_PAIR_ANALYSIS, 0);
  m_pView->m_nSelCell = 9;
  m_pView->m_nNAMark[9] = 1;
  ::SendMessage(m_pView->m_hWnd, WM_COMMAND, ID_PAIR_ANALYSIS, 0);
  EXPECT_EQ(nLinks, Links().size());
}

TEST_F(ViewMouse, DoubleClicks) {
  m_host.SetContracts(4, {{"A", 2, 0}, {"B", 3, 0}, {"C", 4, 0}, {"D", 5, 0}}, {350, 352, 348, 351});
  ASSERT_TRUE(m_pView->LoadMatrix(TRUE));
  m_pView->LayoutMatrix();
  Paint();
  SendMouse(WM_LBUTTONDBLCLK, 10, 10);
  EXPECT_EQ((std::vector<std::string>{Link("TLCFG")}), Links());
  // A blank eligible cell (a negative spread) sends its pair all the same.
  SendMouse(WM_LBUTTONDBLCLK, CellPoint(11).x, CellPoint(11).y);
  EXPECT_EQ(Link("tloverlap_2#A_3#B"), Links().back());
  // Headers, the diagonal and the list send nothing.
  const size_t nLinks = Links().size();
  for (POINT pt : {CellPoint(1), CellPoint(5), CellPoint(6), POINT{700, RowY(0)}})
    SendMouse(WM_LBUTTONDBLCLK, pt.x, pt.y);
  EXPECT_EQ(nLinks, Links().size());
  // A pair whose records are missing sends nothing either.
  m_pView->m_arrCells.SetSize(2);
  SendMouse(WM_LBUTTONDBLCLK, CellPoint(13).x, CellPoint(13).y);
  EXPECT_EQ(nLinks, Links().size());
}

// A matrix position whose contract the list lacks has no pair to analyse:
// neither a double-click nor the menu command sends anything for it, while
// the positions between contracts that are there still send their pair.
TEST_F(ViewMouse, PairLinksOnlyForPositionsWhoseContractsAreBothThere) {
  struct Case {
    const char *pszWhat;
    std::function<void()> load;
    std::vector<int> silentCells;
    int nLinkCell;        // -1: none to check
    const char *pszLink;  // the link of nLinkCell
  };
  const Case cases[] = {
      {"a list of three contracts",
       [this] {
         m_host.SetContracts(3, {{"A", 2, 0}, {"B", 3, 0}, {"C", 4, 0}}, {350, 352, 348});
         m_pView->LoadMatrix(TRUE);
       },
       {9, 21, 14, 23},  // rows 1 and 2 in column 4, row 4 in columns 1 and 3
       7,
       "tloverlap_3#B_2#A"},
      {"a failed full load, then a quote refresh",
       [this] {
         LoadContracts({350, 352, 348, 351});
         m_host.contractResult = 0;
         m_pView->LoadMatrix(TRUE);
         m_pView->LoadMatrix(FALSE);
       },
       {7, 8, 11, 13},
       -1,
       nullptr},
  };
  for (const Case &c : cases) {
    DestroyView();
    CreateView(1150, 250);
    UsePluginResources();
    c.load();
    m_pView->LayoutMatrix();
    Paint();
    ASSERT_EQ(5, m_pView->m_nDim) << c.pszWhat;
    ChooseMenuCommand(ID_PAIR_ANALYSIS);
    for (int nCell : c.silentCells) {
      SendMouse(WM_LBUTTONDBLCLK, CellPoint(nCell).x, CellPoint(nCell).y);
      SendMouse(WM_RBUTTONDOWN, CellPoint(nCell).x, CellPoint(nCell).y);
      Pump();
    }
    EXPECT_EQ(std::vector<std::string>{}, Links()) << c.pszWhat;
    if (c.nLinkCell < 0) continue;
    SendMouse(WM_LBUTTONDBLCLK, CellPoint(c.nLinkCell).x, CellPoint(c.nLinkCell).y);
    EXPECT_EQ((std::vector<std::string>{Link(c.pszLink)}), Links()) << c.pszWhat;
  }
}

}  // namespace
