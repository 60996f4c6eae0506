// Resource ids of ZR_Arbitrage.
#pragma once

#define IDI_ARROW_UP 16002
#define IDI_ARROW_DOWN 16003
#define IDC_ORDER_BUTTON 16011

#define ID_PAIR_ANALYSIS 32771
#define ID_ARB_SETTINGS 32772
