// Numbers the terminal and a plug-in's views exchange besides the exports:
// the messages a host passes through ZR_ProcMsg, the one a view's scroll bar
// sends, the view's timer and the commands of its popup menu.
#pragma once

#include <windows.h>

namespace varnel {

// Host to view: fresh data. wParam 0: quotes only; 1: a full reload.
constexpr UINT kMsgRefreshData = 3033;
constexpr WPARAM kRefreshQuotes = 0;
constexpr WPARAM kRefreshAll = 1;

// Scroll bar to view: wParam the new first visible order row.
constexpr UINT kMsgScrollPosition = 2137;

// The view's refresh timer and its interval.
constexpr UINT_PTR kRefreshTimerId = 111;
constexpr DWORD kRefreshIntervalMs = 3000;

// Commands of the view's popup menu.
constexpr UINT kCommandPairAnalysis = 32771;
constexpr UINT kCommandArbSettings = 32772;

}  // namespace varnel
