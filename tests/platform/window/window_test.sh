#!/bin/bash
# Drives the real program in a real window. usage: window_test.sh BUILD_FOLDER
set -euo pipefail
build=$1
source "$(dirname "$0")/../../../tools/xvfb.sh"
export SDL_AUDIODRIVER=none
# The graphics driver is unloaded before leaks are listed, so its own cannot be told from ours.
export ASAN_OPTIONS=detect_leaks=0

fail() {
  echo "FAILED: $*"
  cat "$scratch/log"
  exit 1
}

find_window() { window=$(xdotool search --onlyvisible --name '^Quorvane$' 2>/dev/null); }
typing_is_seen() { xdotool type a && pixel_is 400 400 0000ff; }

open() {
  "$1" 2>"$scratch/log" &
  game=$!
  eventually "the window opens" find_window
  xdotool windowmove "$window" 0 0 windowfocus "$window"
}

# The signal arrives as the same event as the window's close button.
quit() {
  kill -TERM "$game"
  wait "$game" || fail "it quits with status $?"
}

if "$build/quorvane" 2>"$scratch/log"; then fail "without a display it reports success"; fi
[[ $(<"$scratch/log") == "There is no display to open the game's window on." ]] || fail "no display is said in one line"

start_display 1600 900

# The same program beside content of the test's own.
mkdir -p "$scratch/source/scenes" "$scratch/probe"
cp "$(dirname "$0")/probe.xml" "$scratch/source/scenes"
echo '<settings><setting name="FirstScene" value="Probe"/></settings>' >"$scratch/source/settings.xml"
"$build/bake" "$scratch/source" "$scratch/probe/content" >/dev/null
cp "$build/quorvane" "$scratch/probe"

open "$scratch/probe/quorvane"
eventually "the first picture shows" pixel_is 640 360 ff0000
click 1140 60
eventually "a click is taken" pixel_is 640 360 00ff00
xdotool windowsize "$window" 800 800
eventually "the picture follows a resize" pixel_is 400 400 00ff00
pixel_is 400 170 000000 && pixel_is 400 180 202020 || fail "16:9 is kept whole between black bars"
click 87 587
eventually "a click and typing are taken in the resized window" typing_is_seen
quit
grep -q "playing in silence" "$scratch/log" || fail "a missing sound device is said"

# The game itself, with a sound card that discards what it is given.
SDL_AUDIODRIVER=dummy open "$build/quorvane"
eventually "the game shows a picture" pixel_is_lit 640 360
click 640 360
xdotool windowsize "$window" 1600 900
eventually "the game fills the larger window" pixel_is_lit 1400 800
quit
[[ -s $XDG_DATA_HOME/Quorvane/prefs.db ]] || fail "the save is in the user's data folder"
