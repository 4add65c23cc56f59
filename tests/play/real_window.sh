#!/usr/bin/env bash
# Starts the game itself in a real window on a virtual display, makes a heroine there by moving
# the mouse, clicking and typing as a person would, and checks that the prologue's first scene is
# what the window shows.
#
#   tests/play/real_window.sh GAME
#
# Exits 77, which CTest counts as skipped, only where no virtual display can be started.
set -euo pipefail

game=$1
work=$(mktemp -d)
display_pid= game_pid=
finish() {
  if [[ $game_pid ]]; then kill "$game_pid" 2>/dev/null || true; fi
  if [[ $display_pid ]]; then kill "$display_pid" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf -- "$work"
}
trap finish EXIT

fail() {
  echo "real window: $*" >&2
  # What the window showed last, for whoever reads the failure.
  if [[ -f $work/shot.png ]]; then
    cp -- "$work/shot.png" "${TMPDIR:-/tmp}/lanchuan-real-window.png"
    echo "real window: it showed ${TMPDIR:-/tmp}/lanchuan-real-window.png" >&2
  fi
  exit 1
}

# Each wait below gives up after this many seconds.
patience=60
alive() { kill -0 "$game_pid" 2>/dev/null || fail "the game ended: $(cat "$work/game.log")"; }

if ! command -v Xvfb >/dev/null; then
  echo "real window: skipped, Xvfb is not installed" >&2
  exit 77
fi
# Large enough for the window's largest size, 1280 × 960 under a title bar.
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
display_pid=$!
for _ in $(seq 100); do
  [[ -s $work/display ]] && break
  kill -0 "$display_pid" 2>/dev/null || break
  sleep 0.1
done
if [[ ! -s $work/display ]]; then
  echo "real window: skipped, Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 77
fi
export DISPLAY=:$(head -n 1 "$work/display")
# xdotool reads the text that it types in the locale's encoding.
export LC_ALL=C.UTF-8

# Its own saves and logs, and no sound from a test.
mkdir "$work/data"
XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=dummy "$game" >"$work/game.log" 2>&1 &
game_pid=$!

window=
for ((deadline = SECONDS + patience; SECONDS < deadline; )); do
  window=$(xdotool search --classname '^lanchuan$' 2>/dev/null | head -n 1) || true
  [[ $window ]] && break
  alive
  sleep 0.1
done
[[ $window ]] || fail "no window appeared"
eval "$(xdotool getwindowgeometry --shell "$window")"
# The pictures are compared pixel for pixel, so the stage must be drawn at twice its size.
((WIDTH == 1280 && HEIGHT == 960)) || fail "the window is ${WIDTH}x${HEIGHT}, not 1280x960"

# What the window shows now, into $work/shot.png.
shoot() {
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$work/shot.png" ||
    fail "cannot take a picture of the screen"
}
# A signature of the pixels of a region of the last picture.
signature() { convert "$work/shot.png" -crop "$1" +repage -format '%#' info:; }
mean() { convert "$work/shot.png" -crop "$1" +repage -format '%[fx:mean]' info:; }
# Whether the comparison of two numbers holds, as in `holds 0.1 '<' 0.2`.
holds() { awk -v a="$1" -v b="$3" "BEGIN { exit !(a $2 b) }"; }

# Waits until a region has stopped changing and is no longer dark: a screen has faded in. With a
# second argument, it must also look otherwise than that signature.
settled= # the signature once it has settled
wait_until_still() {
  local region=$1 unlike=${2-} before= now deadline=$((SECONDS + patience))
  while ((SECONDS < deadline)); do
    alive
    shoot
    now=$(signature "$region")
    if [[ $now == "$before" && $now != "$unlike" ]] && holds "$(mean "$region")" '>' 0.3; then
      settled=$now
      return 0
    fi
    before=$now
    sleep 0.5
  done
  fail "the screen never settled"
}

# A click at a point of the 640 × 480 stage, measured from its top left.
click_stage() {
  xdotool mousemove --window "$window" $(($1 * 2)) $(($2 * 2)) sleep 0.2 click 1 sleep 0.5
}

# Regions are in the window's pixels. The start menu's scroll with its four words stands still
# once the title has faded in.
menu=320x220+470+560
wait_until_still "$menu"
title=$settled
click_stage 245 360 # 初入江湖

# The form for the heroine: the field of her surname, and the one of her given name.
wait_until_still "$menu" "$title"
click_stage 150 70
xdotool type --delay 120 '林'
click_stage 260 70
xdotool type --delay 120 '晚照'
sleep 0.5
click_stage 520 430 # 确定

# The prologue opens in the village doctor's shop, whose backdrop is drawn at its own size,
# centred: the shelves of drawers on the left and the doorway on the right must be that picture's,
# and the lowest part of the window its first page of dialogue, not the backdrop.
backdrop=$(dirname -- "$game")/res/image/map/0003.png
[[ -f $backdrop ]] || fail "the build has no picture $backdrop"
convert "$backdrop" -gravity center -background black -extent 1280x960 "$work/expected.png"
differs() {
  convert "$work/shot.png" -crop "$1" +repage "$work/a.png"
  convert "$work/expected.png" -crop "$1" +repage "$work/b.png"
  compare -metric RMSE "$work/a.png" "$work/b.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/'
}
shelves=300x200+40+200 doorway=200x150+1060+180 dialogue=900x200+190+720
for ((deadline = SECONDS + patience; SECONDS < deadline; )); do
  alive
  shoot
  if holds "$(differs $shelves)" '<' 0.02 && holds "$(differs $doorway)" '<' 0.02; then
    holds "$(differs $dialogue)" '>' 0.1 || fail "the prologue opens without its dialogue"
    # A build with the sanitizers reports on the game's own output.
    if grep -Eq 'Sanitizer|runtime error:' "$work/game.log"; then
      fail "the sanitizers reported: $(cat "$work/game.log")"
    fi
    if grep -rqs ',ERROR,' "$work/data/lanchuan/log"; then
      fail "the game logged errors: $(grep -rh ',ERROR,' "$work/data/lanchuan/log")"
    fi
    echo "real window: the heroine is made and the prologue has begun"
    exit 0
  fi
  sleep 0.5
done
fail "the prologue's first scene never showed"
