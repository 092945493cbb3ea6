#!/usr/bin/env bash
# The game binary without a display: no DISPLAY and no WAYLAND_DISPLAY, or a
# DISPLAY with no X server behind it, with the default platform and with an
# explicit -platform. Each run must end with status 1 and exactly one line on
# stderr that says no display was found and names what was tried: no abort,
# no core, no preference file. An unknown platform, with a DISPLAY or without,
# is no missing display: the run ends with status 1 too, and Qt's own lines
# name the plugin and list those there are. Then an offscreen run must still
# start, take SIGTERM on its ordinary path and save.
#
# Usage: no_display_test.sh <path to skerrivan>
set -uo pipefail

game="${1:?usage: no_display_test.sh <skerrivan binary>}"
work="$(mktemp -d "${TMPDIR:-/tmp}/no_display.XXXXXX")" || { echo "FAIL: no temporary folder"; exit 1; }
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
ulimit -c 0
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

# A display number no X server answers on.
free=""
for n in $(seq 97 -1 60); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
    free=$n
    break
  fi
done
[ -n "$free" ] || { echo "FAIL: every display number from 60 to 97 is taken"; exit 1; }

# Runs the game once and checks what every start that finds no platform must
# hold: status 1 (no abort), nothing on stdout, nothing written to the config
# folder. $1 names the case; the rest is the command's environment and
# arguments after "--". Leaves what was said on stderr in $work/err.
run_case() {
  local name="$1"
  shift
  local env_args=()
  while [ "$1" != "--" ]; do
    env_args+=("$1")
    shift
  done
  shift
  rm -rf "$work/config" "$work/runtime"
  mkdir -p "$work/config" "$work/runtime"
  chmod 700 "$work/runtime"
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$work/config" \
    XDG_RUNTIME_DIR="$work/runtime" "${env_args[@]}" timeout -s KILL 120 "$game" "$@" \
    >"$work/out" 2>"$work/err"
  local status=$?
  [ "$status" -eq 1 ] || fail "$name: status $status, not 1"
  [ -s "$work/out" ] && fail "$name: something was written on stdout"
  [ -z "$(ls -A "$work/config")" ] || fail "$name: the config folder was written to"
  echo "$name: status $status: $(head -c 300 "$work/err")"
}

# $1 names the case, $2 the text the one line must hold; the rest as for run_case.
check_no_display() {
  local name="$1" expected="$2"
  shift 2
  run_case "$name" "$@"
  local lines
  lines=$(wc -l <"$work/err")
  [ "$lines" -eq 1 ] || fail "$name: $lines lines on stderr, not one"
  grep -q "no display found" "$work/err" || fail "$name: the line does not say that no display was found"
  grep -qF -- "$expected" "$work/err" || fail "$name: the line does not name $expected"
}

# $1 names the case, $2 the platform asked for, which no plugin provides; the
# rest as for run_case.
check_unknown_platform() {
  local name="$1" plugin="$2"
  shift 2
  run_case "$name" "$@"
  grep -qF "platform plugin \"$plugin\"" "$work/err" || fail "$name: Qt's lines do not name the plugin \"$plugin\""
  grep -q "platform plugins are:.*offscreen" "$work/err" || fail "$name: Qt's lines do not list the plugins there are"
  grep -q "no display found" "$work/err" && fail "$name: an unknown platform was reported as a missing display"
}

check_no_display "no display variable" 'DISPLAY not set' --
check_no_display "no X server behind DISPLAY" "DISPLAY \":$free\"" DISPLAY=":$free" --
check_no_display "explicit -platform xcb" 'for the platform "xcb"' -- -platform xcb
check_no_display "QT_QPA_PLATFORM=xcb, no server" 'for the platform "xcb"' QT_QPA_PLATFORM=xcb DISPLAY=":$free" --
check_unknown_platform "QT_QPA_PLATFORM=bogus, no DISPLAY" bogus QT_QPA_PLATFORM=bogus --
check_unknown_platform "QT_QPA_PLATFORM=bogus, DISPLAY set" bogus QT_QPA_PLATFORM=bogus DISPLAY=":$free" --
check_unknown_platform "explicit -platform bogus, DISPLAY set" bogus DISPLAY=":$free" -- -platform bogus

# The offscreen platform needs no display: the game starts, and once its
# SIGTERM handler is in place (the signal is then caught, as /proc shows) the
# signal ends it through the close path, which saves a first run's string.
rm -rf "$work/config" "$work/runtime"
mkdir -p "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
env -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
  QT_QPA_PLATFORM=offscreen "$game" >"$work/out" 2>"$work/err" &
pid=$!
catches_term() {
  local mask
  mask="$(awk '/^SigCgt:/ {print $2}' "/proc/$pid/status" 2>/dev/null)"
  [ -n "$mask" ] && (((0x$mask >> 14) & 1))
}
end=$((SECONDS + 120))
until catches_term; do
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    fail "the offscreen run ended by itself with status $?: $(head -c 300 "$work/err")"
    pid=""
    break
  fi
  [ $SECONDS -ge $end ] && { fail "the offscreen run never caught SIGTERM"; break; }
  sleep 0.1
done
if [ -n "$pid" ]; then
  kill -s TERM "$pid"
  wait "$pid"
  status=$?
  pid=""
  [ "$status" -eq 0 ] || fail "the offscreen run ended with status $status after SIGTERM"
  [ -s "$work/config/Skerrivanの設定" ] || fail "the offscreen run saved no preference file"
  grep -q "no display found" "$work/err" && fail "the offscreen run said that no display was found"
  echo "offscreen run: status $status, preferences saved"
fi

[ "$failed" -eq 0 ] && echo "PASS"
exit "$failed"
