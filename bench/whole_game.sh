#!/usr/bin/env bash
# The whole game headless under its scripted input, on the game's default raster thread: the
# win road (content/input/playthrough.input) and the lose road (playthrough_lose.input), each
# from a first start with --seed 7. For each: process CPU (user + system, every thread), wall
# time and peak resident memory (/usr/bin/time's maximum resident set), and the largest resident
# memory sampled every half second with its part of heap and anonymous mappings
# (/proc/PID/smaps_rollup), which tells the driver's libraries from what the process allocates.
#
#   bench/whole_game.sh [ROAD...]   (win, lose; default both; builds build/release first;
#                                    GROTTO_BUILD=DIR measures DIR)
#
# Goals: at most 180 s CPU and 200 MiB peak resident on each road. Exits 1 when one misses.
set -euo pipefail
cd "$(dirname "$0")/.."
roads=("$@")
[ ${#roads[@]} -gt 0 ] || roads=(win lose)
. bench/release_game.sh
work=$(mktemp -d)
game=
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

status=0
printf '%-5s %9s %9s %13s %13s %13s\n' road cpu_s wall_s peak_MiB sampled_MiB heap_anon_MiB
for road in "${roads[@]}"; do
  case "$road" in
    win) input=content/input/playthrough.input ;;
    lose) input=content/input/playthrough_lose.input ;;
    *) echo "unknown road $road (win, lose)" >&2; exit 2 ;;
  esac
  rm -rf "$work/data"
  /usr/bin/time -f '%U %S %e %M' -o "$work/time" \
    "$exe" --headless --seed 7 --input "$input" --data-dir "$work/data" >"$work/log.txt" 2>&1 &
  game=$!
  top_rss=0 top_anon=0
  while kill -0 "$game" 2>/dev/null; do
    pid=$(pgrep -P "$game" | head -1 || true)
    if [ -n "$pid" ] && [ -r "/proc/$pid/smaps_rollup" ]; then
      read -r rss anon < <(awk '/^Rss:/ {r = $2} /^Anonymous:/ {a = $2} END {print r + 0, a + 0}' \
        "/proc/$pid/smaps_rollup" 2>/dev/null || echo "0 0")
      if [ "$rss" -gt "$top_rss" ]; then top_rss=$rss top_anon=$anon; fi
    fi
    sleep 0.5
  done
  wait "$game" || { echo "$road: the game failed" >&2; tail -5 "$work/log.txt" >&2; status=1; }
  game=
  read -r user sys wall peak <"$work/time"
  line=$(awk -v u="$user" -v s="$sys" -v w="$wall" -v p="$peak" -v r="$top_rss" -v a="$top_anon" \
    -v road="$road" 'BEGIN {printf "%-5s %9.1f %9.1f %13.1f %13.1f %13.1f", road, u + s, w,
      p / 1024, r / 1024, a / 1024}')
  echo "$line"
  awk -v u="$user" -v s="$sys" -v p="$peak" 'BEGIN {exit !(u + s <= 180 && p / 1024 <= 200)}' ||
    status=1
done
exit $status
