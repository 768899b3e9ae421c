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

reportWholeRuns "instructions of one whole run, in millions:" "" 1e-6 "${counts[@]:0:4}"
for index in "${!extra[@]}"; do
    awk -v runner="${extra[index]}" -v count="${counts[4 + index]}" -v release="${counts[0]}" \
        'BEGIN { printf "  %s: %.1f, %.2f times the release build\n", runner, count / 1e6, count / release }'
done
