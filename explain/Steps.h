// The compares of the grow-then-shrink procedure, numbered from 0: the empty
// archive, then one step per album added, then one per album removed from
// the front. Gives the reference list at a step and says where a step lies.
#pragma once

#include "Album.h"

#include <cstddef>
#include <string>
#include <vector>

// The number of compares over a data set of `albums` albums.
std::size_t stepCount(std::size_t albums);

// The reference archive's albums at `step`, in list order.
std::vector<Album> referenceListAt(std::size_t step, const std::vector<Album>& dataset);

// "after adding album 3 of 190", "after removing 1 album from the front
// (189 left)", or "on the empty archive, before any album is added".
std::string describeStep(std::size_t step, std::size_t albums);
