# shellcheck shell=bash
# Sourced by the measuring scripts of bench/. median NUMBER... prints the
# median of the numbers. medianSeconds RUNS SHELL COMMAND...
# runs each command RUNS times after one warm-up run, with hyperfine when it is
# installed, and leaves the median wall-clock seconds of each in the array
# `medians`, in the order of the commands. SHELL is "none" for a program with
# its arguments, "bash" for a shell command line.

median() {
    printf '%s\n' "$@" | sort -g | awk '
        { v[NR] = $1 }
        END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

medianSeconds() {
    local runs=$1 shell=$2
    shift 2
    medians=()
    if command -v hyperfine >/dev/null; then
        local results
        results=$(mktemp)
        hyperfine --shell="$shell" --warmup 1 --runs "$runs" --export-csv "$results" "$@"
        # Columns: command, mean, stddev, median, ...
        mapfile -t medians < <(awk -F, 'NR > 1 { print $4 }' "$results")
        rm -f "$results"
        return
    fi
    echo "hyperfine is not installed; timing $runs runs of each in a loop"
    local command run start end
    for command in "$@"; do
        local times=()
        for ((run = 0; run <= runs; ++run)); do
            start=$(date +%s%N)
            if [[ $shell == none ]]; then $command >/dev/null; else bash -c "$command" >/dev/null; fi
            end=$(date +%s%N)
            ((run == 0)) || times+=($((end - start)))
        done
        medians+=("$(awk -v nanoseconds="$(median "${times[@]}")" \
            'BEGIN { printf "%.6f", nanoseconds / 1e9 }')")
    done
}
