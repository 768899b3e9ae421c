#!/usr/bin/env bash
# Times the whole test runner, all four tests, with a quick and correct
# examinee: once against the kit's reference queries (main_fast) and once
# against their literal algorithms (main_literal), and prints the ratio.
# Usage: bench/measure-runs.sh [runs], 20 runs of each by default.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-20}
if [[ ! $runs =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: $0 [number of runs]" >&2
    exit 2
fi

cmake --preset release >/dev/null
cmake --build out/release --parallel 4 --target main_fast main_literal >/dev/null
fast=out/release/bench/main_fast
literal=out/release/bench/main_literal

# A runner that fails a test stops early, and its time would mean nothing.
for runner in "$fast" "$literal"; do
    output=$("$runner")
    if [[ $output != $'ALL: 1111\nTOT: 4' ]]; then
        echo "$runner does not pass all four tests:" >&2
        echo "$output" >&2
        exit 1
    fi
done

# Mean wall-clock seconds of one run, measured over all runs together.
meanSeconds() {
    local runner=$1 start end
    start=$(date +%s%N)
    for ((run = 0; run < runs; ++run)); do "$runner" >/dev/null; done
    end=$(date +%s%N)
    awk -v nanoseconds=$((end - start)) -v runs="$runs" \
        'BEGIN { printf "%.6f", nanoseconds / runs / 1e9 }'
}

if command -v hyperfine >/dev/null; then
    results=$(mktemp)
    trap 'rm -f "$results"' EXIT
    hyperfine --shell=none --warmup 1 --runs "$runs" --export-csv "$results" "$fast" "$literal"
    # The second column of each command's line is its mean in seconds.
    fastMean=$(awk -F, 'NR == 2 { print $2 }' "$results")
    literalMean=$(awk -F, 'NR == 3 { print $2 }' "$results")
else
    echo "hyperfine is not installed; timing $runs runs of each in a loop"
    fastMean=$(meanSeconds "$fast")
    literalMean=$(meanSeconds "$literal")
fi

awk -v fast="$fastMean" -v literal="$literalMean" -v runs="$runs" 'BEGIN {
    printf "whole run, mean of %d runs: %.1f ms with the reference, %.1f ms with the literal one\n",
           runs, fast * 1000, literal * 1000
    printf "ratio: %.1f\n", literal / fast
}'
