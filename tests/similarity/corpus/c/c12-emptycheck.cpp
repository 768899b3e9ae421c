/*
 * Indexes content in hash multimaps and answers by looking up key ranges, with -1 for an empty
 * list. by builds the title-to-link index, and reach walks it with a seen set and a stack. The
 * author query uses its own author-to-price index, while the middle price is found by counting
 * values instead of sorting.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {
using Index = std::unordered_multimap<std::string, std::string>;

// key and value are pointers to member functions without arguments, called on each album.
template <class Key, class Value>
Index by(const std::list<Album>& l, Key key, Value value) {
    Index m;
    for (const auto& a : l) m.emplace((a.*key)(), (a.*value)());
    return m;
}

int reach(const Index& links, const std::string& from) {
    std::unordered_set<std::string> seen;
    std::vector<std::string> todo{from};
    while (!todo.empty()) {
        // The string is moved out first, because pop_back destroys its slot.
        auto t = std::move(todo.back());
        todo.pop_back();
        for (auto [it, end] = links.equal_range(t); it != end; ++it)
            if (seen.insert(it->second).second) todo.push_back(it->second);
    }
    return int(seen.size());
}
}  // namespace

int ArchivioMusicale::metodo1() {
    if (!content.empty()) {
        std::unordered_multimap<std::string, int> prices;
        for (const auto& a : content) prices.emplace(a.getAutore(), a.getPrezzo());
        std::string who;
        long most = 0;
        for (const auto& a : content) {
            auto [b, e] = prices.equal_range(a.getAutore());
            // Strictly greater, in list order, leaves a tie with the author listed first.
            if (auto n = std::distance(b, e); n > most) most = n, who = a.getAutore();
        }
        auto [b, e] = prices.equal_range(who);
        return std::accumulate(b, e, 0, [](int s, const auto& kv) { return s + kv.second; });
    }
    return -1;
}

int ArchivioMusicale::metodo2() {
    if (!content.empty()) {
        std::vector<int> p;
        for (const auto& a : content) p.push_back(a.getPrezzo());
        auto [lo, hi] = std::minmax_element(p.begin(), p.end());
        std::vector<int> bucket(*hi - *lo + 1);
        for (int x : p) ++bucket[x - *lo];
        int left = int(p.size() / 2);
        // Prices 5, 7, 5, 9 give buckets 2, 0, 1, 0, 1 and left = 2; it becomes 0, 0, then -1 at i
        // = 2, so 7 is returned. The buckets add up to more than half the size, so the loop always
        // returns.
        for (int i = 0;; ++i)
            if ((left -= bucket[i]) < 0) return *lo + i;
    } else {
        return -1;
    }
}

int ArchivioMusicale::metodo3() {
    if (!content.empty()) {
        const auto links = by(content, &Album::getTitolo, &Album::getCollegamentoA);
        int best = 0;
        // Equal keys are adjacent, so jumping to the end of the range walks each title once.
        for (auto it = links.begin(); it != links.end(); it = links.equal_range(it->first).second)
            best = std::max(best, reach(links, it->first));
        return best;
    } else {
        return -1;
    }
}

int ArchivioMusicale::metodo4() {
    if (!content.empty())
        return reach(by(content, &Album::getTitolo, &Album::getCollegamentoA), content.front().getTitolo());
    else
        return -1;
}
