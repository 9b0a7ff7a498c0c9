#!/usr/bin/env bash
# CPU of the release game while nothing happens that the player asked for, in CPU-seconds per
# second over SECONDS (default 10):
# - a shown line (the scene bench_line: background, message window, name plate, one line waiting
#   for a click);
# - the player's turn waiting for input (`--battle turn`: the step column, the folders and the
#   fighters on the stage; the current step's highlight pulses and the fighters blink), measured
#   once its opening has played.
# Windowed on a virtual display (Xvfb) when one can be started, the real pacing of 30 frames a
# second; else headless, where frames are not paced: there the figure is the CPU of 10 s of game
# time (300 frames), measured as the difference of two runs 300 frames apart (the turn through
# an empty input script, so that the drawn turn waits as it does for a player).
#
#   bench/idle.sh [SECONDS]     (builds build/release first; GROTTO_BUILD=DIR measures DIR)
#
# Goals: at most 0.02 CPU-s/s on the line, 0.10 on the turn. Exits 1 when one misses.
set -euo pipefail
cd "$(dirname "$0")/.."
secs=${1:-10}
. bench/release_game.sh
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
hz=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

"$exe" --headless --frames 1 --data-dir "$work/data" >/dev/null 2>&1
: >"$work/empty.input"
if command -v Xvfb >/dev/null; then
  display=:$((90 + RANDOM % 100))
  Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
fi

# idle_windowed SETTLE ARGS...: CPU-s/s of the game with ARGS over SECONDS after SETTLE seconds.
idle_windowed() {
  local settle=$1 game t0 t1
  shift
  DISPLAY=$display SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null "$exe" "$@" \
    --data-dir "$work/data" >"$work/log.txt" 2>&1 &
  game=$!
  pids+=($game)
  sleep "$settle"
  t0=$(cpu_ticks "$game")
  sleep "$secs"
  t1=$(cpu_ticks "$game")
  kill "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  awk -v a="$t0" -v b="$t1" -v hz="$hz" -v s="$secs" 'BEGIN {printf "%.3f", (b - a) / hz / s}'
}
# idle_headless FROM ARGS...: CPU-s/s of the 300 frames after frame FROM of the game with ARGS.
idle_headless() {
  local from=$1 short long
  shift
  run() {
    /usr/bin/time -f "%U %S" -o "$work/time.txt" "$exe" --headless "$@" \
      --data-dir "$work/data" >/dev/null 2>&1 || true
    awk '{print $1 + $2}' "$work/time.txt"
  }
  short=$(run --frames "$from" "$@")
  long=$(run --frames $((from + 300)) "$@")
  awk -v a="$short" -v b="$long" 'BEGIN {printf "%.3f", (b - a) / 10}'
}

if [ -n "${display:-}" ] && kill -0 "${pids[0]}" 2>/dev/null; then
  mode="windowed on Xvfb"
  line=$(idle_windowed 3 --scene bench_line)  # start-up and the line's reveal
  turn=$(idle_windowed 8 --battle turn)       # the battle's opening up to the waiting turn
else
  mode="headless, 300 frames of game time"
  line=$(idle_headless 100 --scene bench_line)
  turn=$(idle_headless 300 --battle turn --input "$work/empty.input")
fi
echo "idle: ${line} CPU-s/s on a shown line (${mode}; goal 0.02)"
echo "idle: ${turn} CPU-s/s on the player's turn waiting for input (${mode}; goal 0.10)"
awk -v l="$line" -v t="$turn" 'BEGIN {exit !(l <= 0.02 && t <= 0.10)}'
