#!/usr/bin/env bash
# Runs kit_demo in a virtual X server and plays it like a user: clicks
# "Paint", opens the dialog and confirms it with Enter, checks the colours on
# screen after each step, then clicks "Quit" and checks the exit code.
#   kit_demo_window_test.sh <path of kit_demo>
set -euo pipefail
# In a sanitizer build: the X server's GL driver is unloaded before the leak
# check runs, so what it keeps cannot even be named; leaks are checked by the
# tests that run without a real window.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0"

demo=$(realpath "$1")
if [[ -z "${KIT_DEMO_IN_X:-}" ]]; then
  exec env KIT_DEMO_IN_X=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$demo"
fi

work=$(mktemp -d)
pid=""
cleanup() {
  if [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "--- demo output:" >&2
  cat "$work/out.txt" "$work/err.txt" >&2 || true
  exit 1
}

# A real X window: the dummy video driver the other tests use must not leak in.
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$demo" >"$work/out.txt" 2>"$work/err.txt" &
pid=$!

wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Kit Demo$' | head -n 1) || fail "no window"
[[ -n "$wid" ]] || fail "no window"
# There is no window manager to hand out the keyboard focus.
xdotool windowfocus "$wid"

# The colour of one pixel of the window's client area, as "r,g,b".
pixel() {
  local at="p{$1,$2}"
  import -window "$wid" "$work/shot.png"
  convert "$work/shot.png" -format "%[fx:round(255*$at.r)],%[fx:round(255*$at.g)],%[fx:round(255*$at.b)]" info:
}

# Waits up to 10 s for the pixel to take the colour.
expect_pixel() {
  local x=$1 y=$2 wanted=$3 seen=""
  for _ in $(seq 50); do
    seen=$(pixel "$x" "$y")
    [[ "$seen" == "$wanted" ]] && return 0
    sleep 0.2
  done
  fail "pixel ($x, $y) is $seen, expected $wanted ($4)"
}

click() {
  xdotool mousemove --window "$wid" "$1" "$2"
  sleep 0.2
  xdotool click 1
}

# The panel covers (20, 20)-(620, 380); the buttons sit at y 400-450:
# Paint from x 20, Dialog from 230, Quit from 440, each 180 wide.
expect_pixel 320 200 "48,48,48" "the panel before any paint"
click 110 425
expect_pixel 320 200 "220,40,40" "the first paint is red"

# The dialog is half the screen wide (320) at ((640 - 320) / 2, 480 / 5) =
# (160, 96); its panel fill starts 13 pixels inside.
click 320 425
expect_pixel 180 116 "80,80,80" "the dialog's panel"
xdotool key Return
# OK paints the second colour; the dialog is gone, so its place shows it too.
expect_pixel 180 116 "40,200,60" "OK paints green and closes the dialog"
expect_pixel 60 300 "40,200,60" "the panel outside the dialog"

click 530 425
status=0
timeout 20 tail --pid="$pid" -f /dev/null || fail "the demo did not end after Quit"
wait "$pid" || status=$?
pid=""
[[ $status -eq 0 ]] || fail "exit code $status"
grep -q "kit_demo: .* updates, 2 paints" "$work/out.txt" || fail "unexpected report"
echo "kit_demo window test passed"
