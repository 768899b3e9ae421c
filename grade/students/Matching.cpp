/*
 * Finds the student a signature means by comparing its folded words with those of the roster's
 * students. One pass collects the students whose ID stands in the signature and those whose names
 * do; the two lists then decide, IDs first. Any contradiction ends as ambiguous with the
 * candidates listed.
 */
#include "Matching.h"

#include "Folding.h"

#include <algorithm>

namespace {

bool holdsEvery(const std::vector<std::string>& words, const std::vector<std::string>& names) {
    // all_of is true for an empty list, so a student without names would otherwise fit every
    // signature.
    return !names.empty() && std::all_of(names.begin(), names.end(), [&](const std::string& name) {
        return std::find(words.begin(), words.end(), name) != words.end();
    });
}

// Whether every name of `other` is one of `student`'s: a signature that
// names "Anna Maria Rossi" names "Maria Rossi" too, and means the first.
bool namesWithin(const Student& other, const Student& student) {
    return holdsEvery(student.nameWords, other.nameWords);
}

Match ambiguous(std::vector<std::size_t> candidates) {
    // The student found by ID is added after the others, so sorting the indexes restores roster
    // order.
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    return {matchKinds::ambiguous, std::nullopt, candidates};
}

}  // namespace

Match matchSignature(const Roster& roster, std::string_view signature) {
    std::vector<std::string> words = foldedWords(signature);
    std::vector<std::size_t> byId, byNames;
    for (std::size_t i = 0; i < roster.students.size(); ++i) {
        const Student& student = roster.students[i];
        if (holdsSequence(words, student.idWords)) byId.push_back(i);
        if (holdsEvery(words, student.nameWords)) byNames.push_back(i);
    }
    if (byId.size() > 1) return ambiguous(byId);
    if (byId.size() == 1) {
        const Student& named = roster.students[byId.front()];
        std::vector<std::size_t> others;
        for (std::size_t i : byNames) {
            // With the ID of "Anna Maria Rossi" in the signature, "Maria Rossi" fits by names too
            // but is no contradiction; "Luca Bianchi" would be one.
            if (i != byId.front() && !namesWithin(roster.students[i], named)) others.push_back(i);
        }
        if (!others.empty()) {
            others.push_back(byId.front());
            return ambiguous(others);
        }
        return {matchKinds::id, byId.front(), {}};
    }
    if (byNames.size() > 1) return ambiguous(byNames);
    if (byNames.size() == 1) return {matchKinds::names, byNames.front(), {}};
    return {};
}
