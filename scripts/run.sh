#!/usr/bin/env bash
# Builds the default preset and starts varnel, the terminal stand-in, with
# its built-in market. Arguments go to varnel.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target varnel ZR_Arbitrage
bin=build/default/bin
if [ $# -eq 0 ]; then
  set -- info "$bin/ZR_Arbitrage.so"
fi
exec "$bin/varnel" "$@"
