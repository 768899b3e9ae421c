#!/bin/sh
# The comparison's figures on sources whose copies are known: the margin
# (the lowest whole copy minus the highest honest pair), the honest pairs
# flagged at the default, each disguise's figures and each partial copy's
# query figures. Builds bench/SimilarityEvaluation.cpp in the release build
# first. With no arguments, the corpus's held-out half:
#   bench/evaluate-similarity.sh
#   bench/evaluate-similarity.sh --half tuning
#   bench/evaluate-similarity.sh --copies FOLDER/copies.txt FOLDER   (any folder)
set -e
kit=$(cd "$(dirname "$0")/.." && pwd)
cmake --preset release >/dev/null
cmake --build "$kit/out/release" --parallel "$(nproc)" --target similarity_evaluation kit_parse >/dev/null
corpus=$kit/tests/similarity/corpus
if [ $# -eq 0 ] || [ "$1" = "--half" ]; then
    half=${2:-heldout}
    exec "$kit/out/release/bench/similarity-evaluation" --split "$corpus/split.txt" --half "$half" \
        --copies "$corpus/a/copies.txt" --copies "$corpus/b/copies.txt" "$corpus"
fi
exec "$kit/out/release/bench/similarity-evaluation" "$@"
