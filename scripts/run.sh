#!/usr/bin/env bash
# Builds the default preset and starts varnel, the terminal stand-in, with
# its built-in market, in a desktop window (without a display it writes a
# snapshot instead and says where). Arguments go to varnel run; relative
# paths in them (--out, --replay, a plug-in) are taken from the folder the
# script was called from. A plug-in may be given as varnel run takes it
# (PLUGIN or --plugin PATH); without one, varnel loads the one built beside it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

(
  cd "$root"
  bash scripts/setup.sh
  cmake --preset default >/dev/null
  cmake --build --preset default -j "$(nproc)" --target varnel ZR_Arbitrage
)
bin="$root/build/default/bin"
exec "$bin/varnel" run "$@"
