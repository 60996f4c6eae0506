#!/usr/bin/env bash
# The desktop benchmark: varnel run at 1920x1080 with four slots and ten
# quote ticks a second on a virtual X display, measured for SECONDS of wall
# time (default 20). Prints one line: frames presented a second and the CPU
# the process used (user + system time per second of wall time, all its
# threads). Needs a build of the default preset and Xvfb (scripts/setup.sh).
# Extra arguments go to varnel run (e.g. --scale 2, --rate 0).
set -euo pipefail
cd "$(dirname "$0")/../.."

seconds=${1:-20}
shift || true
bin=build/default/bin
exec xvfb-run -a -s '-screen 0 1920x1080x24' \
  "$bin/varnel" run "$bin/ZR_Arbitrage.so" --size 1920x1080 --slots 4 --rate 10 --measure "$seconds" "$@"
