#!/usr/bin/env bash
# Runs kit_demo in a virtual X server with the game's frame settings: updates
# paced by the display's refresh, and the wait for the vertical blank asked
# for in Init, after the window exists. The display must get that wish, or
# presents are not paced and the updates race far beyond 100 per second.
#   kit_demo_vsync_test.sh <path of kit_demo>
set -euo pipefail
# In a sanitizer build: the X server's GL driver is unloaded before the leak
# check runs, so what it keeps cannot even be named; leaks are checked by the
# tests that run without a real window.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0"

demo=$(realpath "$1")
if [[ -z "${KIT_DEMO_IN_X:-}" ]]; then
  exec env KIT_DEMO_IN_X=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$demo"
fi

runtime_ms=5000
# A real X window: the dummy video driver the other tests use must not leak in.
out=$(SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy timeout 60 "$demo" -gamevsync -runtime=$runtime_ms)
echo "$out"

updates=$(sed -n 's/^kit_demo: \([0-9]*\) updates.*/\1/p' <<<"$out")
ran_ms=$(sed -n 's/^kit_demo: \([0-9]*\) ms$/\1/p' <<<"$out")
[[ -n "$updates" && -n "$ran_ms" ]] || { echo "FAIL: no report" >&2; exit 1; }
(( ran_ms >= runtime_ms )) || { echo "FAIL: ended after $ran_ms ms" >&2; exit 1; }

# 100 updates per second; the virtual display's refresh is not exactly the
# 60 Hz it is taken for, hence the margin.
rate=$(( updates * 1000 / ran_ms ))
if (( rate < 90 || rate > 110 )); then
  echo "FAIL: $updates updates in $ran_ms ms is $rate per second, expected 90-110" >&2
  exit 1
fi
echo "kit_demo vsync test passed: $rate updates per second"
