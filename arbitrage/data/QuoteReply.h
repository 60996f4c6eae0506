// The answer to request 104: one contract's quote, 103 packed bytes that the
// module zero-fills before every call.
#pragma once

#include <windows.h>

#include "data/MatrixCell.h"

class QuoteReply {
 public:
  enum { cbSize = 103 };

  // pbAnswer points at cbSize bytes that outlive this reader.
  explicit QuoteReply(const BYTE *pbAnswer);

  float GetRefPrice() const;
  float GetLastPrice() const;
  // Sets the contract's price and reference price, both widened to double:
  // the price is the latest price when it is at least 0.005 (compared in
  // double precision, signed; the float nearest 0.005 lies below the bound),
  // else the reference price.
  void ApplyTo(MatrixCell &contract) const;

 private:
  enum {
    ofsRefPrice = 2,
    ofsLastPrice = 18,
  };

  const BYTE *m_pbAnswer;
};
