#!/usr/bin/env bash
# End-to-end test of the game binary on a virtual X server: start with an
# empty config folder, wait for the title, reach the selector with a real key
# press, start Area-1, quit with Ctrl+Q, and check the preference file and a
# screenshot of the window.
#
# Usage: e2e_window_test.sh <path to skerrivan>
# Exit 0 passed, 1 failed, 77 skipped (no Xvfb on this machine).
set -uo pipefail

game="${1:?usage: e2e_window_test.sh <skerrivan binary>}"

if ! command -v Xvfb >/dev/null 2>&1; then
  echo "SKIP: Xvfb is not installed"
  exit 77
fi
for tool in xdotool import identify convert; do
  command -v "$tool" >/dev/null 2>&1 || { echo "FAIL: $tool is missing (scripts/deps.sh installs it)"; exit 1; }
done

# Under the sanitizer build, leaks inside system libraries are not the game's.
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export LSAN_OPTIONS="suppressions=$here/e2e_lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

work="$(mktemp -d)"
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  for f in "$work"/game.log "$work"/xvfb.log; do
    [ -s "$f" ] && { echo "--- $(basename "$f")"; tail -n 30 "$f"; }
  done
  exit 1
}

# Waits until the command succeeds, polling every 0.2 s, for at most $1 seconds.
wait_for() {
  local limit=$1; shift
  local end=$((SECONDS + limit))
  until "$@"; do
    [ $SECONDS -ge $end ] && return 1
    sleep 0.2
  done
}

# A display number of its own: Xvfb picks a free one and reports it.
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
wait_for 15 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"

mkdir -p "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
prefs="$work/config/Skerrivanの設定"

# Starts the game with an empty config folder of its own; sets game_pid.
launch_fresh() {
  rm -rf "$work/config"
  mkdir -p "$work/config"
  XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb \
    "$game" >"$work/game.log" 2>&1 &
  game_pid=$!
}
# A first run's whole string was saved: "00" + 111 characters. $1 names the run.
check_saved() {
  [ -f "$prefs" ] || fail "$1: no preference file was written"
  content="$(cat "$prefs")"
  [ "${#content}" -eq 113 ] || fail "$1: the preference file holds ${#content} bytes, not 113: $content"
}
launch_fresh

find_window() {
  window="$(xdotool search --onlyvisible --name '^Skerrivan$' 2>/dev/null | head -n 1)"
  [ -n "$window" ]
}
wait_for 20 find_window || fail "no window titled Skerrivan"
echo "window $window on $DISPLAY"

shot() { timeout 10 import -window "$window" "$work/$1.png" 2>/dev/null; }
height() { identify -format '%h' "$work/$1.png"; }
# The strip lies in the window's last 20 rows, the field in the 300 above it
# (the menu bar is on top). The status panel is x 50 to 320 of the strip.
panel_hash() {
  local h; h=$(height "$1")
  convert "$work/$1.png" -crop "270x20+50+$((h - 20))" +repage -format '%#' info:
}
region_max() {  # $1 shot, $2 geometry relative to the client area
  local h; h=$(height "$1")
  local w=${2%%x*} rest=${2#*x}
  local rh=${rest%%+*} xy=${rest#*+}
  local x=${xy%%+*} y=${xy#*+}
  convert "$work/$1.png" -crop "${w}x${rh}+${x}+$((h - 320 + y))" +repage -format '%[max]' info:
}

# The panel shows one band per phase: idle while loading, the title band
# once the title takes keys, the game band once a game has started. A band
# counts once two shots a quarter second apart agree, so that a window
# caught half painted is not taken for one.
steady_band() {  # $1 shot name; sets band
  shot "$1" || return 1
  [ "$(region_max "$1" 270x20+50+300)" != "0" ] || return 1
  local first; first="$(panel_hash "$1")"
  sleep 0.25
  shot "$1" || return 1
  band="$(panel_hash "$1")"
  [ "$band" = "$first" ]
}
wait_for 20 steady_band idle || fail "the strip was never painted"
idle_band="$band"

title_shown() { steady_band title && [ "$band" != "$idle_band" ]; }
wait_for 20 title_shown || fail "the title never came"
title_band="$band"
echo "title shown"

timeout 5 xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
xdotool key Right
sleep 0.5
shot selector
[ "$(panel_hash selector)" = "$title_band" ] || fail "the right arrow left the title phase"
echo "selector page"

xdotool key Return
game_started() { steady_band game && [ "$band" != "$title_band" ] && [ "$band" != "$idle_band" ]; }
wait_for 15 game_started || fail "Return did not start Area-1"
echo "game started"

[ "$(region_max selector 400x300+0+0)" != "0" ] || fail "the field is black on the selector page"
[ "$(region_max game 400x20+0+300)" != "0" ] || fail "the strip is black during the game"

xdotool windowfocus "$window" 2>/dev/null
xdotool key ctrl+q
exited() { ! kill -0 "$game_pid" 2>/dev/null; }
wait_for 15 exited || fail "Ctrl+Q did not end the program"
wait "$game_pid"
status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"

check_saved "quit"
# Header, options of a first run, the default keys and an area block of digits.
[[ "$content" =~ ^00130121\*\*\*\*123124125126056053000000000000[0-9]{71}$ ]] ||
  fail "unexpected preference layout: $content"
echo "quit path saved $content"

# SIGTERM, SIGINT and SIGHUP take the same close path: a first run ends with its
# completed string saved.
for signal in TERM INT HUP; do
  launch_fresh
  wait_for 20 find_window || fail "no window for the SIG$signal run"
  painted_again() { shot again && [ "$(region_max again 270x20+50+300)" != "0" ]; }
  wait_for 20 painted_again || fail "the window of the SIG$signal run was never painted"
  kill -s "$signal" "$game_pid"
  wait_for 15 exited || fail "SIG$signal did not end the program"
  wait "$game_pid"
  status=$?
  game_pid=""
  [ "$status" -eq 0 ] || fail "after SIG$signal the program ended with status $status"
  check_saved "SIG$signal"
done
# The X server going away ends the program from inside the window layer
# (exit): it must not crash on the way, and a first run's string is saved.
launch_fresh
wait_for 20 find_window || fail "no window for the lost-display run"
wait_for 20 painted_again || fail "the window of the lost-display run was never painted"
kill "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null
xvfb_pid=""
wait_for 15 exited || fail "the program outlived its X server"
wait "$game_pid"
status=$?
game_pid=""
[ "$status" -lt 128 ] || fail "the program crashed when its X server went away (status $status)"
check_saved "lost display"
echo "PASS"
