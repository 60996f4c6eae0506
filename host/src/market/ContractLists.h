// The terminal's built-in market: one commodity, listed with five contract
// months (the plug-in's six-wide matrix) or with four (five-wide).
#pragma once

#include <vector>

#include "market/Contract.h"

namespace varnel {

enum class ContractListKind { FiveMonths, FourMonths };

// The contracts of a list in the order the contract list answer names them.
std::vector<Contract> BuiltInContracts(ContractListKind kind);

}  // namespace varnel
