// Shrinks a failing input to a smallest one that still fails. Delta debugging
// first: keep or drop halves, then quarters, and so on down to single
// elements. That ends on a list from which no single element can go, which
// need not be the smallest, so where few enough shorter sublists exist they
// are all tried. The elements keep their order throughout.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

template <typename T>
using FailurePredicate = std::function<bool(const std::vector<T>&)>;

namespace reducer_detail {

// `items` cut into `parts` runs of nearly equal length, in order.
template <typename T>
std::vector<std::vector<T>> split(const std::vector<T>& items, std::size_t parts) {
    std::vector<std::vector<T>> runs;
    for (std::size_t part = 0; part < parts; ++part) {
        auto begin = items.begin() + static_cast<std::ptrdiff_t>(part * items.size() / parts);
        auto end = items.begin() + static_cast<std::ptrdiff_t>((part + 1) * items.size() / parts);
        runs.emplace_back(begin, end);
    }
    return runs;
}

// All runs but the one at `skipped`, joined in order.
template <typename T>
std::vector<T> joinWithout(const std::vector<std::vector<T>>& runs, std::size_t skipped) {
    std::vector<T> joined;
    for (std::size_t run = 0; run < runs.size(); ++run) {
        if (run != skipped) joined.insert(joined.end(), runs[run].begin(), runs[run].end());
    }
    return joined;
}

template <typename T>
std::vector<T> deltaDebug(std::vector<T> failing, const FailurePredicate<T>& fails) {
    std::size_t parts = 2;
    while (failing.size() >= 2) {
        std::vector<std::vector<T>> runs = split(failing, parts);
        bool reduced = false;
        for (const auto& run : runs) {
            if (!fails(run)) continue;
            failing = run;
            parts = 2;
            reduced = true;
            break;
        }
        // With two runs, dropping one is keeping the other: already tried.
        for (std::size_t skipped = 0; !reduced && parts > 2 && skipped < runs.size(); ++skipped) {
            std::vector<T> rest = joinWithout(runs, skipped);
            if (!fails(rest)) continue;
            failing = std::move(rest);
            parts = std::max<std::size_t>(parts - 1, 2);
            reduced = true;
        }
        if (reduced) continue;
        if (parts >= failing.size()) break;
        parts = std::min(parts * 2, failing.size());
    }
    return failing;
}

// The number of ways to choose `chosen` of `items`, or `cap` + 1 if larger.
inline std::size_t choices(std::size_t items, std::size_t chosen, std::size_t cap) {
    std::size_t count = 1;
    for (std::size_t i = 0; i < chosen; ++i) {
        // count * (items - i) / (i + 1) is exact at every step.
        count = count * (items - i) / (i + 1);
        if (count > cap) return cap + 1;
    }
    return count;
}

// Tries every sublist of `items` with `size` elements, in order of their
// positions; returns the first that fails.
template <typename T>
std::optional<std::vector<T>> firstFailingOfSize(const std::vector<T>& items, std::size_t size,
                                                 const FailurePredicate<T>& fails) {
    std::vector<std::size_t> picked(size);
    for (std::size_t i = 0; i < size; ++i) picked[i] = i;
    for (;;) {
        std::vector<T> candidate;
        for (std::size_t position : picked) candidate.push_back(items[position]);
        if (fails(candidate)) return candidate;
        // The next choice: raise the last position that can still move.
        std::size_t moving = size;
        while (moving > 0 && picked[moving - 1] == items.size() - size + moving - 1) --moving;
        if (moving == 0) return std::nullopt;
        ++picked[moving - 1];
        for (std::size_t i = moving; i < size; ++i) picked[i] = picked[i - 1] + 1;
    }
}

}  // namespace reducer_detail

// Returns a sublist of `failing` on which `fails` still holds and from which
// no single element can be dropped. Then every shorter sublist of `failing`
// is tried, shortest first, for each length that has at most `budget` of
// them. `fails` must hold on `failing` itself; it is never asked about the
// empty list.
template <typename T>
std::vector<T> reduceFailing(const std::vector<T>& failing, const FailurePredicate<T>& fails,
                             std::size_t budget = 1000) {
    std::vector<T> reduced = reducer_detail::deltaDebug(failing, fails);
    for (std::size_t size = 1; size < reduced.size(); ++size) {
        if (reducer_detail::choices(failing.size(), size, budget) > budget) break;
        std::optional<std::vector<T>> shorter =
            reducer_detail::firstFailingOfSize(failing, size, fails);
        if (shorter) return *shorter;
    }
    return reduced;
}
