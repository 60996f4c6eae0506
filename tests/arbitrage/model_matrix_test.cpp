/*
 * Loads a CArbMatrixWnd from a fake host and checks the square matrix it builds, with prices along
 * the first row and column and price differences inside. LoadMatrix(TRUE) asks for the contract
 * list (request 116) and then for quotes (request 104); LoadMatrix(FALSE) asks only for quotes of
 * contracts already stored. Tests set lists and prices on the host, load, then read the view's
 * arrays and the host's call log. The reentry test instead hooks the request callback to start a
 * second load inside the first.
 */
#include <gtest/gtest.h>
#include <math.h>
#include <string.h>

#include <string>
#include <vector>

#include "data_fake_host.h"
#include "module/HostCallbacks.h"
#include "view/ArbMatrixWnd.h"

using answer_bytes::Contract;

namespace {

// The code buffer is compared over its full size, so bytes left behind a terminator count as not
// empty. Comparing field by field keeps struct padding out of it.
bool IsZeroCell(const MatrixCell &cell) {
  MatrixCell zero;
  memset(&zero, 0, sizeof(zero));
  return cell.nMarket == 0 && memcmp(cell.szCode, zero.szCode, sizeof(zero.szCode)) == 0 && cell.bTrailing == 0 &&
         cell.dValue == 0 && cell.dRefPrice == 0 && cell.bNotAvail == 0;
}

bool SameCell(const MatrixCell &a, const MatrixCell &b) {
  return a.nMarket == b.nMarket && strcmp(a.szCode, b.szCode) == 0 && a.bTrailing == b.bTrailing &&
         a.dValue == b.dValue && a.dRefPrice == b.dRefPrice && a.bNotAvail == b.bNotAvail;
}

class MatrixModelTest : public ::testing::Test {
 protected:
  // Cells lie row by row, so with m_nDim 5 position (2, 1) is index 11. Use it only when the array
  // holds m_nDim * m_nDim cells, which is not so after a failed full load.
  const MatrixCell &At(int r, int c) const { return view.m_arrCells[r * view.m_nDim + c]; }

  // The codes of matrix positions 1 to m_nDim - 1.
  std::vector<std::string> HeaderCodes() const {
    std::vector<std::string> codes;
    for (int c = 1; c < view.m_nDim; ++c) codes.push_back(At(0, c).szCode);
    return codes;
  }

  // Every position of a successful build against the matrix rule: corner
  // and diagonal empty, row headers copying column headers, spreads as the
  // difference of the two contracts' prices.
  void ExpectMatrixRule(int nPlaced) const {
    const int nDim = view.m_nDim;
    // A failed ASSERT leaves only this helper: the indexing below is skipped, but the calling test
    // goes on.
    ASSERT_EQ(nDim * nDim, view.m_arrCells.GetSize());
    EXPECT_TRUE(IsZeroCell(At(0, 0)));
    for (int r = 1; r < nDim; ++r) {
      EXPECT_TRUE(SameCell(At(0, r), At(r, 0))) << r;
      if (r > nPlaced) {
        EXPECT_TRUE(IsZeroCell(At(0, r))) << r;
      }
      for (int c = 1; c < nDim; ++c) {
        const MatrixCell &cell = At(r, c);
        if (r == c || r > nPlaced || c > nPlaced) {
          EXPECT_TRUE(IsZeroCell(cell)) << r << "," << c;
          continue;
        }
        // Column price minus row price: with 350 at position 1 and 352 at position 2, (1, 2) holds
        // 2 and (2, 1) holds -2. No rounding is tolerated.
        EXPECT_EQ(At(0, c).dValue - At(0, r).dValue, cell.dValue) << r << "," << c;
        // One unavailable contract is enough to flag the spread. The expected side is a bool, so a
        // set flag has to equal 1, not just be nonzero.
        EXPECT_EQ(At(0, c).bNotAvail || At(0, r).bNotAvail, cell.bNotAvail) << r << "," << c;
        EXPECT_EQ(0, cell.nMarket);
        EXPECT_STREQ("", cell.szCode);
        EXPECT_EQ(0.0, cell.dRefPrice);
      }
    }
  }

  // Members are destroyed in reverse order, so the host still exists when the view's destructor
  // runs.
  FakeDataHost host;
  CArbMatrixWnd view;
};

TEST_F(MatrixModelTest, ConstructedViewStartsEmpty) {
  EXPECT_EQ(0, view.m_arrCells.GetSize());
  EXPECT_EQ(0, view.m_arrContracts.GetSize());
  EXPECT_EQ(0, view.m_arrCellRects.GetSize());
  EXPECT_EQ(0, view.m_arrOrders.GetSize());
  EXPECT_EQ(0, view.m_arrOrderRects.GetSize());
  for (int i = 0; i < MATRIX_MAX_CELLS; ++i) {
    EXPECT_EQ(0.0, view.m_dPrevValue[i]);
    EXPECT_EQ(0, view.m_nChangeMark[i]);
    EXPECT_EQ(0, view.m_nNAMark[i]);
  }
  EXPECT_EQ(-1, view.m_nSelCell);
  EXPECT_EQ(-1, view.m_nSelRow);
  EXPECT_FALSE(view.m_bLayoutDone);
  EXPECT_FALSE(view.m_bHavePrev);
  EXPECT_FALSE(view.m_bShowChange);
  // Six wide is the initial setting, which is why a refresh before any full load builds 36 cells.
  EXPECT_TRUE(view.m_bSixWide);
  EXPECT_EQ(0, view.m_nDim);
  EXPECT_EQ(0, view.m_nOrderCount);
  EXPECT_EQ(0, view.m_nFirstRow);
  EXPECT_EQ(0, view.m_nScrollPos);
  EXPECT_EQ(0, view.m_nPageRows);
  EXPECT_EQ(ButtonNone, view.m_eHotButton);
  EXPECT_EQ(nullptr, view.m_pScrollBar);
  EXPECT_NE(nullptr, view.m_brBack.GetSafeHandle());
  EXPECT_EQ(AfxGetInstanceHandle(), view.m_hInstance);
  EXPECT_EQ(nullptr, view.GetSafeHwnd());
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(MatrixModelTest, FourContractsSpanFiveByFive) {
  host.SetContracts(4, {{"IF01", 1, 0}, {"IF02", 2, 0}, {"IF03", 3, 0}, {"IF04", -4, 0}}, {350, 352, 348, 351});
  ASSERT_TRUE(view.LoadMatrix(TRUE));
  EXPECT_FALSE(view.m_bSixWide);
  ASSERT_EQ(5, view.m_nDim);
  ASSERT_EQ(25, view.m_arrCells.GetSize());
  EXPECT_EQ(2.0, At(1, 2).dValue);
  EXPECT_EQ(-2.0, At(2, 1).dValue);
  EXPECT_EQ(3.0, At(3, 4).dValue);
  // At width 5, index 6 is (1, 1) on the diagonal, while 2 and 10 are (0, 2) and (2, 0).
  EXPECT_TRUE(IsZeroCell(view.m_arrCells[6]));
  EXPECT_TRUE(SameCell(view.m_arrCells[2], view.m_arrCells[10]));
  EXPECT_STREQ("IF02", view.m_arrCells[10].szCode);
  EXPECT_EQ(352.0, view.m_arrCells[10].dValue);
  EXPECT_EQ(-4, At(0, 4).nMarket);
  ExpectMatrixRule(4);

  ASSERT_EQ(4, view.m_arrContracts.GetSize());
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(SameCell(view.m_arrContracts[k], At(0, k + 1))) << k;
  // The first build has nothing earlier to compare with, so it leaves history for the next refresh
  // but shows no changes.
  EXPECT_TRUE(view.m_bHavePrev);
  EXPECT_FALSE(view.m_bShowChange);
}

// The third field makes a contract trailing only when it is 1: C moves to the end, while D with 2
// keeps its place.
TEST_F(MatrixModelTest, TrailingContractGoesAfterAllOthers) {
  host.SetContracts(5, {{"A", 1, 0}, {"B", 1, 0}, {"C", 1, 1}, {"D", 1, 2}, {"E", 1, 0}}, {1, 2, 3, 4, 5});
  ASSERT_TRUE(view.LoadMatrix(TRUE));
  EXPECT_TRUE(view.m_bSixWide);
  ASSERT_EQ(6, view.m_nDim);
  EXPECT_EQ((std::vector<std::string>{"A", "B", "D", "E", "C"}), HeaderCodes());
  EXPECT_EQ(3.0, At(0, 5).dValue);
  ExpectMatrixRule(5);
  // The quotes are asked in slot order, before the list is reordered.
  ASSERT_EQ(6u, host.calls.size());
  EXPECT_EQ("C", host.calls[3].code);
  ASSERT_EQ(5, view.m_arrContracts.GetSize());
  EXPECT_STREQ("C", view.m_arrContracts[4].szCode);
}

// B is held back as trailing until D, also trailing, takes that place. B is still quoted, hence
// six calls: the list and five quotes.
TEST_F(MatrixModelTest, LaterTrailingContractDropsTheHeldOne) {
  host.SetContracts(5, {{"A", 1, 0}, {"B", 1, 1}, {"C", 1, 0}, {"D", 1, 1}, {"E", 1, 0}}, {1, 2, 3, 4, 5});
  ASSERT_TRUE(view.LoadMatrix(TRUE));
  ASSERT_EQ(6, view.m_nDim);
  // Four contracts remain; the fifth header position and its spreads are empty.
  EXPECT_EQ((std::vector<std::string>{"A", "C", "E", "D", ""}), HeaderCodes());
  ExpectMatrixRule(4);
  EXPECT_EQ(4, view.m_arrContracts.GetSize());
  EXPECT_EQ(6u, host.calls.size());
}

TEST_F(MatrixModelTest, ContractCountsOutsideFourAndFive) {
  // Only a count of exactly five gives the wide matrix. Larger counts are cut: with 6, five
  // contracts are quoted and stored, but a five-wide matrix has headers for just four.
  struct {
    int16_t count;
    BOOL sixWide;
    size_t quotes;
    int placed;
    int stored;
  } cases[] = {
      {-1, FALSE, 0, 0, 0}, {0, FALSE, 0, 0, 0}, {1, FALSE, 1, 1, 1},
      {3, FALSE, 3, 3, 3},  {6, FALSE, 5, 4, 5}, {32767, FALSE, 5, 4, 5},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(c.count);
    host.calls.clear();
    host.SetContracts(c.count, {{"A", 1, 0}, {"B", 2, 0}, {"C", 3, 0}, {"D", 4, 0}, {"E", 5, 0}}, {10, 20, 30, 40, 50});
    ASSERT_TRUE(view.LoadMatrix(TRUE));
    EXPECT_EQ(c.sixWide, view.m_bSixWide);
    EXPECT_EQ(5, view.m_nDim);
    EXPECT_EQ(c.quotes + 1, host.calls.size());
    EXPECT_EQ(c.stored, view.m_arrContracts.GetSize());
    ExpectMatrixRule(c.placed);

    // A refresh asks again for the contracts that fit the matrix only.
    host.calls.clear();
    ASSERT_TRUE(view.LoadMatrix(FALSE));
    EXPECT_EQ((size_t)c.placed, host.calls.size());
    ExpectMatrixRule(c.placed);
  }
}

TEST_F(MatrixModelTest, FourContractsAfterFiveNarrowTheMatrix) {
  host.SetContracts(5, {{"A", 1, 0}, {"B", 1, 0}, {"C", 1, 0}, {"D", 1, 0}, {"E", 1, 0}}, {1, 2, 3, 4, 5});
  ASSERT_TRUE(view.LoadMatrix(TRUE));
  ASSERT_EQ(6, view.m_nDim);
  ASSERT_EQ(36, view.m_arrCells.GetSize());
  host.SetContracts(4, {{"A", 1, 0}, {"B", 1, 0}, {"C", 1, 0}, {"D", 1, 0}}, {1, 2, 3, 4});
  ASSERT_TRUE(view.LoadMatrix(TRUE));
  EXPECT_FALSE(view.m_bSixWide);
  EXPECT_EQ(5, view.m_nDim);
  ExpectMatrixRule(4);
}

TEST_F(MatrixModelTest, NotAvailableContractFlagsItsRowAndColumn) {
  host.SetContracts(4, {{"A", 1, 0}, {"N/A", 7, 0}, {"C", 1, 0}, {"D", 1, 0}}, {100, 0, 300, 400});
  ASSERT_TRUE(view.LoadMatrix(TRUE));
  EXPECT_TRUE(At(0, 2).bNotAvail);
  EXPECT_TRUE(At(2, 0).bNotAvail);
  for (int i = 1; i < 5; ++i) {
    if (i == 2) continue;
    EXPECT_TRUE(At(2, i).bNotAvail) << i;
    EXPECT_TRUE(At(i, 2).bNotAvail) << i;
    EXPECT_FALSE(At(0, i).bNotAvail) << i;
  }
  EXPECT_FALSE(At(1, 3).bNotAvail);
  ExpectMatrixRule(4);
  ASSERT_EQ(5u, host.calls.size());
  EXPECT_EQ("N/A", host.calls[2].code);
  EXPECT_EQ(7, host.calls[2].market);
  EXPECT_EQ(104, host.calls[2].request);
}

TEST_F(MatrixModelTest, FailedContractListEndsTheFullLoad) {
  host.SetContracts(5, {{"A", 1, 0}, {"B", 1, 0}, {"C", 1, 0}, {"D", 1, 0}, {"E", 1, 0}}, {1, 2, 3, 4, 5});
  ASSERT_TRUE(view.LoadMatrix(TRUE));
  // This refresh turns m_bShowChange on and leaves history and a mark for A, so the failed load
  // has something to clear.
  host.SetPrice("A", 9);
  ASSERT_TRUE(view.LoadMatrix(FALSE));
  // Zero and negative results both count as failure. The last value is INT_MIN, written as a
  // difference because 2147483648 does not fit an int.
  for (int result : {0, -1, -2147483647 - 1}) {
    SCOPED_TRACE(result);
    view.m_nSelCell = 3;
    view.m_nNAMark[8] = 1;
    host.calls.clear();
    host.contractResult = result;
    EXPECT_FALSE(view.LoadMatrix(TRUE));
    EXPECT_EQ(std::vector<int>{116}, host.Requests());
    // The array shrinks to one blank cell while m_nDim stays 6, so the cells are read by plain
    // index here and not through At.
    ASSERT_EQ(1, view.m_arrCells.GetSize());
    EXPECT_TRUE(IsZeroCell(view.m_arrCells[0]));
    EXPECT_EQ(0, view.m_arrContracts.GetSize());
    for (int i = 0; i < MATRIX_MAX_CELLS; ++i) {
      EXPECT_EQ(0.0, view.m_dPrevValue[i]);
      EXPECT_EQ(0, view.m_nChangeMark[i]);
      EXPECT_EQ(0, view.m_nNAMark[i]);
    }
    EXPECT_EQ(-1, view.m_nSelCell);
    EXPECT_FALSE(view.m_bHavePrev);
    EXPECT_TRUE(view.m_bShowChange);
    EXPECT_EQ(6, view.m_nDim);
    EXPECT_TRUE(view.m_bSixWide);
  }

  // A refresh has no contracts to ask for and builds an empty matrix.
  host.calls.clear();
  // Succeeds although the host still fails list requests, because a refresh does not send one.
  EXPECT_TRUE(view.LoadMatrix(FALSE));
  EXPECT_TRUE(host.calls.empty());
  ExpectMatrixRule(0);
  EXPECT_EQ(36, view.m_arrCells.GetSize());
}

TEST_F(MatrixModelTest, RefreshBeforeAnyFullLoadBuildsAnEmptyMatrix) {
  EXPECT_TRUE(view.LoadMatrix(FALSE));
  EXPECT_TRUE(host.calls.empty());
  EXPECT_EQ(6, view.m_nDim);
  ExpectMatrixRule(0);
  EXPECT_TRUE(view.m_bHavePrev);
  EXPECT_FALSE(view.m_bShowChange);
}

// A is trailing, so the stored order, and with it the order of the refresh quotes, is B, N/A, D,
// A. Without a list request, log entry 0 is already a quote.
TEST_F(MatrixModelTest, RefreshAsksForTheStoredContractsOnly) {
  host.SetContracts(4, {{"A", 11, 1}, {"B", 12, 0}, {"N/A", 13, 0}, {"D", -14, 0}}, {100, 200, 0, 400});
  ASSERT_TRUE(view.LoadMatrix(TRUE));
  host.calls.clear();
  host.SetPrice("A", 105);
  host.SetPrice("D", 390);
  ASSERT_TRUE(view.LoadMatrix(FALSE));

  ASSERT_EQ(4u, host.calls.size());
  const char *codes[] = {"B", "N/A", "D", "A"};
  const int markets[] = {12, 13, -14, 11};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(codes[k], host.calls[k].code);
    EXPECT_EQ(markets[k], host.calls[k].market);
    EXPECT_EQ(104, host.calls[k].request);
  }
  EXPECT_EQ((std::vector<std::string>{"B", "N/A", "D", "A"}), HeaderCodes());
  EXPECT_EQ(105.0, At(0, 4).dValue);
  EXPECT_TRUE(At(0, 2).bNotAvail);
  EXPECT_EQ(285.0, At(4, 3).dValue);
  ExpectMatrixRule(4);
  // The stored list keeps the prices of the full load.
  EXPECT_EQ(100.0, view.m_arrContracts[3].dValue);
}

TEST_F(MatrixModelTest, ChangeMarksFollowMovesBeyondTheBound) {
  host.SetContracts(4, {{"A", 1, 0}, {"B", 1, 0}, {"C", 1, 0}, {"D", 1, 0}}, {10, 0, 0, 0});
  ASSERT_TRUE(view.LoadMatrix(TRUE));
  // Position 1 is A's price, (2,1) the spread A - B, (1,2) the spread B - A.
  const int pHeader = 1, pRise = 2 * 5 + 1, pFall = 1 * 5 + 2;
  EXPECT_EQ(10.0, view.m_arrCells[pRise].dValue);
  // Mark 1 is a rise and 2 a fall, judged against the build before. From 10 to 10.004 is under the
  // bound, 10.010 is up by 0.006, 10.007 is down by only 0.003 and keeps the old 1, and 9.990 is
  // down by 0.017.
  struct {
    float price;
    int mark;
  } steps[] = {{10.004f, 0}, {10.010f, 1}, {10.007f, 1}, {9.990f, 2}};
  for (auto &s : steps) {
    SCOPED_TRACE(s.price);
    host.SetPrice("A", s.price);
    ASSERT_TRUE(view.LoadMatrix(FALSE));
    EXPECT_TRUE(view.m_bShowChange);
    EXPECT_EQ(s.mark, view.m_nChangeMark[pHeader]);
    EXPECT_EQ(s.mark, view.m_nChangeMark[pRise]);
    // A - B and B - A move opposite ways, so a 1 is mirrored to 2 and a 2 to 1.
    EXPECT_EQ(s.mark ? 3 - s.mark : 0, view.m_nChangeMark[pFall]);
    EXPECT_EQ(0, view.m_nChangeMark[0]);
    EXPECT_EQ(0, view.m_nChangeMark[13]);
  }
}

TEST_F(MatrixModelTest, ValueBelowTheBoundKeepsTheOlderOne) {
  host.SetContracts(4, {{"A", 1, 0}, {"B", 1, 0}, {"C", 1, 0}, {"D", 1, 0}}, {3, 0, 0, 0});
  ASSERT_TRUE(view.LoadMatrix(TRUE));
  host.SetPrice("A", 0);
  ASSERT_TRUE(view.LoadMatrix(FALSE));
  EXPECT_EQ(2, view.m_nChangeMark[1]);
  // The last value, 0, is too small to become history, so 2 is compared with the older 3 and
  // counts as a fall. Against 0 it would be a rise.
  host.SetPrice("A", 2);
  ASSERT_TRUE(view.LoadMatrix(FALSE));
  EXPECT_EQ(3.0, view.m_dPrevValue[1]);
  EXPECT_EQ(2, view.m_nChangeMark[1]);
}

TEST_F(MatrixModelTest, BoundsAreTheNearestDoublesOfFiveThousandths) {
  // Position 1 is contract A's price: the refresh makes it 0, the case puts
  // the value w before it. Both magnitudes below the bound keep the mark.
  struct {
    double w;
    double prev;
    int mark;
  } cases[] = {
      {0.005, 0.005, 0},   {nextafter(0.005, 1.0), nextafter(0.005, 1.0), 2},   {nextafter(0.005, 0.0), 0.0, 0},
      {-0.005, -0.005, 0}, {-nextafter(0.005, 1.0), -nextafter(0.005, 1.0), 1},
  };
  host.SetContracts(4, {{"A", 1, 0}, {"B", 1, 0}, {"C", 1, 0}, {"D", 1, 0}}, {0, 0, 0, 0});
  for (auto &c : cases) {
    SCOPED_TRACE(c.w);
    // The full load clears the marks and history of the case before, so an untouched mark reads as
    // 0.
    ASSERT_TRUE(view.LoadMatrix(TRUE));
    view.m_arrCells[1].dValue = c.w;
    ASSERT_TRUE(view.LoadMatrix(FALSE));
    EXPECT_EQ(c.prev, view.m_dPrevValue[1]);
    EXPECT_EQ(c.mark, view.m_nChangeMark[1]);
  }
}

TEST_F(MatrixModelTest, FullLoadAfterRefreshesStartsTheHistoryAfresh) {
  host.SetContracts(4, {{"A", 1, 0}, {"B", 1, 0}, {"C", 1, 0}, {"D", 1, 0}}, {10, 20, 30, 40});
  ASSERT_TRUE(view.LoadMatrix(TRUE));
  // A rises, then only B moves; A keeps its mark 1 through the second refresh, which the full load
  // must then clear.
  host.SetPrice("A", 12);
  ASSERT_TRUE(view.LoadMatrix(FALSE));
  host.SetPrice("B", 15);
  ASSERT_TRUE(view.LoadMatrix(FALSE));
  ASSERT_EQ(1, view.m_nChangeMark[1]);
  view.m_nSelCell = 7;
  view.m_nNAMark[7] = 1;

  ASSERT_TRUE(view.LoadMatrix(TRUE));
  for (int i = 0; i < MATRIX_MAX_CELLS; ++i) {
    EXPECT_EQ(0.0, view.m_dPrevValue[i]) << i;
    EXPECT_EQ(0, view.m_nChangeMark[i]) << i;
    EXPECT_EQ(0, view.m_nNAMark[i]) << i;
  }
  EXPECT_TRUE(view.m_bShowChange);
  EXPECT_EQ(-1, view.m_nSelCell);
  EXPECT_TRUE(view.m_bHavePrev);
}

// A host that makes the view reload its matrix from inside one of the
// quote requests of a load (as a data message sent while it answers would):
// the outer load, which finishes last, leaves a sound matrix of its own.
struct NestedLoad {
  CArbMatrixWnd *pView = nullptr;
  BOOL bInnerFull = TRUE;
  answer_bytes::Bytes innerList;  // the contract list the nested load receives
  // Limits the nesting to one level, since the nested load's own quotes arrive through the same
  // callback.
  bool bDone = false;
};
// The callback has no context argument, so the test passes its state here. It must point to a live
// NestedLoad while loads run through NestingRequest.
NestedLoad *g_pNested = nullptr;

int CALLBACK NestingRequest(LPCSTR pszCode, short nMarket, int nRequest, void *pBuffer, int nMode, HostReserved,
                            HostReserved, int n8, int n9) {
  FakeDataHost &host = *FakeDataHost::s_pCurrent;
  NestedLoad &nested = *g_pNested;
  if (nRequest == 104 && !nested.bDone) {
    // Set before the nested load starts; set afterwards, its first quote would begin another load,
    // and so on without end.
    nested.bDone = true;
    // The list is swapped for the nested load only, then put back as the test set it.
    const answer_bytes::Bytes outer = host.contractList;
    host.contractList = nested.innerList;
    nested.pView->LoadMatrix(nested.bInnerFull);
    host.contractList = outer;
  }
  return host.Answer(pszCode, nMarket, nRequest, pBuffer, nMode, true, n8, n9);
}

std::vector<std::string> HeaderCodes(const CArbMatrixWnd &view) {
  std::vector<std::string> codes;
  // Also bounded by the array size, because m_nDim can exceed it after a failed load.
  for (int c = 1; c < view.m_nDim && c < view.m_arrCells.GetSize(); ++c) codes.push_back(view.m_arrCells[c].szCode);
  return codes;
}

std::vector<std::string> StoredCodes(const CArbMatrixWnd &view) {
  std::vector<std::string> codes;
  for (int k = 0; k < view.m_arrContracts.GetSize(); ++k) codes.push_back(view.m_arrContracts[k].szCode);
  return codes;
}

TEST(MatrixModelReentry, NestedLoadDuringAQuoteLeavesTheOuterBuildWhole) {
  const std::vector<Contract> four = {{"A", 1, 0}, {"B", 1, 0}, {"C", 1, 0}, {"D", 1, 0}};
  const std::vector<Contract> five = {{"E", 2, 0}, {"F", 2, 0}, {"G", 2, 0}, {"H", 2, 0}, {"I", 2, 0}};
  struct Case {
    BOOL bOuterFull;
    BOOL bInnerFull;
    bool bFiveInner;
  };
  const Case cases[] = {
      {TRUE, TRUE, true},    // a full load inside a full load, other width
      {TRUE, TRUE, false},   // the same width
      {TRUE, FALSE, false},  // a refresh inside a full load
      {FALSE, TRUE, true},   // a full load inside a refresh
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.bOuterFull << c.bInnerFull << c.bFiveInner);
    FakeDataHost host;
    CArbMatrixWnd view;
    host.SetContracts(4, four, {350, 352, 348, 351});
    // The inner contracts need prices too. At 100 each their spreads are 0 and cannot pass for the
    // outer spread of 2 checked below.
    for (const Contract &k : five) host.SetPrice(k.code, 100);
    // An outer refresh needs a stored list. Loading it before the hook is installed keeps this
    // load from using up the one nesting.
    if (!c.bOuterFull) {
      ASSERT_TRUE(view.LoadMatrix(TRUE));
    }

    NestedLoad nested;
    nested.pView = &view;
    nested.bInnerFull = c.bInnerFull;
    nested.innerList = c.bFiveInner ? answer_bytes::ContractList(5, five) : answer_bytes::ContractList(4, four);
    g_pNested = &nested;
    HostRequestProc = &NestingRequest;
    EXPECT_TRUE(view.LoadMatrix(c.bOuterFull));
    g_pNested = nullptr;
    ASSERT_TRUE(nested.bDone);

    // Whatever ran inside, the positions are exactly m_nDim x m_nDim and the
    // stored list is one list, not two run together.
    ASSERT_EQ(view.m_nDim * view.m_nDim, view.m_arrCells.GetSize());
    EXPECT_LE(view.m_arrContracts.GetSize(), 5);
    // For an outer refresh only the shape is checked, as the inner full load changes the stored
    // list meanwhile.
    if (c.bOuterFull) {
      // The outer full load is the last build: its own list, width and a
      // fresh history with no change marks.
      EXPECT_FALSE(view.m_bSixWide);
      EXPECT_EQ(5, view.m_nDim);
      EXPECT_EQ((std::vector<std::string>{"A", "B", "C", "D"}), HeaderCodes(view));
      EXPECT_EQ((std::vector<std::string>{"A", "B", "C", "D"}), StoredCodes(view));
      EXPECT_EQ(2.0, view.m_arrCells[1 * 5 + 2].dValue);
      EXPECT_FALSE(view.m_bShowChange);
      for (int i = 0; i < MATRIX_MAX_CELLS; ++i) EXPECT_EQ(0, view.m_nChangeMark[i]) << i;
    }
  }
}

}  // namespace
