// How rare a shared feature is, and so how much it says: counted among
// students, not archives. Sources of one signature, and sources of the same
// text (comments and layout aside), are one student's; the background corpus
// of independent solutions that the kit ships counts beside the class, so
// that a small class knows the exercise's idioms as well as a large one.
#pragma once

#include "GraphFeatures.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// For each source the number of the student it stands for, from 0: sources
// with the same non-empty signature or the same `textHash` share one.
std::vector<std::size_t> studentsOf(const std::vector<std::string>& signatures,
                                    const std::vector<std::uint64_t>& textHashes);

class FeatureWeights {
  public:
    FeatureWeights() = default;
    // `features[i]` belongs to student `students[i]`; a feature of the
    // template weighs nothing.
    FeatureWeights(const std::vector<const Features*>& features,
                   const std::vector<std::size_t>& students, const Features& given);

    // ln((students + 1) / (holders + 1)): 0 for what every student writes.
    double weight(std::uint64_t hash) const;

  private:
    std::unordered_map<std::uint64_t, double> weights;
    double rarest = 0;
};
