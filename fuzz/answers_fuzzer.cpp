// libFuzzer entry: arbitrary bytes as the host's answers to the view's data
// loads (see AnswerFeed.h for how the bytes are read).
#include <stddef.h>
#include <stdint.h>

#include "AnswerFeed.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t cbData) {
  if (!answer_feed::FeedAnswers(pData, cbData)) __builtin_trap();
  return 0;
}
