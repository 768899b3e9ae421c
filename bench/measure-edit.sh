#!/usr/bin/env bash
# Times edit to verdict, `touch build/ArchivioMusicale.cpp && make run`, with
# the quick and correct examinee as build/ArchivioMusicale.cpp: in a copy of
# the full kit (with each generator at hand) and in the examinee's kit of
# `make dist`. In the same run it times the compiler alone on that file with
# the examinee's kit's flags, without the precompiled header of its opening
# include lines and with it, and prints each median and its ratio to the
# compile without the header.
# Usage: bench/measure-edit.sh [runs], 10 runs of each by default.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/median-seconds.sh

runs=${1:-10}
if [[ ! $runs =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: $0 [number of runs]" >&2
    exit 2
fi

# The kits' first builds share the machine: four compilers at a time.
export JOBS=${JOBS:-4}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# copyKit DIR: the kit's tracked files as they are now, with the quick
# examinee in place.
copyKit() {
    mkdir -p "$1"
    git ls-files -z | tar --null -T - -cf - | tar -xf - -C "$1"
    cp bench/FastExaminee.cpp "$1/build/ArchivioMusicale.cpp"
}

# Every kit must pass all four tests, or its time would mean nothing.
passes() {
    local output
    output=$(make -C "$1" --no-print-directory run 2>&1 | tail -n 2)
    [[ $output == $'ALL: 1111\nTOT: 4' ]] || { echo "$1 fails: $output" >&2; exit 1; }
}

edit='touch build/ArchivioMusicale.cpp && make run'
labels=()
commands=()
generators=("Unix Makefiles")
command -v ninja >/dev/null && generators+=(Ninja)
for generator in "${generators[@]}"; do
    kit="$scratch/full-${generator// /-}"
    copyKit "$kit"
    CMAKE_GENERATOR=$generator make -C "$kit" --no-print-directory all >/dev/null
    passes "$kit"
    labels+=("edit to verdict, full kit, $generator")
    commands+=("cd '$kit' && $edit")
done

# The examinee's kit, made by a copy of its own.
copyKit "$scratch/maker"
make -C "$scratch/maker" --no-print-directory dist >/dev/null
tar -xzf "$scratch/maker/out/dist/music-archive-kit.tar.gz" -C "$scratch"
dist="$scratch/music-archive-kit"
cp bench/FastExaminee.cpp "$dist/build/ArchivioMusicale.cpp"
make -C "$dist" --no-print-directory all >/dev/null
passes "$dist"
labels+=("edit to verdict, examinee's kit")
commands+=("cd '$dist' && $edit")

# The compiler and flags of the kit's Makefile, read from the Makefile itself.
compile=$(make -C "$dist" --no-print-directory -s -f Makefile -f - flags <<<$'flags:\n\t@echo $(CXX) $(CXXFLAGS) $(EXAMINEEFLAGS)')
usePch=$(make -C "$dist" --no-print-directory -s -f Makefile -f - flags <<<$'flags:\n\t@echo $(USE_PCH)')
labels+=("the compiler on the file, with the precompiled header"
    "the compiler on the file alone, without it")
commands+=("cd '$dist' && $compile $usePch -c build/ArchivioMusicale.cpp -o out/with-header.o"
    "cd '$dist' && $compile -c build/ArchivioMusicale.cpp -o out/alone.o")

medianSeconds "$runs" bash "${commands[@]}"
alone=${medians[${#medians[@]} - 1]}
echo "median of $runs runs, and the ratio to the compile without the header:"
for index in "${!labels[@]}"; do
    awk -v label="${labels[index]}" -v seconds="${medians[index]}" -v alone="$alone" \
        'BEGIN { printf "  %s: %.3f s, %.2f\n", label, seconds, seconds / alone }'
done
