/*
 * Derives the album figures from reusable templates for counting, summing, choosing a maximum and
 * following links. The helpers take their condition, score or successor function as an argument,
 * so the methods mostly combine lambdas over `content`. Choosing and measuring are separate steps:
 * `argmaxFirst` returns a position, and the count or reach is worked out again from it. The
 * methods answer -1 for an empty list, which also keeps them from dereferencing an end iterator.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

template <typename Range, typename Pred>
int countWhere(const Range& range, Pred pred) {
    int n = 0;
    for (const auto& item : range) {
        if (pred(item)) ++n;
    }
    return n;
}

template <typename Range, typename Pred>
int sumWhere(const Range& range, Pred pred) {
    int total = 0;
    for (const auto& item : range) {
        if (pred(item)) total += item.getPrezzo();
    }
    return total;
}

// The first element whose score is the largest (a later equal score never wins).
template <typename Range, typename Score>
auto argmaxFirst(const Range& range, Score score) -> decltype(range.begin()) {
    auto best = range.begin();
    // Counts and reach sizes are never negative, so the first element always replaces this start
    // value. For scores 2, 3, 3 the second element is returned.
    int bestScore = -1;
    for (auto it = range.begin(); it != range.end(); ++it) {
        const int s = score(*it);
        if (s > bestScore) {
            bestScore = s;
            best = it;
        }
    }
    return best;
}

// Everything reachable from `seed` in one or more steps of `next`.
template <typename Node, typename Next>
std::set<Node> closure(const Node& seed, Next next) {
    std::set<Node> done;
    std::vector<Node> work{seed};
    while (!work.empty()) {
        // Copied before pop_back, because the pushes below may reuse or move the vector's storage.
        Node node = work.back();
        work.pop_back();
        for (const Node& succ : next(node)) {
            // A node is pushed only on its first insertion, so cyclic links cannot keep the loop
            // running.
            if (done.insert(succ).second) work.push_back(succ);
        }
    }
    return done;
}

template <typename Range>
int reachSize(const Range& albums, const std::string& start) {
    auto next = [&albums](const std::string& title) {
        std::vector<std::string> out;
        for (const auto& a : albums) {
            if (a.getTitolo() == title) out.push_back(a.getCollegamentoA());
        }
        return out;
    };
    return static_cast<int>(closure(start, next).size());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    auto byAuthor = [](const std::string& who) {
        return [who](const Album& a) { return a.getAutore() == who; };
    };
    const auto top = argmaxFirst(content, [&](const Album& a) {
        return countWhere(content, byAuthor(a.getAutore()));
    });
    return sumWhere(content, byAuthor(top->getAutore()));
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> prices;
    for (const auto& a : content) prices.push_back(a.getPrezzo());
    // Upper middle: index 1 of 3 prices, index 2 of 4. `mid + 1` never passes the end, since there
    // is at least one price.
    const auto mid = prices.begin() + static_cast<long>(prices.size() / 2);
    std::partial_sort(prices.begin(), mid + 1, prices.end());
    return *mid;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    const auto best = argmaxFirst(content, [this](const Album& a) {
        // Runs one full walk per album, and each step of a walk scans the whole list.
        return reachSize(content, a.getTitolo());
    });
    return reachSize(content, best->getTitolo());
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return reachSize(content, content.front().getTitolo());
}
