#!/usr/bin/env bash
# End-to-end test of the game binary on a virtual X server: start with an
# empty config folder, wait for the title, reach the selector with a real key
# press after Alt alone, close a menu opened with the pointer in two ways and
# see the next arrows reach the game each time, press Alt inside the open Game
# menu and choose "弱虫モード" with Alt held (the selector then shows the very
# easy level), start Area-1, quit with Ctrl+Q, and check the preference file;
# then end three more runs by signal and one by taking the X server away.
#
# Every phase is told by what the window shows, compared with the pictures the
# build generated (build/Resources), never by how long it took: the idle band
# of the status panel lasts about a second of wall-clock time, and a loaded
# machine can be past it before the first screenshot is read.
#
# Usage: e2e_window_test.sh <path to skerrivan> [folder for the run's files]
# The run's files (screenshots, the log of what each one showed) go to a new
# folder in the given one (default: a temporary folder); it is removed when
# the test passes and kept, and named, when it fails.
# SKR_E2E_TIME_SCALE multiplies every deadline (default 1, or 4 for a binary
# built with AddressSanitizer).
# Exit 0 passed, 1 failed, 77 skipped (no Xvfb on this machine).
set -uo pipefail

game="${1:?usage: e2e_window_test.sh <skerrivan binary> [folder]}"
parent="${2:-${TMPDIR:-/tmp}}"

# The run leaves a record for scripts/skipped, beside those of the test
# programs (tests/common/SkippedCases.h): empty, or the reason it skipped.
skip_record="${SKR_SKIPPED_DIR:+$SKR_SKIPPED_DIR/app_e2e_window.txt}"
if [ -n "$skip_record" ]; then
  mkdir -p "$SKR_SKIPPED_DIR" && : >"$skip_record"
fi
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "SKIP: Xvfb is not installed"
  [ -z "$skip_record" ] || printf '(the test)\tXvfb is not installed\n' >"$skip_record"
  exit 77
fi
for tool in xdotool import convert; do
  command -v "$tool" >/dev/null 2>&1 || { echo "FAIL: $tool is missing (scripts/deps.sh installs it)"; exit 1; }
done

# Under the sanitizer build, leaks inside system libraries are not the game's.
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export LSAN_OPTIONS="suppressions=$here/e2e_lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# Deadlines only bound a wait for a state; they are generous so that a busy
# machine never reaches them, and grow for the sanitizer build, which starts
# and paints several times slower.
scale="${SKR_E2E_TIME_SCALE:-}"
if [ -z "$scale" ]; then
  scale=1
  ldd "$game" 2>/dev/null | grep -q libasan && scale=4
fi
deadline=$((30 * scale))

mkdir -p "$parent"
work="$(mktemp -d "$parent/e2e_window.XXXXXX")" || { echo "FAIL: cannot make a folder in $parent"; exit 1; }
mkdir -p "$work/shots"
xvfb_pid=""
game_pid=""
passed=0
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  if [ "$passed" = 1 ]; then rm -rf "$work"; fi
}
trap cleanup EXIT

started=$SECONDS
started_us=${EPOCHREALTIME/./}
ref_idle="" ref_title="" ref_game="" ref_guide1="" ref_guide2=""
fail() {
  echo "FAIL: $* (after $((SECONDS - started)) s; deadlines ${deadline} s)"
  echo "--- reference sums: panel idle ${ref_idle:0:16}, title ${ref_title:0:16}, game ${ref_game:0:16};"
  echo "    guide of the title ${ref_guide1:0:16}, of the selector ${ref_guide2:0:16}"
  if [ -s "$work/looks.log" ]; then
    echo "--- the last screenshots (seconds since start, file, panel band and sum, guide sums and page)"
    tail -n 12 "$work/looks.log"
  fi
  for f in "$work"/game.log "$work"/xvfb.log "$work"/import.log; do
    [ -s "$f" ] && { echo "--- $(basename "$f")"; tail -n 30 "$f"; }
  done
  echo "--- the screenshots and logs are kept in $work"
  exit 1
}

# Polls the command every 0.2 s until it succeeds, for at most $1 seconds.
wait_for() {
  local limit=$1; shift
  local end=$((SECONDS + limit))
  until "$@"; do
    [ $SECONDS -ge $end ] && return 1
    sleep 0.2
  done
}

# The pictures the game draws, as the build made them.
resources="$(dirname "$game")/../Resources"
for pict in PanelPict Guide1Pict Guide2Pict DifficultyPict; do
  [ -f "$resources/$pict.png" ] || fail "no $resources/$pict.png"
done
# During a game the panel draws the repairs, the life line and the shield and
# gift icons over its band; those places are blacked out on both sides of
# every comparison, so that one sum names the band whatever they show.
mask=(-fill black +antialias -draw "rectangle 9,7 90,13" -draw "rectangle 99,9 200,11" -draw "rectangle 219,5 254,16")
band_sum() { convert "$resources/PanelPict.png" -crop "270x20+0+$((20 * $1))" +repage "${mask[@]}" -format '%#' info:; }
ref_idle="$(band_sum 0)"
ref_title="$(band_sum 1)"
ref_game="$(band_sum 2)"
ref_guide1="$(convert "$resources/Guide1Pict.png" -format '%#' info:)"
ref_guide2="$(convert "$resources/Guide2Pict.png" -format '%#' info:)"
[ "$ref_idle" != "$ref_title" ] && [ "$ref_title" != "$ref_game" ] && [ "$ref_idle" != "$ref_game" ] ||
  fail "the three panel bands cannot be told apart"
# The selector names the difficulty level with one 100 x 12 row of this
# picture per level: 0 very easy, 1 easy, 2 normal.
difficulty_sum() { convert "$resources/DifficultyPict.png" -crop "100x12+0+$((12 * $1))" +repage -format '%#' info:; }
ref_very_easy="$(difficulty_sum 0)"
ref_normal="$(difficulty_sum 2)"
[ "$ref_very_easy" != "$ref_normal" ] || fail "the difficulty rows cannot be told apart"

# Takes a screenshot of the window and reads what it shows. The strip lies in
# the window's last 20 rows, the field in the 300 above it (the menu bar is on
# top); the panel is x 50 to 320 of the strip. The title page shows its guide
# at (300, 280) of the field, the selector page its own at (50, 280).
# Sets shot, band (idle, title, game or other), guide (title, selector or
# other). A window caught half painted matches nothing and is simply read again.
looks=0
look() {  # $1 names the phase
  still_running "the $1 phase"
  looks=$((looks + 1))
  shot="$work/shots/$(printf '%04d' "$looks")-$1.png"
  band=other
  guide=other
  local sums panel="" g1="" g2=""
  if timeout $((10 * scale)) import -window "$window" "$shot" 2>>"$work/import.log"; then
    sums="$(convert "$shot" \
      \( -clone 0 -gravity SouthWest -crop 270x20+50+0 +repage +gravity "${mask[@]}" -format 'panel %#\n' -write info: +delete \) \
      \( -clone 0 -gravity SouthWest -crop 96x16+300+24 +repage -format 'g1 %#\n' -write info: +delete \) \
      \( -clone 0 -gravity SouthWest -crop 300x16+50+24 +repage -format 'g2 %#\n' -write info: +delete \) \
      null: 2>>"$work/import.log")"
    panel="$(sed -n 's/^panel //p' <<<"$sums")"
    g1="$(sed -n 's/^g1 //p' <<<"$sums")"
    g2="$(sed -n 's/^g2 //p' <<<"$sums")"
    case "$panel" in
      "$ref_idle") band=idle ;;
      "$ref_title") band=title ;;
      "$ref_game") band=game ;;
    esac
    [ "$g1" = "$ref_guide1" ] && guide=title
    [ "$g2" = "$ref_guide2" ] && guide=selector
  else
    band="no-shot"
  fi
  local ms=$(((${EPOCHREALTIME/./} - started_us) / 1000))
  printf '%d.%03d %s %s %s guides %s %s %s\n' $((ms / 1000)) $((ms % 1000)) "$(basename "$shot")" "$band" \
    "${panel:0:16}" "${g1:0:16}" "${g2:0:16}" "$guide" >>"$work/looks.log"
  # The last few screenshots are enough to read a failure; the log keeps the rest.
  ls "$work/shots"/*.png 2>/dev/null | head -n -8 | xargs -r rm -f
  [ "$band" != "no-shot" ]
}
region_max() {  # $1 shot, $2 geometry counted from the client area's bottom left
  convert "$1" -gravity SouthWest -crop "$2" +repage -format '%[max]' info:
}
# The selector draws its difficulty row at (150, 93) of the field.
difficulty_shown() {  # $1 the row's reference sum
  look difficulty && [ "$(convert "$shot" -gravity SouthWest -crop 100x12+150+215 +repage -format '%#' info:)" = "$1" ]
}
# The runs of dark pixels (text) across a picture, along x or y: one line
# "first last" per run; runs less than $3 pixels apart are one run. Tells the
# bar's titles and a menu's items apart whatever font the server has.
text_runs() {  # $1 picture, $2 x or y, $3 the widest gap inside one run
  local geometry
  if [ "$2" = x ]; then geometry="$(identify -format '%w' "$1")x1!"; else geometry="1x$(identify -format '%h' "$1")!"; fi
  convert "$1" -colorspace gray -threshold 50% -scale "$geometry" -depth 16 txt:- |
    awk -v axis="$2" -v gap="$3" 'NR > 1 {
      split($1, at, /[,:]/); p = (axis == "x") ? at[1] : at[2]
      v = $2; gsub(/[()]/, "", v); split(v, level, ",")
      if (level[1] < 65535) { if (first == "" || p - last > gap) { if (first != "") print first, last; first = p } last = p }
    } END { if (first != "") print first, last }'
}

# -noreset: the game is started several times on this server; without it the
# server resets whenever the last client leaves, and a game started during
# the reset cannot connect.
Xvfb -displayfd 3 -noreset -screen 0 640x480x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
wait_for "$deadline" test -s "$work/display" || fail "Xvfb did not start"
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
exited() { ! kill -0 "$game_pid" 2>/dev/null; }
# A program that ended while the test waits for one of its states fails at
# once, with its status, rather than at the deadline.
still_running() {  # $1 what was awaited
  if exited; then
    wait "$game_pid"
    local status=$?
    game_pid=""
    fail "the program ended (status $status) while waiting for $1"
  fi
}
find_window() {
  still_running "its window"
  window="$(xdotool search --onlyvisible --name '^Skerrivan$' 2>/dev/null | head -n 1)"
  [ -n "$window" ]
}
# The strip is painted once the panel shows one of its bands: idle while
# loading, or already the title.
strip_painted() { look "$1" && { [ "$band" = idle ] || [ "$band" = title ]; }; }
# A first run's whole string was saved: "00" + 111 characters. $1 names the run.
check_saved() {
  [ -f "$prefs" ] || fail "$1: no preference file was written"
  content="$(cat "$prefs")"
  [ "${#content}" -eq 113 ] || fail "$1: the preference file holds ${#content} bytes, not 113: $content"
}
# Gives the window the keyboard and waits until the server reports it has it.
focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ]; }
focus_window() {
  xdotool windowfocus "$window" 2>/dev/null
  wait_for "$deadline" focused || fail "the window never took the keyboard focus"
}
# A menu is open when the program shows a window other than the game window
# (each open menu is a window of its own).
no_menu_open() {
  still_running "its menus"
  [ -z "$(xdotool search --onlyvisible --class '^skerrivan$' 2>/dev/null | grep -vx "$window")" ]
}
menu_open() { ! no_menu_open; }
# Opens the File menu with the pointer: a click on its title, at the bar's
# left end above the field.
open_file_menu() {
  xdotool mousemove --window "$window" 20 11 click 1
  wait_for "$deadline" menu_open || fail "a click on the bar's first title opened no menu"
}

launch_fresh
wait_for "$deadline" find_window || fail "no window titled Skerrivan"
echo "window $window on $DISPLAY"

wait_for "$deadline" strip_painted strip || fail "the strip was never painted"
echo "strip painted ($band band)"

title_shown() { look title && [ "$band" = title ] && [ "$guide" = title ]; }
wait_for "$deadline" title_shown || fail "the title never came"
echo "title shown"

# The title takes keys from the step that shows its band. Alt pressed and
# released alone first: the keyboard stays with the game, not the menu bar.
focus_window
xdotool key alt
xdotool key Right
selector_shown() { look selector && [ "$band" = title ] && [ "$guide" = selector ]; }
wait_for "$deadline" selector_shown || fail "after Alt alone the right arrow did not bring the selector page"
selector_shot="$shot"
no_menu_open || fail "a menu is open on the selector page"
echo "selector page"

# A menu opened with the pointer and closed again, by Escape and by a click on
# the field, leaves the next arrow with the game: the left arrow brings the
# story page (the title's guide again) and no menu opens; the right arrow then
# brings the selector back.
story_shown() { look story && [ "$band" = title ] && [ "$guide" = title ]; }
for way in Escape click; do
  open_file_menu
  if [ "$way" = Escape ]; then
    xdotool key Escape
  else
    xdotool mousemove --window "$window" 200 200 click 1
  fi
  wait_for "$deadline" no_menu_open || fail "the menu closed by $way stayed open"
  xdotool key Left
  wait_for "$deadline" story_shown || fail "after the menu closed by $way the left arrow did not reach the game"
  no_menu_open || fail "the left arrow after the menu closed by $way opened a menu"
  xdotool key Right
  wait_for "$deadline" selector_shown || fail "the right arrow did not bring the selector back after $way"
  no_menu_open || fail "the right arrow after the menu closed by $way opened a menu"
  echo "menu closed by $way: the arrows reached the game"
done

# Alt pressed inside the open Game menu leaves it open, and "弱虫モード"
# chosen with Alt held selects the very easy level. The Game menu is opened
# with the pointer on the bar's third title; its second line of text is the
# item. The item lights up under the pointer only while the menu is still
# open after Alt, which tells that the program has taken the key.
wait_for "$deadline" difficulty_shown "$ref_normal" || fail "the selector does not show the normal level"
bar_height=$(($(identify -format '%h' "$shot") - 320))
convert "$shot" -crop "400x${bar_height}+0+0" +repage "$work/bar.png"
mapfile -t titles < <(text_runs "$work/bar.png" x 8)
[ "${#titles[@]}" -eq 4 ] || fail "the bar shows ${#titles[@]} titles, not 4: ${titles[*]}"
read -r first last <<<"${titles[2]}"
xdotool mousemove --window "$window" $(((first + last) / 2)) $((bar_height / 2)) click 1
wait_for "$deadline" menu_open || fail "a click on the bar's third title opened no menu"
menu="$(xdotool search --onlyvisible --class '^skerrivan$' 2>/dev/null | grep -vx "$window" | head -n 1)"
# The Game menu's seven lines of text, once it is painted.
game_menu_shown() {
  still_running "its Game menu"
  timeout $((10 * scale)) import -window "$menu" "$work/menu.png" 2>>"$work/import.log" || return 1
  mapfile -t items < <(text_runs "$work/menu.png" y 3)
  [ "${#items[@]}" -eq 7 ]
}
wait_for "$deadline" game_menu_shown || fail "the third title's menu does not show the Game menu's 7 lines (${#items[@]})"
read -r first last <<<"${items[1]}"
xdotool keydown alt
xdotool mousemove --window "$menu" $(($(identify -format '%w' "$work/menu.png") / 2)) $(((first + last) / 2)) 2>/dev/null
lit_or_closed() {
  no_menu_open && return 0
  timeout $((10 * scale)) import -window "$menu" "$work/menu-lit.png" 2>>"$work/import.log" || return 1
  compare -metric AE "$work/menu.png" "$work/menu-lit.png" null: 2>/dev/null
  [ $? -eq 1 ]  # the pictures differ
}
wait_for "$deadline" lit_or_closed || fail "the Game menu did not light its item under the pointer"
menu_open || fail "Alt pressed inside the open Game menu closed it"
xdotool click 1
wait_for "$deadline" no_menu_open || fail "the item chosen with Alt held left the menu open"
xdotool keyup alt
wait_for "$deadline" difficulty_shown "$ref_very_easy" ||
  fail "弱虫モード chosen with Alt held did not bring the very easy level"
echo "Alt inside the open Game menu: the menu stayed open, the item chosen with Alt gave the very easy level"

xdotool key Return
game_started() { look game && [ "$band" = game ]; }
wait_for "$deadline" game_started || fail "Return did not start Area-1"
echo "game started"

[ "$(region_max "$selector_shot" 400x300+0+20)" != "0" ] || fail "the field is black on the selector page"
[ "$(region_max "$shot" 400x20+0+0)" != "0" ] || fail "the strip is black during the game"

focus_window
xdotool key ctrl+q
wait_for "$deadline" exited || fail "Ctrl+Q did not end the program"
wait "$game_pid"
status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"

check_saved "quit"
# Header, options of a first run with the very easy level chosen (stored as
# easy), the default keys and an area block of digits.
[[ "$content" =~ ^00130111\*\*\*\*123124125126056053000000000000[0-9]{71}$ ]] ||
  fail "unexpected preference layout: $content"
echo "quit path saved $content"

# SIGTERM, SIGINT and SIGHUP take the same close path: a first run ends with its
# completed string saved.
for signal in TERM INT HUP; do
  launch_fresh
  wait_for "$deadline" find_window || fail "no window for the SIG$signal run"
  wait_for "$deadline" strip_painted "sig$signal" || fail "the window of the SIG$signal run was never painted"
  kill -s "$signal" "$game_pid"
  wait_for "$deadline" exited || fail "SIG$signal did not end the program"
  wait "$game_pid"
  status=$?
  game_pid=""
  [ "$status" -eq 0 ] || fail "after SIG$signal the program ended with status $status"
  check_saved "SIG$signal"
  echo "SIG$signal saved"
done
# The X server going away ends the program from inside the window layer
# (exit): it must not crash on the way, and a first run's string is saved.
launch_fresh
wait_for "$deadline" find_window || fail "no window for the lost-display run"
wait_for "$deadline" strip_painted lost || fail "the window of the lost-display run was never painted"
kill "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null
xvfb_pid=""
wait_for "$deadline" exited || fail "the program outlived its X server"
wait "$game_pid"
status=$?
game_pid=""
[ "$status" -lt 128 ] || fail "the program crashed when its X server went away (status $status)"
check_saved "lost display"
echo "lost display saved"
passed=1
echo "PASS"
