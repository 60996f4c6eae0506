#!/usr/bin/env bash
# The desktop benchmark: varnel run at 1920x1080 with four slots and ten
# quote ticks a second on a virtual X display of its own, measured for
# SECONDS of wall time (default 20). Prints varnel's line (frames of changed
# pixels presented a second, its CPU, the time from a quote tick falling due
# to the frame that shows it) and the X server's CPU over the same run, so
# that what presenting costs on the display's side is counted too.
# Needs a build of the default preset and Xvfb (scripts/setup.sh).
# Options after SECONDS go to varnel run and replace the defaults they name
# (e.g. desktop.sh 20 --rate 0, desktop.sh 20 --scale 2 --size 960x540).
set -euo pipefail
cd "$(dirname "$0")/../.."

seconds=${1:-20}
shift || true
bin=build/default/bin

given() { local name=$1; shift; for a in "$@"; do [ "$a" = "$name" ] && return 0; done; return 1; }
defaults=()
given --size "$@" || defaults+=(--size 1920x1080)
given --slots "$@" || defaults+=(--slots 4)
given --rate "$@" || defaults+=(--rate 10)

# A display number nobody uses; the server is ours and ends with the script.
display=""
for n in $(seq 90 140); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=$n; break; fi
done
[ -n "$display" ] || { echo "desktop.sh: no free X display number" >&2; exit 1; }
Xvfb ":$display" -screen 0 1920x1200x24 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
trap 'kill "$xpid" 2>/dev/null || true; wait "$xpid" 2>/dev/null || true' EXIT
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.05; done

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)
x0=$(ticks "$xpid"); t0=$(date +%s.%N)
DISPLAY=":$display" "$bin/varnel" run "$bin/ZR_Arbitrage.so" "${defaults[@]}" "$@" --measure "$seconds"
x1=$(ticks "$xpid"); t1=$(date +%s.%N)
awk -v a="$x0" -v b="$x1" -v hz="$hz" -v t0="$t0" -v t1="$t1" \
  'BEGIN { printf "X server: CPU %.2f s = %.1f%% of one core over %.1f s\n", (b - a) / hz, 100 * (b - a) / hz / (t1 - t0), t1 - t0 }'
