#!/usr/bin/env bash
# The real game on a 1280 x 1024 virtual screen, without a window manager and
# with openbox: a first run starts in full screen, which must fill the screen
# (the 800 x 600 picture scaled by 1.6 with black bands above and below) and
# take clicks where the picture shows its items; F11 makes it an 800 x 600
# window that also takes clicks, and F11 again fills the screen again.
#   oxtrekka_display_modes_test.sh <game executable>
# OXTREKKA_SHOTS_DIR, when set, keeps the screenshots there.
set -euo pipefail
# In a sanitizer build: the X server's GL driver is unloaded before the leak
# check runs, so what it keeps cannot even be named; leaks are checked by the
# tests that run without a real window.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0"

game=$(realpath "$1")
if [[ -z "${OXTREKKA_IN_X:-}" ]]; then
  status=0
  for wm in none openbox; do
    env OXTREKKA_IN_X=1 OXTREKKA_WM="$wm" xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$game" || status=1
  done
  exit $status
fi

data=$(dirname "$game")
work=$(mktemp -d)
pid=""
wm_pid=""
cleanup() {
  if [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null; then kill -9 "$pid"; fi
  if [[ -n "$wm_pid" ]] && kill -0 "$wm_pid" 2>/dev/null; then kill "$wm_pid"; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL ($OXTREKKA_WM): $*" >&2
  echo "--- game output:" >&2
  cat "$work/out.txt" "$work/err.txt" >&2 || true
  exit 1
}

if [[ $OXTREKKA_WM == openbox ]]; then
  openbox >/dev/null 2>&1 &
  wm_pid=$!
  sleep 1
fi

mkdir -p "$work/game" "$work/home/Documents" "$work/config"
cp "$game" "$work/game/"
cp -r "$data/properties" "$data/images" "$data/fonts" "$data/music" "$data/icons" "$work/game/"
cd "$work/game"
HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" \
  SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  "$work/game/$(basename "$game")" >"$work/out.txt" 2>"$work/err.txt" &
pid=$!

wid=$(timeout 30 xdotool search --sync --onlyvisible --name '^Oxtrekka!$' | head -n 1) || fail "no window"
[[ -n "$wid" ]] || fail "no window"

shot() {  # shot <name>: the whole screen
  import -window root "$work/$1.png"
  if [[ -n "${OXTREKKA_SHOTS_DIR:-}" ]]; then
    mkdir -p "$OXTREKKA_SHOTS_DIR"
    cp "$work/$1.png" "$OXTREKKA_SHOTS_DIR/${OXTREKKA_WM}_$1.png"
  fi
}
pixel_of() {
  convert "$1" -format "%[fx:round(255*p{$2,$3}.r)],%[fx:round(255*p{$2,$3}.g)],%[fx:round(255*p{$2,$3}.b)]" info:
}
# Colours within 16 per channel (scaling smooths the picture).
near() {
  local a b i
  IFS=, read -ra a <<<"$1"
  IFS=, read -ra b <<<"$2"
  for i in 0 1 2; do
    local d=$((a[i] - b[i]))
    ((d < 0)) && d=$((-d))
    ((d <= 16)) || return 1
  done
}
# The bounding box "W H X Y" of the pixels that differ between two shots.
changed_box() {
  compare "$work/$1.png" "$work/$2.png" -compose src -highlight-color white -lowlight-color black "$work/diff.png" 2>/dev/null || true
  convert "$work/diff.png" -trim -format "%w %h %X %Y\n" info: 2>/dev/null | tr -d '+'
}
# The bounding box, on the screen, of the highlighted menu item's text inside
# the menu's scroll (its colour, give or take the smoothing of a scaled
# picture).
lit_box() {
  local x0 y0 x1 y1 box
  read -r x0 y0 < <(on_screen 90 180)
  read -r x1 y1 < <(on_screen 310 510)
  box=$(convert "$work/$1.png" -crop "$((x1 - x0))x$((y1 - y0))+$x0+$y0" +repage -fuzz 6% \
    -fill black +opaque "rgb(192,96,32)" -fill white -opaque "rgb(192,96,32)" -trim -format "%w %h %X %Y" info: 2>/dev/null |
    tr -d '+')
  [[ -n $box ]] || return 1
  local w h x y
  read -r w h x y <<<"$box"
  echo "$w $h $((x + x0)) $((y + y0))"
}
key() {
  xdotool key --window "$wid" "$1"
  sleep 0.4
}

# Where a point of the 800 x 600 picture is on the screen, for a picture
# placed at (left, top) with the given scale in tenths.
left=0 top=0 tenths=10
on_screen() { echo "$(($1 * tenths / 10 + left)) $(($2 * tenths / 10 + top))"; }

menu_corner=$(pixel_of "$data/images/main_menu.png" 6 6)
wait_for_menu() {  # wait_for_menu <what>
  local x y
  read -r x y < <(on_screen 6 6)
  for _ in $(seq 120); do
    kill -0 "$pid" 2>/dev/null || fail "the game ended"
    shot now
    near "$(pixel_of "$work/now.png" "$x" "$y")" "$menu_corner" && return 0
    xdotool key --window "$wid" space
    sleep 0.5
  done
  fail "$1: the main menu is not where the picture should be (screen $x,$y is $(pixel_of "$work/now.png" "$x" "$y"), menu $menu_corner)"
}

# Highlights Options with the keys (Down pressed the given number of
# times), clicks the middle of the highlighted item where the screen shows
# it, and expects the options screen; Esc goes back, Options still lit.
click_lands() {  # click_lands <what> <downs>
  local i w h x y
  for ((i = 0; i < $2; i++)); do key Down; done
  shot "$1_lit"
  read -r w h x y < <(lit_box "$1_lit") || fail "$1: no highlighted item"
  [[ -n "${w:-}" && $w -gt 10 && $h -gt 5 ]] || fail "$1: no highlighted item"
  xdotool mousemove $((x + w / 2)) $((y + h / 2))
  sleep 0.3
  xdotool click 1
  sleep 0.5
  shot "$1_clicked"
  read -r w h x y < <(changed_box "$1_lit" "$1_clicked")
  [[ -n "${w:-}" && $((w * h)) -gt 20000 ]] || fail "$1: the click on the highlighted item did not open its screen"
  key Escape
}

# A first run: full screen, the picture scaled by 1.6 and centred.
left=0 top=32 tenths=16
wait_for_menu "full screen"
sleep 0.5
shot full
for y in 5 1018; do
  [[ "$(pixel_of "$work/full.png" 640 "$y")" == "0,0,0" ]] || fail "full screen: no black band at y=$y"
done
click_lands full 4

# F11: an 800 x 600 window.
key F11
sleep 1
wid=$(timeout 10 xdotool search --sync --onlyvisible --name '^Oxtrekka!$' | head -n 1) || fail "no window after F11"
eval "$(xdotool getwindowgeometry --shell "$wid")"
[[ $WIDTH -eq 800 && $HEIGHT -eq 600 ]] || fail "windowed: the window is ${WIDTH}x$HEIGHT"
left=$X top=$Y tenths=10
wait_for_menu "windowed"
click_lands windowed 0

# F11 again: the screen is filled again.
key F11
sleep 1
wid=$(timeout 10 xdotool search --sync --onlyvisible --name '^Oxtrekka!$' | head -n 1) || fail "no window after the second F11"
left=0 top=32 tenths=16
wait_for_menu "full screen again"
click_lands full_again 0

kill "$pid"
wait "$pid" || true
pid=""
echo "PASS ($OXTREKKA_WM)"
