#!/usr/bin/env bash
# Cold start of the release game, headless, median of RUNS fresh processes over one data folder
# that an untimed first run made, as a player has it after the first start (a first start also
# writes the global record and "language.ini"):
#
# - first frame: process start to the end of frame 1 (the chain runs while the start-up scene is
#   made; the time also holds the quit after it);
# - title boxes: process start to the first frame in which the title offers its boxes, under the
#   script "box メニュー＿はじめから" + "quit": about 38 frames, 34 of them the title's 1.1 s
#   wait for its curtain to fade before the first choice, played without pause headless;
#
# each with the peak resident memory of the whole process.
#
#   bench/start_up.sh [RUNS]        (default 7; builds build/release first)
#
# Goals: first frame at most 0.12 s; title boxes at most 0.4 s and 148.6 MB (the title stand-in's
# 138.6 MB + 10). Exits 1 when a median misses its goal.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}
tools/install-deps
build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGROTTO_TESTS=OFF -DGROTTO_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
exe="$build/app/grotto"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'box メニュー＿はじめから\nquit\n' >"$work/title.input"
"$exe" --headless --frames 1 --data-dir "$work/data" >/dev/null 2>&1

median() { printf '%s\n' "$@" | sort -g | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
# measure NAME ARGS...: sets s and mb to the medians of RUNS runs of the game with ARGS.
measure() {
  local name=$1 secs=() kbs=() t kb
  shift
  for ((i = 0; i < runs; i++)); do
    /usr/bin/time -f "%e %M" -o "$work/time.txt" "$exe" --headless --data-dir "$work/data" "$@" \
      >/dev/null 2>&1
    read -r t kb <"$work/time.txt"
    secs+=("$t")
    kbs+=("$kb")
  done
  s=$(median "${secs[@]}")
  mb=$(awk -v k="$(median "${kbs[@]}")" 'BEGIN {printf "%.1f", k / 1024}')
  echo "start_up: $name runs ${secs[*]} s; ${kbs[*]} KB"
}

measure "first frame" --frames 1
s1=$s mb1=$mb
measure "title boxes" --input "$work/title.input"
s2=$s mb2=$mb
echo "start_up: first frame ${s1} s (goal 0.12), peak resident ${mb1} MB, median of ${runs}"
echo "start_up: title offers its boxes ${s2} s (goal 0.4), peak resident ${mb2} MB (goal 148.6), median of ${runs}"
awk -v a="$s1" -v b="$s2" -v m="$mb2" 'BEGIN {exit !(a <= 0.12 && b <= 0.4 && m <= 148.6)}'
