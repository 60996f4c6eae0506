// The data requests the module makes of the host through HostRequestProc.
#pragma once

enum HostRequest {
  REQ_QUOTE = 104,          // one contract's quote, a QuoteReply
  REQ_CONTRACT_LIST = 116,  // the contracts of the matrix, a ContractListReply
  REQ_ARB_ORDERS = 117,     // the arbitrage orders, a run of OrderRecord
};

// The mode argument of a request.
enum HostRequestMode {
  REQ_MODE_SIZE = -1,  // only report the size of the answer in bytes
  REQ_MODE_FILL = 1,   // write the answer into the buffer
};
