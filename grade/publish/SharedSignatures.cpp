/*
 * Groups the standing hand-ins by signature, which must be equal to the byte, and keeps the groups
 * of two archives or more.
 */
#include "SharedSignatures.h"

#include <algorithm>

std::vector<SharedSignature> sharedSignatures(const std::vector<Grade>& grades) {
    std::vector<SharedSignature> shared;
    for (const auto& grade : grades) {
        if (!stands(grade) || isBlankSignature(grade.signature)) continue;
        // A search through the list, not a sorted map, keeps the signatures in the order of their
        // first appearance.
        auto same = std::find_if(shared.begin(), shared.end(), [&](const SharedSignature& entry) {
            return entry.signature == grade.signature;
        });
        if (same == shared.end()) {
            shared.push_back({grade.signature, {grade.archive}});
        } else {
            same->archives.push_back(grade.archive);
        }
    }
    // Only now is it known which stayed single: signatures A, B, A leave A with two archives and
    // drop B.
    shared.erase(
        std::remove_if(shared.begin(), shared.end(),
                       [](const SharedSignature& entry) { return entry.archives.size() < 2; }),
        shared.end());
    return shared;
}
