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
reportWholeRuns "whole run, median of $runs runs:" " ms" 1000 "${medians[@]}"
