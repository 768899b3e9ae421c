#!/usr/bin/env bash
# Times the whole test runner, all four tests, with a quick and correct
# examinee, in the release build and in the default build (its flags, in
# out/default-bench): once against the kit's reference queries (main_fast) and
# once against their literal algorithms (main_literal). Prints the median of
# each and the ratios between them.
# Usage: bench/measure-runs.sh [runs], 20 runs of each by default.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/median-seconds.sh
source bench/whole-runners.sh

runs=${1:-20}
if [[ ! $runs =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: $0 [number of runs]" >&2
    exit 2
fi

buildWholeRunners

medianSeconds "$runs" none "${runners[@]}"
read -r releaseFast releaseLiteral defaultFast defaultLiteral <<<"${medians[*]}"

awk -v runs="$runs" -v releaseFast="$releaseFast" -v releaseLiteral="$releaseLiteral" \
    -v defaultFast="$defaultFast" -v defaultLiteral="$defaultLiteral" 'BEGIN {
    printf "whole run, median of %d runs:\n", runs
    printf "  release build: %.1f ms with the reference, %.1f ms with the literal one, ratio %.3f\n",
           releaseFast * 1000, releaseLiteral * 1000, releaseFast / releaseLiteral
    printf "  default build: %.1f ms with the reference, %.1f ms with the literal one, ratio %.3f\n",
           defaultFast * 1000, defaultLiteral * 1000, defaultFast / defaultLiteral
    printf "  default build against release build, with the reference: %.2f times\n",
           defaultFast / releaseFast
}'
