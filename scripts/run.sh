#!/usr/bin/env bash
# Builds the default preset and starts varnel, the terminal stand-in, with
# its built-in market, in a desktop window (without a display it writes a
# snapshot instead and says where). Arguments go to varnel run.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target varnel ZR_Arbitrage
bin=build/default/bin
exec "$bin/varnel" run "$bin/ZR_Arbitrage.so" "$@"
