// Signature codes of message-map entries: how the dispatcher cracks a
// message's wParam and lParam into a handler's arguments.
#pragma once

enum AfxSig {
  AfxSig_end = 0,
};
