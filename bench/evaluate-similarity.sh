#!/bin/sh
# The comparison's figures on folders of sources whose copies are known: the
# margin (the lowest whole copy minus the highest honest pair), the chances
# of the likeliest whole copy and the least likely honest pair, the honest
# pairs flagged at the default, each disguise's figures and each partial
# copy's query figures. Builds bench/SimilarityEvaluation.cpp in the release
# build first. Each FOLDER's own copies.txt lists its copies; every .cpp
# below it is compared, or with --split FILE --half NAME only that half's.
# The background is the kit's shipped one unless --background names another
# list (or none). With no folder, the corpus's a and b:
#   bench/evaluate-similarity.sh
#   bench/evaluate-similarity.sh tests/similarity/corpus/c tests/similarity/corpus/d
#   bench/evaluate-similarity.sh --background bench/background-a.txt tests/similarity/corpus/b
#   bench/evaluate-similarity.sh --split tests/similarity/corpus/split.txt --half heldout \
#       tests/similarity/corpus/a tests/similarity/corpus/b
# --pairs FILE writes every pair's figures as tab-separated lines.
set -e
kit=$(cd "$(dirname "$0")/.." && pwd)
cmake --preset release >/dev/null
cmake --build "$kit/out/release" --parallel "$(nproc)" --target similarity_evaluation kit_parse >/dev/null
folders=0
for argument in "$@"; do
    case "$argument" in
        --*) ;;
        *) [ -d "$argument" ] && folders=$((folders + 1)) ;;
    esac
done
if [ "$folders" -eq 0 ]; then
    exec "$kit/out/release/bench/similarity-evaluation" "$@" \
        "$kit/tests/similarity/corpus/a" "$kit/tests/similarity/corpus/b"
fi
exec "$kit/out/release/bench/similarity-evaluation" "$@"
