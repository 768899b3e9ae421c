#!/usr/bin/env bash
# Counts the instructions that the whole runner executes, with the runners of
# measure-runs.sh, under callgrind. Unlike wall-clock times, which vary by half
# between quiet and busy hours on a shared machine, the counts are the same on
# every run, so they show what a change of flags or code does.
# Usage: bench/count-instructions.sh [RUNNER...]: any further runners (built
# some other way, say with other flags for the examinee's source) are counted
# too and set against the release build's.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/whole-runners.sh

if ! command -v valgrind >/dev/null; then
    echo "$0 needs valgrind (apt-get install valgrind)" >&2
    exit 2
fi

# The total that callgrind prints as "Collected : N" for one run of a runner.
instructionsOf() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" 2>&1 >/dev/null |
        awk '/Collected :/ { print $NF }'
}

buildWholeRunners
extra=("$@")
counts=()
for runner in "${runners[@]}" "${extra[@]}"; do
    counts+=("$(instructionsOf "$runner")")
done

awk -v counts="${counts[*]}" -v names="${extra[*]}" 'BEGIN {
    split(counts, c, " ")
    printf "instructions of one whole run, in millions:\n"
    printf "  release build: %.1f with the reference, %.1f with the literal one, ratio %.3f\n",
           c[1] / 1e6, c[2] / 1e6, c[1] / c[2]
    printf "  default build: %.1f with the reference, %.1f with the literal one, ratio %.3f\n",
           c[3] / 1e6, c[4] / 1e6, c[3] / c[4]
    printf "  default build against release build, with the reference: %.2f times\n", c[3] / c[1]
    n = split(names, name, " ")
    for (i = 1; i <= n; ++i)
        printf "  %s: %.1f, %.2f times the release build\n", name[i], c[4 + i] / 1e6, c[4 + i] / c[1]
}'
