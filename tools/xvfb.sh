# For scripts that drive the real program in a real window. They define fail(), and get a $scratch folder.
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$scratch/home

# eventually WHAT COMMAND...
eventually() {
  for _ in $(seq 6000); do
    if "${@:2}"; then return; fi
    sleep 0.005
  done
  fail "$1"
}

# start_display WIDTH HEIGHT
start_display() {
  screen_width=$1 screen_height=$2
  Xvfb -displayfd 3 -noreset -screen 0 "$1x$2x24" -fbdir "$scratch" 3>"$scratch/display" 2>"$scratch/log" &
  eventually "Xvfb starts" test -s "$scratch/display"
  export DISPLAY=:$(<"$scratch/display")
}

# The screen is mirrored in a file that ends with its pixels.
pixel() {
  local file=$scratch/Xvfb_screen0
  od -An -tx4 -N4 -j $(($(stat -c %s "$file") - 4 * ((screen_height - $2) * screen_width - $1))) "$file" | cut -c4-
}
pixel_is() { [[ $(pixel "$1" "$2") == "$3" ]]; }
pixel_is_lit() { ! pixel_is "$1" "$2" 000000; }
click() { xdotool mousemove "$1" "$2" click 1; }
