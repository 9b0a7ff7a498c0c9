# Sourced by the bench scripts: sets build (GROTTO_BUILD, or build/release built here as ./play
# builds it) and exe, the game to measure.
build=${GROTTO_BUILD:-build/release}
if [ -z "${GROTTO_BUILD:-}" ]; then
  tools/install-deps
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGROTTO_TESTS=OFF -DGROTTO_BENCH=OFF >/dev/null
  cmake --build "$build" -j4 >/dev/null
fi
exe="$build/app/grotto"
