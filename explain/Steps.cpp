/*
 * Turns a step's number into its list and its wording by arithmetic alone: for n albums, steps 0
 * to n grow the list and n + 1 to 2n shrink it. Callers must keep the step below stepCount, as
 * nothing here checks it.
 */
#include "Steps.h"

// One compare on the empty archive, then one per addition and one per removal: 190 albums give
// 381.
std::size_t stepCount(std::size_t albums) { return 2 * albums + 1; }

std::vector<Album> referenceListAt(std::size_t step, const std::vector<Album>& dataset) {
    std::size_t albums = dataset.size();
    if (step <= albums)
        return {dataset.begin(), dataset.begin() + static_cast<std::ptrdiff_t>(step)};
    // With 5 albums, step 7 has removed 2, so albums 3 to 5 remain; step 10 gives an empty list.
    return {dataset.begin() + static_cast<std::ptrdiff_t>(step - albums), dataset.end()};
}

std::string describeStep(std::size_t step, std::size_t albums) {
    if (step == 0) return "on the empty archive, before any album is added";
    if (step <= albums) {
        return "after adding album " + std::to_string(step) + " of " + std::to_string(albums);
    }
    std::size_t removed = step - albums;
    return "after removing " + std::to_string(removed) + (removed == 1 ? " album" : " albums") +
           " from the front (" + std::to_string(albums - removed) + " left)";
}
