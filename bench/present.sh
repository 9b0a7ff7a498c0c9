#!/usr/bin/env bash
# A presented frame beside the GL driver's floor (bench/present.cpp), headless and in a window on
# a virtual display (Xvfb, when it is installed): process CPU and real time per frame of the floor
# (one full-screen opaque picture and a swap), of the floor with the scene's message window and
# name plate blended over it by GL straight (the least the scene's own blended pixels cost, its
# text aside), and of the still scene of a shown line drawn whole, drawn whole through the frame
# texture, and with its line changed, each with its CPU as a multiple of the floor's.
#
#   bench/present.sh [MIN_TIME]   (seconds a figure is measured, default 2; builds bench_present
#                                  in build/bench, Release, unless GROTTO_BUILD names a build)
#
# Goal: the scene drawn whole at most 1.3 × the floor, headless and windowed. Exits 1 when one
# misses.
set -euo pipefail
cd "$(dirname "$0")/.."
min_time=${1:-2}
build=${GROTTO_BUILD:-build/bench}
if [ -z "${GROTTO_BUILD:-}" ]; then
  tools/install-deps
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" -j4 --target bench_present >/dev/null
fi
exe="$build/bench/bench_present"
xvfb=
cleanup() { [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true; }
trap cleanup EXIT

# present MODE: one line per figure, "MODE<TAB>NAME<TAB>CPU_MS<TAB>REAL_MS<TAB>RATIO", the ratio
# of its CPU to the floor's (the floor runs first).
present() {
  "$exe" --benchmark_min_time="$min_time" --benchmark_format=csv 2>/dev/null |
    awk -F, -v OFS='\t' -v mode="$1" '
      /^"BM_/ {
        # name, iterations, real_time, cpu_time, time_unit, bytes/s, items/s, label, ...
        name = $1; gsub(/"/, "", name); sub(/\/process_time\/real_time/, "", name)
        label = $8; gsub(/"/, "", label)
        if (label != "") name = name " (" label ")"
        if (name == "BM_Floor") floor = $4
        print mode, name, $4, $3, $4 / floor
      }'
}
out=$(present headless)
if command -v Xvfb >/dev/null; then
  display=:$((90 + RANDOM % 100))
  Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  sleep 1
  out+=$'\n'$(DISPLAY=$display PRESENT_WINDOWED=1 SDL_AUDIODRIVER=dummy present windowed)
else
  echo "present: no virtual display (Xvfb), the windowed figures are left out"
fi
awk -F'\t' '{printf "present: %-8s %-62s %6.2f ms CPU %6.2f ms real  %.2f x the floor\n", $1, $2, $3, $4, $5}' <<<"$out"
awk -F'\t' '$2 ~ /\(whole\)$/ && $5 > 1.3 { bad = 1 } END { exit bad }' <<<"$out"
