/*
 * Counts how many distinct students hold each feature hash and turns that count into a logarithmic
 * weight. Sources are first merged into students through disjoint sets; the constructor then reads
 * those numbers beside the features, and later lookups only read the finished table.
 */
#include "Rarity.h"

#include "DisjointSets.h"

#include <cmath>
#include <map>
#include <numeric>
#include <set>

std::vector<std::size_t> studentsOf(const std::vector<std::string>& signatures,
                                    const std::vector<std::uint64_t>& textHashes) {
    std::size_t count = textHashes.size();
    DisjointSets sets(count);
    std::map<std::string, std::size_t> bySignature;
    std::map<std::uint64_t, std::size_t> byText;
    // Joining is transitive: if sources 0 and 1 share a signature and 1 and 2 share a text, all
    // three are one student.
    for (std::size_t i = 0; i < count; ++i) {
        if (i < signatures.size() && !signatures[i].empty()) {
            auto [known, added] = bySignature.emplace(signatures[i], i);
            if (!added) sets.join(i, known->second);
        }
        auto [known, added] = byText.emplace(textHashes[i], i);
        if (!added) sets.join(i, known->second);
    }
    std::map<std::size_t, std::size_t> numbers;
    std::vector<std::size_t> students(count);
    for (std::size_t i = 0; i < count; ++i) {
        // A root seen before keeps its number, so students are numbered in order of first
        // appearance.
        students[i] = numbers.emplace(sets.root(i), numbers.size()).first->second;
    }
    return students;
}

FeatureWeights::FeatureWeights(const std::vector<const Features*>& features,
                               const std::vector<std::size_t>& students, const Features& given) {
    std::unordered_map<std::uint64_t, std::set<std::size_t>> holders;
    std::set<std::size_t> everyone;
    for (std::size_t i = 0; i < features.size(); ++i) {
        everyone.insert(students[i]);
        for (const auto& feature : *features[i]) holders[feature.hash].insert(students[i]);
    }
    auto total = static_cast<double>(everyone.size());
    for (const auto& [hash, who] : holders) {
        // With 4 students, a feature held by 1 weighs ln(5/2), about 0.92, and one held by all 4
        // weighs ln(5/5) = 0.
        weights[hash] = std::log((total + 1) / (static_cast<double>(who.size()) + 1));
    }
    // Done after the loop, so that it overrides the counted weight.
    for (const auto& feature : given) weights[feature.hash] = 0;
    rarest = std::log(total + 1);
}

double FeatureWeights::weight(std::uint64_t hash) const {
    auto found = weights.find(hash);
    return found == weights.end() ? rarest : found->second;
}
