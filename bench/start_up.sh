#!/usr/bin/env bash
# Cold start of the release game, headless: from process start to the first frame of the title
# (the chain runs while the start-up scene is made, so the title draws in frame 1; the time also
# holds the quit after it), and the peak resident memory of the whole process. Median of RUNS
# fresh processes over one data folder that an untimed first run made, as a player has it after
# the first start (a first start also writes the global record and "language.ini").
#
#   bench/start_up.sh [RUNS]        (default 7; builds build/release first)
#
# Goals: at most 0.12 s and 100 MB. Exits 1 when a median misses its goal.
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
secs=()
kbs=()
"$exe" --headless --frames 1 --data-dir "$work/data" >/dev/null 2>&1
for ((i = 0; i < runs; i++)); do
  /usr/bin/time -f "%e %M" -o "$work/time.txt" "$exe" --headless --frames 1 --data-dir "$work/data" \
    >/dev/null 2>&1
  read -r s kb <"$work/time.txt"
  secs+=("$s")
  kbs+=("$kb")
done
median() { printf '%s\n' "$@" | sort -g | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
s=$(median "${secs[@]}")
kb=$(median "${kbs[@]}")
mb=$(awk -v k="$kb" 'BEGIN {printf "%.1f", k / 1024}')
echo "start_up: first frame of the title ${s} s (goal 0.12), peak resident ${mb} MB (goal 100), median of ${runs}"
echo "start_up: runs ${secs[*]} s; ${kbs[*]} KB"
awk -v s="$s" -v mb="$mb" 'BEGIN {exit !(s <= 0.12 && mb <= 100)}'
