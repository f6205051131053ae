#!/usr/bin/env bash
# Builds the fuzz targets with clang in build/fuzz and runs each for a bounded time, with the
# bounds that make a lying input a finding (an allocation sized by a header, a quadratic read),
# then reports per target the inputs run, the coverage reached and what was found.
#   FUZZ_SECONDS=60 FUZZ_JOBS=1 tests/fuzz/run-fuzz.sh [target...]     (no target: every one)
# FUZZ_JOBS above 1 runs that many fuzzing processes per target side by side (libFuzzer's fork
# mode), for a slow reader that must try many inputs.
# Each target's corpus grows in build/fuzz/fuzz/<target>/corpus from one run to the next; its
# findings are kept in build/fuzz/fuzz/<target>/findings, the run's log in last-run.log.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$root/build/fuzz
seconds=${FUZZ_SECONDS:-60}
jobs=${FUZZ_JOBS:-1}
parallel=()
[ "$jobs" -gt 1 ] && parallel=(-fork="$jobs")

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCORVELLANTH_FUZZ=ON -DCORVELLANTH_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target corvellanth_fuzz

# The files a target writes for each input go to memory where the system has a memory file system.
memory=/dev/shm
[ -d "$memory" ] && [ -w "$memory" ] || memory=${TMPDIR:-/tmp}
scratch=$(mktemp -d "$memory/corvellanth-fuzz-XXXXXX")
trap 'rm -rf "$scratch"' EXIT

summary=$(printf '%-26s %8s %12s %8s %s' target seconds inputs coverage findings)
found=0
while read -r name max_len; do
  [ $# -eq 0 ] || [[ " $* " == *" $name "* ]] || continue
  dir=$build/fuzz/$name
  log=$dir/last-run.log
  mkdir -p "$dir/corpus" "$dir/findings"
  echo "== $name: $seconds s"
  start=$(date +%s)
  since=$scratch/$name.start
  touch "$since"
  # ASan's quarantine of freed memory is kept small, so that the RSS bound measures what the
  # readers hold rather than what the sanitizer keeps back.
  TMPDIR=$scratch ASAN_OPTIONS=quarantine_size_mb=32 "$build/bin/$name" "$dir/corpus" "$dir/seeds" \
    -max_total_time="$seconds" -max_len="$max_len" -timeout=1 \
    -rss_limit_mb=512 -malloc_limit_mb=256 -print_final_stats=1 "${parallel[@]}" \
    -artifact_prefix="$dir/findings/" 2>"$log" || true
  took=$(($(date +%s) - start))
  # One process says its total at the end; in fork mode each status line begins with it.
  inputs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  [ -n "$inputs" ] || inputs=$(sed -n 's/^#\([0-9]*\): cov:.*/\1/p' "$log" | tail -n 1)
  # A finding in the seeds ends the run before any coverage is said.
  coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2 || true)
  findings=$(find "$dir/findings" -type f -newer "$since" | sort)
  if [ -n "$findings" ]; then
    found=1
    # What went wrong: the sanitizer's, libFuzzer's or the check's own first line about it.
    grep -m 1 -E '^==[0-9]+==ERROR|ERROR: libFuzzer|^finding:|runtime error:|ALARM:' "$log" || true
    echo "$findings"
  fi
  summary+=$'\n'$(printf '%-26s %8s %12s %8s %s' "$name" "$took" "${inputs:-?}" "${coverage:-?}" \
    "$(echo "$findings" | grep -c . || true)")
done <"$build/fuzz/targets"

echo "$summary"
exit "$found"
