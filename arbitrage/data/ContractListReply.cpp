/*
 * Decodes the contract list straight from the caller's buffer, at fixed offsets plus a step per
 * slot.
 */
#include "data/ContractListReply.h"

#include <string.h>

#include "data/AnswerBytes.h"

ContractListReply::ContractListReply(const BYTE *pbAnswer) : m_pbAnswer(pbAnswer) {}

short ContractListReply::GetCount() const { return AnswerBytes::ReadInt16(m_pbAnswer + ofsCount); }

int ContractListReply::GetSlotCount() const {
  int nCount = GetCount();
  // Both ends are cut, -1 to 0 and 9 to 5, so that slot reads stay inside the answer.
  if (nCount < 0) return 0;
  return nCount > nMaxSlots ? (int)nMaxSlots : nCount;
}

void ContractListReply::ReadContract(int k, MatrixCell &cell) const {
  memset(&cell, 0, sizeof(cell));
  cell.nMarket = AnswerBytes::ReadInt16(m_pbAnswer + ofsMarkets + 2 * k);
  // Slot 2, for example, has its market at byte 16, its code at byte 44 and its mark at byte 99.
  AnswerBytes::ReadCode(m_pbAnswer + ofsCodes + cbCodeSlot * k, cell.szCode);
  cell.bTrailing = m_pbAnswer[ofsTrailing + k];
  cell.bNotAvail = strcmp(cell.szCode, "N/A") == 0;
}
