// The one small bound of the module's prices and spreads.
#pragma once

// The double nearest 0.005. A latest price below it counts as no price (the
// reference price stands in); a value, or a move between two values, within
// it of zero counts as flat: neither up nor down.
const double FLAT_BOUND = 0.005;
