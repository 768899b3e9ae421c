# shellcheck shell=bash
# Sourced by the scripts of bench/ that time the whole runner. buildWholeRunners
# builds the quick examinee's two runners, against the reference (main_fast) and
# against the literal algorithms (main_literal), in the release build and with
# the default build's flags (out/default-bench), checks that each passes all four
# tests, and leaves them in the array `runners` in the order release fast,
# release literal, default fast, default literal. reportWholeRuns prints what
# was measured of the four.

buildWholeRunners() {
    runners=()
    local preset runner output
    for preset in release default-bench; do
        cmake --preset "$preset" >/dev/null
        cmake --build "out/$preset" --parallel 4 --target main_fast main_literal >/dev/null
        runners+=("out/$preset/bench/main_fast" "out/$preset/bench/main_literal")
    done

    # A runner that fails a test stops early, and its cost would mean nothing.
    for runner in "${runners[@]}"; do
        output=$("$runner")
        if [[ $output != $'ALL: 1111\nTOT: 4' ]]; then
            echo "$runner does not pass all four tests:" >&2
            echo "$output" >&2
            return 1
        fi
    done
}

# reportWholeRuns HEADING UNIT SCALE RELEASE-FAST RELEASE-LITERAL DEFAULT-FAST
# DEFAULT-LITERAL: the four figures times SCALE, each followed by UNIT, and
# the ratios between them.
reportWholeRuns() {
    awk -v heading="$1" -v unit="$2" -v scale="$3" -v releaseFast="$4" \
        -v releaseLiteral="$5" -v defaultFast="$6" -v defaultLiteral="$7" 'BEGIN {
    print heading
    printf "  release build: %.1f%s with the reference, %.1f%s with the literal one, ratio %.3f\n",
           releaseFast * scale, unit, releaseLiteral * scale, unit, releaseFast / releaseLiteral
    printf "  default build: %.1f%s with the reference, %.1f%s with the literal one, ratio %.3f\n",
           defaultFast * scale, unit, defaultLiteral * scale, unit, defaultFast / defaultLiteral
    printf "  default build against release build, with the reference: %.2f times\n",
           defaultFast / releaseFast
}'
}
