// The timeout that poll takes to wait until a deadline: in whole
// milliseconds rounded up, so that a wait never ends just before its
// deadline; -1, for ever, when there is none; 0 once it has passed.
#pragma once

#include <algorithm>
#include <chrono>
#include <climits>
#include <optional>

using SteadyTime = std::chrono::steady_clock::time_point;

inline int pollTimeout(std::optional<SteadyTime> deadline) {
    if (!deadline) return -1;
    auto left =
        std::chrono::ceil<std::chrono::milliseconds>(*deadline - std::chrono::steady_clock::now());
    return static_cast<int>(std::clamp<long long>(left.count(), 0, INT_MAX));
}
