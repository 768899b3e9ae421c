#include "FailureGroups.h"

#include <algorithm>
#include <map>
#include <string>

namespace {

const TestFeedback* failureOf(const Grade& grade, int test) {
    for (const auto& feedback : grade.feedback) {
        if (feedback.test == test) return &feedback;
    }
    return nullptr;
}

// Every text with its length before it, so that no two reasons run together.
void addField(std::string& key, const std::string& text) {
    key += std::to_string(text.size()) + ':' + text;
}

std::string groupKey(const TestFeedback& reason) {
    std::string key;
    addField(key, reason.kind);
    if (!reason.smallest) return key;
    addField(key, reason.submissionResult ? std::to_string(*reason.submissionResult) : "");
    addField(key, std::to_string(reason.referenceResult));
    for (const auto& album : *reason.smallest) {
        addField(key, album.getTitolo());
        addField(key, album.getAutore());
        addField(key, std::to_string(album.getPrezzo()));
        addField(key, std::to_string(static_cast<int>(album.getTipo())));
        addField(key, album.getCollegamentoA());
    }
    return key;
}

// How much a copy's reason can be trusted to stand for its source: a
// complete search first, then one cut short, then none.
int evidence(const TestFeedback& reason) {
    if (!reason.smallest) return 0;
    return reason.mayNotBeSmallest ? 1 : 2;
}

}  // namespace

std::vector<FailureGroup> failureGroups(const std::vector<Grade>& grades, int test) {
    // The reason that stands for each source: a copy may have run out of
    // time, or been unlucky, where another found the smallest list.
    std::map<std::string, const TestFeedback*> sourceReasons;
    for (const auto& grade : grades) {
        const TestFeedback* reason = failureOf(grade, test);
        if (reason == nullptr || grade.sourceDigest.empty()) continue;
        auto [found, added] = sourceReasons.emplace(grade.sourceDigest, reason);
        if (!added && evidence(*reason) > evidence(*found->second)) found->second = reason;
    }

    std::vector<FailureGroup> groups;
    std::map<std::string, std::size_t> groupOfKey;
    for (const auto& grade : grades) {
        const TestFeedback* failure = failureOf(grade, test);
        if (failure == nullptr) continue;
        const TestFeedback* reason =
            grade.sourceDigest.empty() ? failure : sourceReasons.at(grade.sourceDigest);
        auto [found, added] = groupOfKey.emplace(groupKey(*reason), groups.size());
        if (added) groups.push_back({reason, {}});
        groups[found->second].members.push_back({&grade, failure});
    }
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) {
        return a.members.size() > b.members.size();
    });
    return groups;
}
