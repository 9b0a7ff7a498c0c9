#!/usr/bin/env bash
# CPU of the release game idle on a shown line (the scene bench_line: background, message
# window, name plate, one line waiting for a click), in CPU-seconds per second over 10 s.
# Windowed on a virtual display (Xvfb) when one can be started, the real pacing of 30 frames a
# second; else headless, where frames are not paced: there the figure is the CPU of 10 s of game
# time (300 frames), measured as the difference of a 400-frame and a 100-frame run.
#
#   bench/idle.sh [SECONDS]     (default 10; builds build/release first)
#
# Goal: at most 0.02 CPU-s/s. Exits 1 when it misses.
set -euo pipefail
cd "$(dirname "$0")/.."
secs=${1:-10}
build=${GROTTO_BUILD:-build/release}
if [ -z "${GROTTO_BUILD:-}" ]; then
  tools/install-deps
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGROTTO_TESTS=OFF -DGROTTO_BENCH=OFF >/dev/null
  cmake --build "$build" -j4 >/dev/null
fi
exe="$build/app/grotto"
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
if command -v Xvfb >/dev/null; then
  display=:$((90 + RANDOM % 100))
  Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
fi
if [ -n "${display:-}" ] && kill -0 "${pids[0]}" 2>/dev/null; then
  DISPLAY=$display SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null "$exe" --scene bench_line \
    --data-dir "$work/data" >"$work/log.txt" 2>&1 &
  game=$!
  pids+=($game)
  sleep 3  # start-up and the line's reveal
  t0=$(cpu_ticks "$game")
  sleep "$secs"
  t1=$(cpu_ticks "$game")
  mode="windowed on Xvfb"
  value=$(awk -v a="$t0" -v b="$t1" -v hz="$hz" -v s="$secs" 'BEGIN {printf "%.3f", (b - a) / hz / s}')
else
  run() {
    /usr/bin/time -f "%U %S" -o "$work/time.txt" "$exe" --headless --scene bench_line \
      --frames "$1" --data-dir "$work/data" >/dev/null 2>&1 || true
    awk '{print $1 + $2}' "$work/time.txt"
  }
  short=$(run 100)
  long=$(run 400)
  mode="headless, 300 frames of game time"
  value=$(awk -v a="$short" -v b="$long" 'BEGIN {printf "%.3f", (b - a) / 10}')
fi
echo "idle: ${value} CPU-s/s on a shown line (${mode}; goal 0.02)"
awk -v v="$value" 'BEGIN {exit !(v <= 0.02)}'
