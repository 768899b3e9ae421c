#!/usr/bin/env bash
# Times out/grade on one folder of submissions side by side with the grader of
# an earlier commit (by default the last one whose grader ran submissions
# in-process), alternating the two, and prints each one's median and the
# median of the per-pair ratios.
# Usage: bench/measure-grading.sh [runs] [baseline commit]; 5 runs of each by default.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/median-seconds.sh

runs=${1:-5}
baseline=${2:-9b14dac}
if [[ ! $runs =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: $0 [number of runs] [baseline commit]" >&2
    exit 2
fi

work=$(mktemp -d)
cleanup() {
    git worktree remove --force "$work/baseline" >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT

echo "building the current grader and the one of $baseline" >&2
cmake --preset default -DKIT_TESTS=OFF >/dev/null
cmake --build out --parallel 8 --target grade >/dev/null
git worktree add --detach "$work/baseline" "$baseline" >/dev/null 2>&1
cmake -S "$work/baseline" -B "$work/baseline/out" -DCMAKE_BUILD_TYPE=Debug -DKIT_TESTS=OFF >/dev/null
cmake --build "$work/baseline/out" --parallel 8 --target grade >/dev/null

# The example examinees that end quickly, each as a submission archive.
mkdir -p "$work/submissions"
for examinee in Correct AllWrong FirstAlbumOnly LastAlbumStart SortsOwnList ThrowsOnLongList \
                ZeroAfterEmpty; do
    mkdir -p "$work/$examinee/build"
    cp "tests/examinees/$examinee.cpp" "$work/$examinee/build/ArchivioMusicale.cpp"
    cp tests/examinees/CorrectQueries.h build/ArchivioMusicale.h "$work/$examinee/build/"
    echo "$examinee" >"$work/$examinee/signature"
    tar -C "$work/$examinee" -czf "$work/submissions/$examinee.tar.gz" \
        build/ArchivioMusicale.cpp build/ArchivioMusicale.h build/CorrectQueries.h signature
done

seconds() {
    local start end
    start=$(date +%s%N)
    "$@" --jobs 4 "$work/submissions" >"$work/grades.csv" 2>/dev/null
    end=$(date +%s%N)
    awk -v nanoseconds=$((end - start)) 'BEGIN { printf "%.3f", nanoseconds / 1e9 }'
}

current=()
earlier=()
ratios=()
for ((run = 0; run < runs; ++run)); do
    now=$(seconds out/grade)
    before=$(seconds "$work/baseline/out/grade")
    current+=("$now")
    earlier+=("$before")
    ratios+=("$(awk -v a="$now" -v b="$before" 'BEGIN { printf "%.3f", a / b }')")
    echo "run $((run + 1)): sandboxed ${now} s, in-process ${before} s" >&2
done

echo "7 submissions, --jobs 4, $runs runs each: sandboxed grader $(median "${current[@]}") s," \
     "in-process grader of $baseline $(median "${earlier[@]}") s (medians)"
echo "median ratio: $(median "${ratios[@]}")"
