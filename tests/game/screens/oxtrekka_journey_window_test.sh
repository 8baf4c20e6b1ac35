#!/usr/bin/env bash
# Plays the start of a journey with the real game binary in a virtual X
# server: New Game, Easy, a wagon master chosen with a click, then a tile a
# few tiles from the wagon pointed at and clicked. Checks by screen regions
# that the map shows the standing wagon, that pointing draws the route with
# its turn count, that the status bar is drawn, and that the walk moves the
# view; then closes the window like a window manager would and answers the
# exit question Yes, which must end the game with code 0.
#   oxtrekka_journey_window_test.sh <game executable> <window_close_request tool>
# OXTREKKA_SHOTS_DIR, when set, keeps the screenshots there.
#
# The game seeds each journey from the clock, so the map differs from run to
# run: the test finds the wagon on screen and tries a few nearby tiles until
# one has a route.
set -euo pipefail
# In a sanitizer build: the X server's GL driver is unloaded before the leak
# check runs, so what it keeps cannot even be named; leaks are checked by the
# tests that run without a real window.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0"

game=$(realpath "$1")
closer=$(realpath "$2")
if [[ -z "${OXTREKKA_IN_X:-}" ]]; then
  # A fresh player starts in full screen: a screen of the game's own size
  # keeps the pixels one to one.
  exec env OXTREKKA_IN_X=1 xvfb-run -a -s "-screen 0 800x600x24" "$0" "$game" "$closer"
fi

data=$(dirname "$game")
work=$(mktemp -d)
pid=""
cleanup() {
  if [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null; then kill -9 "$pid"; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if [[ -n "${OXTREKKA_SHOTS_DIR:-}" && -f "$work/now.png" ]]; then cp "$work/now.png" "$OXTREKKA_SHOTS_DIR/at_failure.png"; fi
  echo "--- game output:" >&2
  cat "$work/out.txt" "$work/err.txt" >&2 || true
  exit 1
}

# The board's layout: the map view left of the status bar, tiles of 32 pixels.
tile=32
bar_width=$(identify -format %w "$data/images/status_bar.png")
map_width=$((800 - bar_width))
map_view="${map_width}x600+0+0"
status_bar="${bar_width}x600+${map_width}+0"
corner="128x128+0+0"   # terrain far from the wagon, which stands nine tiles in

mkdir -p "$work/game" "$work/home/Documents" "$work/config" "$work/runtime"
cp "$game" "$work/game/"
cp -r "$data/properties" "$data/images" "$data/fonts" "$data/music" "$data/icons" "$work/game/"

# A runtime folder of its own: the single-instance lock lives there, so a
# game started by another test at the same time is not taken for this one.
cd "$work/game"
HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/runtime" \
  SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  "$work/game/$(basename "$game")" >"$work/out.txt" 2>"$work/err.txt" &
pid=$!

wid=$(timeout 30 xdotool search --sync --onlyvisible --name '^Oxtrekka!$' | head -n 1) || fail "no window"
[[ -n "$wid" ]] || fail "no window"
xdotool windowfocus "$wid"

# Keeps the last polled screenshot under a name.
keep() {
  cp "$work/now.png" "$work/$1.png"
  if [[ -n "${OXTREKKA_SHOTS_DIR:-}" ]]; then
    mkdir -p "$OXTREKKA_SHOTS_DIR"
    cp "$work/$1.png" "$OXTREKKA_SHOTS_DIR/"
  fi
}
shot() {
  import -window "$wid" "$work/now.png"
  keep "$1"
}
# Number of differing pixels of two images inside a region "WxH+X+Y".
differing() {
  convert "$1" -crop "$3" +repage "$work/a.png"
  convert "$2" -crop "$3" +repage "$work/b.png"
  local count
  count=$(compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 || true)
  [[ $count =~ ^[0-9]+$ ]] || fail "cannot compare $1 with $2: $count"
  echo "$count"
}
pixel_of() {
  convert "$1" -format "%[fx:round(255*p{$2,$3}.r)],%[fx:round(255*p{$2,$3}.g)],%[fx:round(255*p{$2,$3}.b)]" info:
}
# The box "WxH+X+Y" around the pixels of exactly one colour in the map view;
# empty when there are none.
colour_box() {
  local box
  box=$(convert "$1" -crop "$map_view" +repage -fill black +opaque "$2" -format '%@' info: 2>/dev/null || true)
  [[ $box =~ ^[1-9][0-9]*x[0-9]+\+ ]] && echo "$box"
}
# The standing wagon's tile is outlined in yellow; while the selector stands
# on it too, its green outline covers the yellow every other blink.
wagon_outline() { colour_box "$1" '#FFFF00'; }
# "X Y", the top-left corner of the standing wagon's tile on a shot taken
# while the selector is on the wagon; fails unless the outline is one tile.
wagon_tile() {
  local box colour
  for colour in '#FFFF00' '#00FF00'; do
    box=$(colour_box "$1" "$colour") || continue
    if [[ $box =~ ^${tile}x${tile}\+([0-9]+)\+([0-9]+)$ ]]; then
      echo "${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"
      return 0
    fi
  done
  return 1
}
key() {
  xdotool key --window "$wid" "$1"
}
alive() {
  kill -0 "$pid" 2>/dev/null || fail "the game ended: $1"
}
# Takes screenshots ("now") until the command succeeds on one; fails after
# `seconds` seconds with the message.
poll() {
  local seconds=$1 message=$2
  shift 2
  local end=$((SECONDS + seconds))
  while ((SECONDS <= end)); do
    alive "$message"
    import -window "$wid" "$work/now.png"
    if "$@" "$work/now.png"; then return 0; fi
    sleep 0.15
  done
  fail "$message"
}
# Until the shot differs from a reference inside a region.
differs_from() { [[ $(differing "$1" "$3" "$2") -gt 0 ]]; }
same_as() { [[ $(differing "$1" "$3" "$2") -eq 0 ]]; }
# The region, compared with the previous poll's: the same twice in a row.
still() {
  local region=$1 now=$2 result=1
  if [[ -f "$work/previous.png" ]] && same_as "$work/previous.png" "$region" "$now"; then result=0; fi
  cp "$now" "$work/previous.png"
  return $result
}

# ---- to the main menu: keys skip the logos and leave the loading screen ----
# Every menu screen, the exit question too, draws the main menu picture; its
# top-left corner is never covered.
menu_corner=$(pixel_of "$data/images/main_menu.png" 6 6)
menu_picture() { [[ "$(pixel_of "$1" 6 6)" == "$menu_corner" ]]; }
menu_shown() { menu_picture "$1" || { key space; sleep 0.35; return 1; }; }
poll 60 "the main menu never appeared" menu_shown
sleep 0.3
shot menu

# ---- New Game, then Easy (the second item) ----
scroll="220x330+90+180"   # the scroll with the menu items
key Return
poll 5 "New Game did not open the skill levels" differs_from "$work/menu.png" "$scroll"
sleep 0.3
shot skill_first
key Down
poll 5 "Down did not move to Easy" differs_from "$work/skill_first.png" "$scroll"
key Return

# ---- the wagon master choice: a click on the first portrait ----
master_picture=$(pixel_of "$data/images/inter_small.png" 20 20)
choice_shown() { [[ "$(pixel_of "$1" 20 20)" == "$master_picture" ]]; }
poll 5 "Easy did not open the wagon master choice" choice_shown
shot masters
xdotool mousemove --window "$wid" 94 142 click 1

# ---- the map: the wagon standing, the view at rest ----
map_at_rest() { wagon_tile "$1" >/dev/null && still "$corner" "$1"; }
rm -f "$work/previous.png"
poll 10 "the map with the standing wagon never showed" map_at_rest
keep map_start
[[ $(differing "$work/masters.png" "$work/map_start.png" "$map_view") -gt $((map_width * 600 / 2)) ]] ||
  fail "the map view still looks like the wagon master choice"
wagon=$(wagon_tile "$work/map_start.png") || fail "no wagon tile on the map"
read -r wagon_x wagon_y <<<"$wagon"
echo "wagon tile on screen at $wagon_x,$wagon_y"

# The status bar: its picture with the train's numbers, the minimap and the
# portrait over it; the part of the bar around them shows the picture itself.
convert "$work/map_start.png" -crop "$status_bar" +repage "$work/bar.png"
bar_changed=$(compare -metric AE "$work/bar.png" "$data/images/status_bar.png" null: 2>&1 || true)
[[ $bar_changed =~ ^[0-9]+$ ]] || fail "cannot compare the status bar: $bar_changed"
((bar_changed > 500)) || fail "nothing is drawn over the status bar picture ($bar_changed pixels)"
((bar_changed < bar_width * 600 / 2)) || fail "the status bar picture is not shown ($bar_changed pixels differ)"

# ---- pointing at a tile west of the wagon draws the route and its turns ----
# The turn count stands beside the route's last tile (east of it when the
# route ends heading east, west otherwise); the tile's own outline blinks,
# so only its neighbours are compared.
route_shown() {
  local west="${tile}x${tile}+$((target_x - tile))+${target_y}"
  local east="${tile}x${tile}+$((target_x + tile))+${target_y}"
  local changed=$(($(differing "$work/map_start.png" "$1" "$west") + $(differing "$work/map_start.png" "$1" "$east")))
  ((changed > 150))
}
target_x=""
# The journey heads west from a start town near the map's east edge; tiles
# east of the wagon come last.
for offset in "-4 0" "-4 1" "-4 -1" "-3 0" "-5 0" "-3 2" "-3 -2" "-2 0" "2 0" "0 3" "0 -3"; do
  read -r dx dy <<<"$offset"
  target_x=$((wagon_x + dx * tile))
  target_y=$((wagon_y + dy * tile))
  ((target_x >= tile && target_x + 2 * tile <= map_width && target_y >= 0 && target_y + tile <= 600)) || continue
  xdotool mousemove --window "$wid" $((target_x + tile / 2)) $((target_y + tile / 2))
  end=$((SECONDS + 2))
  found=""
  while ((SECONDS <= end)); do
    import -window "$wid" "$work/now.png"
    if route_shown "$work/now.png"; then found=1; break; fi
    sleep 0.15
  done
  [[ -n "$found" ]] && break
  echo "no route to the tile at $dx,$dy from the wagon"
  target_x=""
done
[[ -n "$target_x" ]] || fail "pointing at tiles near the wagon never drew a route"
keep route
echo "route to the tile at $dx,$dy from the wagon"

# ---- the click: the wagon walks and the view follows it ----
xdotool click 1
# Once the route is planned the selector is off the wagon: the yellow
# outline shows for as long as the wagon stands.
walking() { ! wagon_outline "$1" >/dev/null; }
poll 5 "the wagon did not start walking" walking
keep walking
walked() { ! same_as "$work/map_start.png" "$corner" "$1" && still "$corner" "$1"; }
rm -f "$work/previous.png"
poll 20 "the view did not follow the walking wagon" walked
keep walked
echo "the corner of the map changed in $(differing "$work/map_start.png" "$work/walked.png" "$corner") pixels"

# ---- closing the window asks; Yes ends the game with code 0 ----
"$closer" "$wid" || fail "cannot send the close request"
exit_question() { menu_picture "$1" && differs_from "$work/menu.png" "$scroll" "$1"; }
poll 5 "closing the window did not ask" exit_question
keep exit_question
alive "before the answer"
key Up
sleep 0.3
key Return

status=0
timeout 20 tail --pid="$pid" -f /dev/null || fail "the game did not end after Yes"
wait "$pid" || status=$?
pid=""
[[ $status -eq 0 ]] || fail "exit code $status"
echo "PASS"
