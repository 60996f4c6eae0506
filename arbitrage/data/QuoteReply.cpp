/*
 * Reads two prices from a packed quote and settles which of them the contract carries.
 */
#include "data/QuoteReply.h"

#include "data/AnswerBytes.h"
#include "data/FlatBound.h"

QuoteReply::QuoteReply(const BYTE *pbAnswer) : m_pbAnswer(pbAnswer) {}

float QuoteReply::GetRefPrice() const { return AnswerBytes::ReadFloat32(m_pbAnswer + ofsRefPrice); }

float QuoteReply::GetLastPrice() const { return AnswerBytes::ReadFloat32(m_pbAnswer + ofsLastPrice); }

void QuoteReply::ApplyTo(MatrixCell &contract) const {
  double dLast = GetLastPrice();
  double dRef = GetRefPrice();
  // A zero or negative latest price falls back to the reference price, which is taken as it is,
  // even when 0.
  contract.dValue = dLast >= FLAT_BOUND ? dLast : dRef;
  contract.dRefPrice = dRef;
}
