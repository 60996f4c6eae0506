// A host that makes the view reload its matrix from inside one of the
// quote requests of a load (as a data message sent while it answers would):
// the outer load, which finishes last, leaves a sound matrix of its own.
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "data_fake_host.h"
#include "module/HostCallbacks.h"
#include "view/ArbMatrixWnd.h"

using answer_bytes::Contract;

namespace {

struct NestedLoad {
  CArbMatrixWnd *pView = nullptr;
  BOOL bInnerFull = TRUE;
  answer_bytes::Bytes innerList;  // the contract list the nested load receives
  bool bDone = false;
};
NestedLoad *g_pNested = nullptr;

int CALLBACK NestingRequest(LPCSTR pszCode, short nMarket, int nRequest, void *pBuffer, int nMode, HostReserved,
                            HostReserved, int n8, int n9) {
  FakeDataHost &host = *FakeDataHost::s_pCurrent;
  NestedLoad &nested = *g_pNested;
  if (nRequest == 104 && !nested.bDone) {
    nested.bDone = true;
    const answer_bytes::Bytes outer = host.contractList;
    host.contractList = nested.innerList;
    nested.pView->LoadMatrix(nested.bInnerFull);
    host.contractList = outer;
  }
  return host.Answer(pszCode, nMarket, nRequest, pBuffer, nMode, true, n8, n9);
}

std::vector<std::string> HeaderCodes(const CArbMatrixWnd &view) {
  std::vector<std::string> codes;
  for (int c = 1; c < view.m_nDim && c < view.m_arrCells.GetSize(); ++c) codes.push_back(view.m_arrCells[c].szCode);
  return codes;
}

std::vector<std::string> StoredCodes(const CArbMatrixWnd &view) {
  std::vector<std::string> codes;
  for (int k = 0; k < view.m_arrContracts.GetSize(); ++k) codes.push_back(view.m_arrContracts[k].szCode);
  return codes;
}

TEST(AuditMatrixReentry, NestedLoadDuringAQuoteLeavesTheOuterBuildWhole) {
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
    for (const Contract &k : five) host.SetPrice(k.code, 100);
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
