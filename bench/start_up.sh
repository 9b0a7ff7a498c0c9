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
# - first line: process start to the first frame of a scene with its first line on screen (the
#   scene bench_line: background, message window, name plate and the line's first characters,
#   all in frame 1);
# - first line, windowed: the same in a window on a virtual display (Xvfb, started here when it is
#   installed; left out otherwise), where the window's display connection and context come on top;
#
# each with the peak resident memory of the whole process (wall times to the millisecond, from
# the shell's clock around the run). Then where the resident memory of the
# scene goes, from /proc/PID/smaps of a run that stays on the line: the GL driver's libraries
# (file pages), other libraries, and what the process allocated itself (heap and anonymous
# mappings, Grotto's and the drivers' allocations together).
#
#   bench/start_up.sh [RUNS]        (default 7; builds build/release first)
#
# Goals: the first line at most 0.12 s headless and 0.2 s windowed, and 100 MB; heap + anonymous
# at most 40 MB; title boxes at most 0.4 s and 148.6 MB (the title stand-in's 138.6 MB + 10).
# Exits 1 when a median misses its goal.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}
. bench/release_game.sh

work=$(mktemp -d)
game=
xvfb=
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
printf 'box メニュー＿はじめから\nquit\n' >"$work/title.input"
"$exe" --headless --frames 1 --data-dir "$work/data" >/dev/null 2>&1

median() { printf '%s\n' "$@" | sort -g | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
# measure NAME ARGS...: sets s and mb to the medians of RUNS runs of the game with ARGS (headless
# unless WINDOWED is set in the environment of the call).
measure() {
  local name=$1 secs=() kbs=() t kb start end
  shift
  local mode=(--headless)
  [ -n "${WINDOWED:-}" ] && mode=()
  for ((i = 0; i < runs; i++)); do
    start=$EPOCHREALTIME
    /usr/bin/time -f "%M" -o "$work/time.txt" "$exe" "${mode[@]}" --data-dir "$work/data" "$@" \
      >/dev/null 2>&1
    end=$EPOCHREALTIME
    t=$(awk -v a="$start" -v b="$end" 'BEGIN {printf "%.3f", b - a}')
    read -r kb <"$work/time.txt"
    secs+=("$t")
    kbs+=("$kb")
  done
  s=$(median "${secs[@]}")
  mb=$(awk -v k="$(median "${kbs[@]}")" 'BEGIN {printf "%.1f", k / 1024}')
  echo "start_up: $name ${s} s, peak resident ${mb} MB (median of ${runs}; runs ${secs[*]} s)"
}
measure "first frame" --frames 1
measure "title offers its boxes (goal 0.4 s, 148.6 MB)" --input "$work/title.input"
title_s=$s
title_mb=$mb
measure "first line of a scene" --frames 1 --scene bench_line
line_s=$s
line_mb=$mb
window_s=0
if command -v Xvfb >/dev/null; then
  display=:$((90 + RANDOM % 100))
  Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  sleep 1
fi
if [ -n "$xvfb" ] && kill -0 "$xvfb" 2>/dev/null; then
  DISPLAY=$display SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null WINDOWED=1 \
    measure "first line of a scene, windowed on Xvfb" --frames 1 --scene bench_line
  window_s=$s
else
  echo "start_up: no virtual display (Xvfb), the windowed first line is left out"
fi

# The resident memory of a run that stays on the line, by kind of mapping.
"$exe" --headless --scene bench_line --data-dir "$work/data" >/dev/null 2>&1 &
game=$!
sleep 2
breakdown=$(awk '
  /^[0-9a-f]+-[0-9a-f]+ / { name = ($6 == "") ? "[anonymous]" : $6; next }
  /^Rss:/ {
    kb = $2
    if (name == "[heap]" || name == "[anonymous]") kind = "heap and anonymous"
    else if (name ~ /libLLVM|swrast_dri|libgallium|libglapi|libEGL_mesa|libGLX_mesa/) kind = "GL driver libraries"
    else if (name ~ /\.so/) kind = "other libraries"
    else if (name ~ /^\[/) kind = "stacks and kernel"
    else kind = "other files"
    sum[kind] += kb
    total += kb
  }
  END {
    for (k in sum) printf "  %-20s %7.1f MB\n", k, sum[k] / 1024
    printf "  %-20s %7.1f MB\n", "resident in all", total / 1024
    printf "own %.1f\n", sum["heap and anonymous"] / 1024
  }' "/proc/$game/smaps")
kill "$game" 2>/dev/null || true
wait "$game" 2>/dev/null || true
game=
echo "start_up: resident memory on the line, from /proc/PID/smaps:"
grep -v '^own' <<<"$breakdown" | sort
own=$(grep '^own' <<<"$breakdown" | awk '{print $2}')
echo "start_up: goals 0.12 s and 100 MB to the first line (${line_s} s, ${line_mb} MB), 0.2 s windowed (${window_s} s); heap and anonymous 40 MB (${own} MB)"
awk -v s="$line_s" -v mb="$line_mb" -v own="$own" -v ts="$title_s" -v tm="$title_mb" \
  -v ws="$window_s" 'BEGIN {exit !(s <= 0.12 && ws <= 0.2 && mb <= 100 && own <= 40 && ts <= 0.4 && tm <= 148.6)}'
