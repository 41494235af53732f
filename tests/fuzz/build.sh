#!/bin/sh
# Builds and runs the maze-file fuzzer (clang with libFuzzer, address and undefined-behaviour
# sanitizers, Qt offscreen): the file layer's reading and saving, the reader's checks, and the
# game itself loading an accepted file in its suspended state, playing a few keys and ticks on
# a fake clock and saving it again. Not part of the normal build; CI replays the corpus through
# the same steps (engine_mazefile_corpus_test for the file layer and the reader,
# play_mazefile_corpus_test for the whole way through the game).
#   tests/fuzz/build.sh            build, then fuzz for 60 s over a copy of the corpus
#   tests/fuzz/build.sh 600        fuzz for 600 s
#   tests/fuzz/build.sh 0          build only
#   JOBS=4 tests/fuzz/build.sh     build with 4 jobs (default: the processors)
# New inputs go to build-fuzz/corpus; copy the interesting ones (crashes fixed, new shapes)
# into tests/data/mazefiles/ so CI replays them.
set -e
cd "$(dirname "$0")/../.."
CXX=${CXX:-clang++}
if ! command -v "$CXX" >/dev/null 2>&1; then
  echo "build.sh: $CXX not found (apt-get install clang)" >&2; exit 1
fi
out=build-fuzz
cmake -S . -B "$out" -G Ninja -DCMAKE_CXX_COMPILER="$CXX" -DCMAKE_BUILD_TYPE=Debug -DTANGLERY_FUZZ=ON >/dev/null
cmake --build "$out" -j "${JOBS:-$(nproc)}" --target mazefile_fuzz
seconds=${1:-60}
[ "$seconds" -gt 0 ] || exit 0
mkdir -p "$out/corpus"
cp -n tests/data/mazefiles/*.maz "$out/corpus/" 2>/dev/null || true
LSAN_OPTIONS="suppressions=$(pwd)/tests/fuzz/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
"$out/tests/fuzz/mazefile_fuzz" -max_total_time="$seconds" -max_len=300000 -timeout=30 -rss_limit_mb=4096 \
  -dict=tests/fuzz/mazefile.dict "$out/corpus"
