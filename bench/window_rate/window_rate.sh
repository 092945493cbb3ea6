#!/usr/bin/env bash
# Measures the game window's step rate in both clock modes on a virtual X
# server, ten seconds each, with the title running.
# Usage: bench/window_rate/window_rate.sh [build folder] [seconds]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-$root/build}"
seconds="${2:-10}"
program="$build/bin/window_rate"
[ -x "$program" ] || { echo "build $program first (ninja -C $build window_rate)"; exit 1; }
command -v Xvfb >/dev/null || { echo "Xvfb is not installed"; exit 1; }

work="$(mktemp -d)"
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null; wait $xvfb_pid 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.2; done
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work"
chmod 700 "$work"

for mode in timer thread; do
  "$program" "$mode" "$seconds" 2>/dev/null
done
