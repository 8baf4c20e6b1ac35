#!/usr/bin/env bash
# Plays the real game binary in a virtual X server: skips the logos, waits
# for the main menu, moves through the menus with the keyboard, checks the
# screen regions that must change or come back, then closes the window like
# a window manager would and answers the exit question Yes. The game must
# exit with code 0, leave game.dat in its working folder and the player file
# in the documents folder.
#   oxtrekka_window_test.sh <game executable> <window_close_request tool>
# OXTREKKA_SHOTS_DIR, when set, keeps the screenshots there.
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
  echo "--- game output:" >&2
  cat "$work/out.txt" "$work/err.txt" >&2 || true
  exit 1
}

# The game runs from its own folder: a copy of the program and its data.
mkdir -p "$work/game" "$work/home/Documents" "$work/config"
cp "$game" "$work/game/"
cp -r "$data/properties" "$data/images" "$data/fonts" "$data/music" "$data/icons" "$work/game/"

# Started from its own folder, which is then also its working folder.
cd "$work/game"
HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" \
  SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  "$work/game/$(basename "$game")" >"$work/out.txt" 2>"$work/err.txt" &
pid=$!

wid=$(timeout 30 xdotool search --sync --onlyvisible --name '^Oxtrekka!$' | head -n 1) || fail "no window"
[[ -n "$wid" ]] || fail "no window"
xdotool windowfocus "$wid"

shot() {
  import -window "$wid" "$work/$1.png"
  if [[ -n "${OXTREKKA_SHOTS_DIR:-}" ]]; then
    mkdir -p "$OXTREKKA_SHOTS_DIR"
    cp "$work/$1.png" "$OXTREKKA_SHOTS_DIR/"
  fi
}
# Number of differing pixels of two shots inside a region "WxH+X+Y".
differing() {
  convert "$work/$1.png" -crop "$3" +repage "$work/a.png"
  convert "$work/$2.png" -crop "$3" +repage "$work/b.png"
  local count
  count=$(compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 || true)
  [[ $count =~ ^[0-9]+$ ]] || fail "cannot compare $1 with $2: $count"
  echo "$count"
}
pixel_of() {
  convert "$1" -format "%[fx:round(255*p{$2,$3}.r)],%[fx:round(255*p{$2,$3}.g)],%[fx:round(255*p{$2,$3}.b)]" info:
}
key() {
  xdotool key --window "$wid" "$1"
  sleep 0.3
}

# Every menu screen draws the main menu picture; its top-left corner is
# never covered. Keys skip the logos and leave the loading screen once the
# game has loaded.
menu_corner=$(pixel_of "$data/images/main_menu.png" 6 6)
reached=""
for _ in $(seq 120); do
  kill -0 "$pid" 2>/dev/null || fail "the game ended during start-up"
  import -window "$wid" "$work/now.png"
  if [[ "$(pixel_of "$work/now.png" 6 6)" == "$menu_corner" ]]; then
    reached=1
    break
  fi
  xdotool key --window "$wid" space
  sleep 0.5
done
if [[ -z "$reached" ]]; then
  [[ -n "${OXTREKKA_SHOTS_DIR:-}" ]] && cp "$work/now.png" "$OXTREKKA_SHOTS_DIR/never_menu.png"
  fail "the main menu never appeared (corner $(pixel_of "$work/now.png" 6 6), menu picture $menu_corner)"
fi
sleep 0.5

scroll="220x330+90+180"   # the scroll with the menu items
shot menu_new_game
key Down
shot menu_help
[[ $(differing menu_new_game menu_help "$scroll") -gt 0 ]] || fail "Down did not move the highlight"
[[ $(differing menu_new_game menu_help "120x60+0+0") -eq 0 ]] || fail "the background changed"

key Down; key Down; key Down
shot menu_options
key Return
shot options
[[ $(differing menu_options options "$scroll") -gt 0 ]] || fail "Enter on Options did not open the options"
key Escape
shot menu_back
[[ $(differing menu_options menu_back "800x600+0+0") -eq 0 ]] || fail "Esc did not return to the same main menu"

"$closer" "$wid" || fail "cannot send the close request"
sleep 0.5
shot exit_question
[[ $(differing menu_back exit_question "$scroll") -gt 0 ]] || fail "closing the window did not ask"
kill -0 "$pid" 2>/dev/null || fail "the game ended without the answer"
key Up
xdotool key --window "$wid" Return

status=0
timeout 20 tail --pid="$pid" -f /dev/null || fail "the game did not end after Yes"
wait "$pid" || status=$?
pid=""
[[ $status -eq 0 ]] || fail "exit code $status"
[[ -s "$work/game/game.dat" ]] || fail "no game.dat in the working folder"
[[ -s "$work/home/Documents/OxtrekkaPC/topten.who" ]] || fail "no player file in the documents folder"
echo "PASS"
