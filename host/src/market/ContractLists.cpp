#include "market/ContractLists.h"

namespace varnel {

namespace {

Contract MakeContract(const char *pszCode, int16_t nMarket, double dTick, double dMultiplier, int nRefTicks,
                      uint8_t nTrailing) {
  Contract contract;
  contract.strCode = pszCode;
  contract.nMarket = nMarket;
  contract.nTrailing = nTrailing;
  contract.dTickSize = dTick;
  contract.dMultiplier = dMultiplier;
  contract.dReference = nRefTicks * dTick;
  return contract;
}

}  // namespace

std::vector<Contract> BuiltInContracts(ContractListKind kind) {
  if (kind == ContractListKind::FiveMonths) {
    // The spot month comes first in the answer but carries the trailing mark,
    // so the plug-in shows it after the four later months.
    return {
        MakeContract("vx2412", 30, 1.0, 10.0, 3508, 1), MakeContract("vx2501", 30, 1.0, 10.0, 3521, 0),
        MakeContract("vx2503", 30, 1.0, 10.0, 3536, 0), MakeContract("vx2505", 30, 1.0, 10.0, 3547, 0),
        MakeContract("vx2509", 30, 1.0, 10.0, 3562, 0),
    };
  }
  // Half-point ticks: prices such as 812.5 are exact in float32 and double.
  return {
      MakeContract("pk2502", 31, 0.5, 20.0, 1625, 0),
      MakeContract("pk2504", 31, 0.5, 20.0, 1638, 0),
      MakeContract("pk2506", 31, 0.5, 20.0, 1649, 0),
      MakeContract("pk2508", 31, 0.5, 20.0, 1657, 0),
  };
}

}  // namespace varnel
