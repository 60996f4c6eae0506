// Writes the terminal's answers into a plug-in's buffer. Bytes the plug-in
// does not read are written as zero; nothing is written past the record.
#pragma once

#include <cstddef>
#include <vector>

#include "market/Contract.h"
#include "orders/BookOrder.h"

namespace varnel {

// The contract list: at most five contracts (more are left out), codes cut
// to 10 bytes. Writes exactly kContractListBytes bytes.
void WriteContractList(unsigned char *pBuffer, const std::vector<Contract> &contracts);

// One quote, prices narrowed to float32. Writes exactly kQuoteBytes bytes.
void WriteQuote(unsigned char *pBuffer, const Quote &quote);

// As many whole order records as fit in nCapacity bytes, back to back from
// the start. Returns the number of bytes written.
size_t WriteOrders(unsigned char *pBuffer, size_t nCapacity, const std::vector<BookOrder> &orders);

}  // namespace varnel
