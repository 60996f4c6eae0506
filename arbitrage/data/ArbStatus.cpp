/*
 * Maps a status byte to its display text through one switch; the texts are string literals, which
 * the caller must not free or change.
 */
#include "data/ArbStatus.h"

LPCSTR GetArbStatusText(ArbStatus nStatus) {
  switch (nStatus) {
    case ArbOpening: return "\xBD\xA8\xB2\xD6\xD6\xD0";         // 建仓中
    case ArbOpened: return "\xBD\xA8\xB2\xD6\xCD\xEA\xB3\xC9";  // 建仓完成
    case ArbClosing: return "\xC6\xBD\xB2\xD6\xD6\xD0";         // 平仓中
    case ArbClosed: return "\xC6\xBD\xB2\xD6\xCD\xEA\xB3\xC9";  // 平仓完成
    case ArbCancelling: return "\xB3\xB7\xCF\xFB\xD6\xD0";      // 撤消中
    case ArbCancelled: return "\xD2\xD1\xB3\xB7\xCF\xFB";       // 已撤消
  }
  // Reached by any value outside 1 to 6, such as 0 or 7.
  return "";
}
