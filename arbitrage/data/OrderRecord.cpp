/*
 * Decodes one packed order record into an ArbOrder, taking each field from its fixed offset and
 * sorting the two legs into long and short.
 */
#include "data/OrderRecord.h"

#include "data/AnswerBytes.h"

OrderRecord::OrderRecord(const BYTE *pbRecord) : m_pbRecord(pbRecord) {}

void OrderRecord::ReadInto(ArbOrder &order) const {
  order.nNumber = AnswerBytes::ReadInt32(m_pbRecord + ofsNumber);
  // The enum's base type is BYTE, so a value without a name survives the cast.
  order.nStatus = (ArbStatus)m_pbRecord[ofsStatus];
  order.dInitSpread = AnswerBytes::ReadFloat64(m_pbRecord + ofsInitSpread);
  order.dLastSpread = AnswerBytes::ReadFloat64(m_pbRecord + ofsLastSpread);
  order.dRefPL = AnswerBytes::ReadFloat64(m_pbRecord + ofsRefPL);
  // Any nonzero side byte, not just 1, makes the second leg the long one.
  BOOL bFirstIsLong = m_pbRecord[ofsFirstSide] == 0;
  AnswerBytes::ReadCode(m_pbRecord + (bFirstIsLong ? ofsFirstCode : ofsSecondCode), order.szLongCode);
  AnswerBytes::ReadCode(m_pbRecord + (bFirstIsLong ? ofsSecondCode : ofsFirstCode), order.szShortCode);
}
