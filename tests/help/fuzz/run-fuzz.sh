#!/usr/bin/env bash
# Builds the rich-text reader's fuzz target with clang in build/fuzz and runs it for a
# bounded time, starting from the delivered topic documents and the seeds beside this script.
#   FUZZ_SECONDS=60 tests/help/fuzz/run-fuzz.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
build=$root/build/fuzz
seconds=${FUZZ_SECONDS:-60}

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCORVELLANTH_FUZZ=ON -DCORVELLANTH_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target help_rtf_fuzz

corpus=$build/help_rtf_corpus
mkdir -p "$corpus"
cp "$root"/art/help/*.rtf "$root"/tests/help/fuzz/seeds/* "$corpus"/
cd "$build"
# Leak checking is off: Qt's font database keeps every family the inputs name, by design.
QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 ./bin/help_rtf_fuzz -max_total_time="$seconds" -detect_leaks=0 \
  -max_len=65536 -timeout=10 -rss_limit_mb=2048 "$corpus"
