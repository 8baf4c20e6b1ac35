#!/usr/bin/env bash
# Installs the game into a staging folder (DESTDIR) under a prefix of its own,
# checks the installed files (desktop entry and metainfo validated), then
# starts the installed program headless from an unrelated working folder: it
# must find its data, write nothing into that folder, keep its texts and
# player file in the user's folders, and end cleanly on a termination
# request. A copy of the program without its data must end saying where it
# looked.
#   installed_game_test.sh <build dir>
set -euo pipefail

build=$(realpath "$1")
stage=$(mktemp -d)
pid=""
cleanup() {
  if [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null; then kill -9 "$pid"; fi
  rm -rf "$stage"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  [[ -f "$stage/err.txt" ]] && { echo "--- game output:" >&2; cat "$stage/out.txt" "$stage/err.txt" >&2; }
  exit 1
}

prefix=/opt/oxtrekka-test
DESTDIR="$stage/root" cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
root="$stage/root$prefix"
# Whatever is newer than this was written after the installation: a stamp of
# our own, since installed files keep their build times in any order.
touch "$stage/installed.stamp"
app=org.oxtrekka.Oxtrekka

for file in bin/oxtrekka bin/oxtrekka-texts share/oxtrekka/properties/resources.xml share/oxtrekka/icons/oxtrekka_64.png \
  "share/applications/$app.desktop" "share/metainfo/$app.metainfo.xml" \
  "share/icons/hicolor/scalable/apps/$app.svg"; do
  [[ -f "$root/$file" ]] || fail "not installed: $file"
done
for size in 16 32 48 64 128 256; do
  icon="$root/share/icons/hicolor/${size}x${size}/apps/$app.png"
  [[ -f "$icon" ]] || fail "no ${size}px icon"
  [[ $(identify -format '%wx%h' "$icon") == "${size}x${size}" ]] || fail "the ${size}px icon has another size"
done
desktop-file-validate "$root/share/applications/$app.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --pedantic "$root/share/metainfo/$app.metainfo.xml" ||
  fail "appstreamcli validate"

# The user's folders, and a working folder the game has no business in.
home="$stage/home"
work="$stage/elsewhere"
mkdir -p "$home/Documents" "$work" "$stage/runtime"
# Run in a subshell: the program replaces it, so its pid is the game's.
run_game() {
  cd "$work"
  HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_STATE_HOME="$home/.local/state" XDG_RUNTIME_DIR="$stage/runtime" \
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy exec "$@" >"$stage/out.txt" 2>"$stage/err.txt"
}

(run_game "$root/bin/oxtrekka") &
pid=$!
# Loading takes a few seconds; a program without its data would have ended.
for _ in $(seq 1 30); do
  sleep 0.2
  kill -0 "$pid" 2>/dev/null || fail "the installed game ended by itself"
done
kill -TERM "$pid"
status=0
timeout 20 tail --pid="$pid" -f /dev/null || fail "the game did not end on SIGTERM"
wait "$pid" || status=$?
pid=""
[[ $status -eq 0 ]] || fail "exit code $status after SIGTERM"
grep -q "not found" "$stage/err.txt" && fail "the game reported missing data"

left=$(find "$work" -mindepth 1 | head -5)
[[ -z "$left" ]] || fail "the game wrote into its working folder: $left"
[[ -f "$home/.local/share/OxtrekkaPC/game.dat" ]] || fail "no game.dat in \$XDG_DATA_HOME/OxtrekkaPC"
[[ -f "$home/Documents/OxtrekkaPC/topten.who" ]] || fail "no player file in the documents folder"
written=$(find "$root" -newer "$stage/installed.stamp" | head -5)
[[ -z "$written" ]] || fail "the game wrote under its prefix: $written"

# The program alone, without its data.
mkdir -p "$stage/lonely/bin"
cp "$root/bin/oxtrekka" "$stage/lonely/bin/"
status=0
(run_game "$stage/lonely/bin/oxtrekka") || status=$?
[[ $status -ne 0 ]] || fail "the game without data exited 0"
grep -q "$stage/lonely/bin" "$stage/err.txt" || fail "the missing data message does not name the program's folder"
grep -q "$stage/lonely/share/oxtrekka" "$stage/err.txt" || fail "the missing data message does not name the share folder"
[[ -z "$(find "$work" -mindepth 1 | head -1)" ]] || fail "the game without data wrote into its working folder"
echo "PASS"
