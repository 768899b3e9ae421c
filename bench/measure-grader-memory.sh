#!/usr/bin/env bash
# Measures the memory that hostile archives cost the grader: its own peak
# (VmHWM, read from /proc while it runs) and the largest single process of
# the run (GNU time's maximum resident set size, the grader or any compiler,
# host or walled child), for one right submission alone, one archive of
# 1,000 names of a million characters, six of them at --jobs 7, and a
# template bomb in every slot of --jobs 7 with the comparison of submissions.
# Builds its own grader in out/grader-memory, or measures GRADER, the grader
# of another build (an earlier commit's, say) on the same archives.
# Usage: bench/measure-grader-memory.sh [GRADER]
set -euo pipefail
cd "$(dirname "$0")/.."

build=out/grader-memory
echo "building the grader and name_bombs in $build" >&2
cmake --preset default -B "$build" -DKIT_TESTS=OFF -DKIT_BENCH=ON >/dev/null
cmake --build "$build" --parallel 8 --target grade name_bombs >/dev/null
grader=$(realpath "${1:-$build/grade}")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The right examinee's build/ files, as a submission holds them.
right=("tests/examinees/Correct.cpp" "tests/examinees/CorrectQueries.h" "build/ArchivioMusicale.h")
mkdir -p "$work/right/build" "$work/alone" "$work/one" "$work/six" "$work/templates"
cp tests/examinees/Correct.cpp "$work/right/build/ArchivioMusicale.cpp"
cp tests/examinees/CorrectQueries.h build/ArchivioMusicale.h "$work/right/build/"
echo Right >"$work/right/signature"
tar -C "$work/right" -czf "$work/alone/right.tar.gz" build signature
"$build/bench/name_bombs" "$work/one" 1 "$work/right/build/ArchivioMusicale.cpp" "${right[@]:1}"
"$build/bench/name_bombs" "$work/six" 6 "$work/right/build/ArchivioMusicale.cpp" "${right[@]:1}"
mkdir -p "$work/bomb/build"
cp bench/TemplateBomb.cpp "$work/bomb/build/ArchivioMusicale.cpp"
cp build/ArchivioMusicale.h "$work/bomb/build/"
for slot in 1 2 3 4 5 6 7; do
    echo "Template bomb $slot" >"$work/bomb/signature"
    tar -C "$work/bomb" -czf "$work/templates/bomb$slot.tar.gz" build signature
done

# peak FOLDER OPTIONS...: "grader's own peak MiB, largest process MiB, seconds".
peak() {
    local folder=$1
    shift
    local start end pid own=0 status
    start=$(date +%s%N)
    /usr/bin/time -f '%M' -o "$work/largest" "$grader" "$@" "$folder" \
        >"$work/table.csv" 2>"$work/errors" &
    pid=$!
    local grader=""
    while kill -0 "$pid" 2>/dev/null; do
        [[ -z $grader ]] && grader=$(pgrep -P "$pid" -x grade || true)
        if [[ -n $grader && -r /proc/$grader/status ]]; then
            status=$(awk '/^VmHWM:/ { print $2 }' "/proc/$grader/status" 2>/dev/null || true)
            [[ -n $status ]] && own=$status
        fi
        sleep 0.1
    done
    wait "$pid" || true
    end=$(date +%s%N)
    awk -v own="$own" -v largest="$(cat "$work/largest")" -v ns=$((end - start)) \
        'BEGIN { printf "%.0f MiB own, %.0f MiB largest process, %.1f s", own / 1024, largest / 1024, ns / 1e9 }'
}

echo "one right submission:              $(peak "$work/alone" --jobs 7)"
echo "one archive of 1,000 long names:    $(peak "$work/one" --jobs 7)"
echo "six of them, --jobs 7:             $(peak "$work/six" --jobs 7)"
echo "7 template bombs, compared, --jobs 7: $(peak "$work/templates" --jobs 7 \
    --similarity-csv "$work/similar.csv")"
