#!/bin/sh
# Builds and runs the maze-file fuzzer (clang with libFuzzer, address and
# undefined-behaviour sanitizers): the file layer's reading and saving and the
# reader's checks. Not part of the normal build; CI replays the corpus through
# the same steps (engine_mazefile_corpus_test).
#   tests/fuzz/build.sh            build, then fuzz for 60 s over a copy of the corpus
#   tests/fuzz/build.sh 600        fuzz for 600 s
#   tests/fuzz/build.sh 0          build only
# New inputs go to build-fuzz/corpus; copy the interesting ones (crashes
# fixed, new shapes) into tests/data/mazefiles/ so CI replays them.
set -e
cd "$(dirname "$0")/../.."
CXX=${CXX:-clang++}
if ! command -v "$CXX" >/dev/null 2>&1; then
  echo "build.sh: $CXX not found (apt-get install clang)" >&2; exit 1
fi
out=build-fuzz
mkdir -p "$out/corpus"
"$CXX" -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I. \
  tests/fuzz/mazefile_fuzz.cpp engine/*.cpp platform/FileAccess.cpp -o "$out/mazefile_fuzz"
seconds=${1:-60}
[ "$seconds" -gt 0 ] || exit 0
cp -n tests/data/mazefiles/*.maz "$out/corpus/" 2>/dev/null || true
"$out/mazefile_fuzz" -max_total_time="$seconds" -max_len=300000 -timeout=10 \
  -dict=tests/fuzz/mazefile.dict "$out/corpus"
