/*
 * Answers each query with a different container: a multiset counts albums per author, a bounded
 * heap finds the upper median price, sorted deques hold the waves of a link walk, and a hash
 * multimap feeds a recursive one. Both walks count the distinct titles reached by at least one
 * link. With no albums, each query gives -1.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <queue>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::multiset<std::string> names;
    for (const Album& a : content) names.insert(a.getAutore());
    std::string lead = content.front().getAutore();
    std::size_t most = names.count(lead);
    for (const Album& a : content) {
        const std::size_t c = names.count(a.getAutore());
        // Scanning in list order with a strict comparison gives a tie to the author who appears
        // first.
        if (c > most) {
            most = c;
            lead = a.getAutore();
        }
    }
    int sum = 0;
    for (const Album& a : content)
        if (a.getAutore() == lead) sum += a.getPrezzo();
    return sum;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    // keep only the n/2+1 smallest prices; the largest of them is the answer
    const std::size_t keep = content.size() / 2 + 1;
    std::priority_queue<int> smallest;
    for (const Album& a : content) {
        smallest.push(a.getPrezzo());
        // The top is the largest price kept, so it is the one to drop. For 5, 1, 4, 2 keep is 3:
        // the last push makes four, 5 goes, and 4 remains on top.
        if (smallest.size() > keep) smallest.pop();
    }
    return smallest.top();
}

namespace {

typedef std::deque<std::string> Words;

void sortedOnce(Words& w) {
    std::sort(w.begin(), w.end());
    w.erase(std::unique(w.begin(), w.end()), w.end());
}

Words stepOut(const std::list<Album>& shelf, const Words& now) {
    Words res;
    for (const Album& a : shelf)
        if (std::find(now.begin(), now.end(), a.getTitolo()) != now.end())
            res.push_back(a.getCollegamentoA());
    sortedOnce(res);
    return res;
}

int spread(const std::list<Album>& shelf, const std::string& from) {
    Words have;  // sorted
    Words ring{from};
    while (!ring.empty()) {
        Words fresh;
        // stepOut returns sorted titles, so fresh is sorted too, as both the search and the merge
        // need.
        for (const std::string& t : stepOut(shelf, ring))
            if (!std::binary_search(have.begin(), have.end(), t)) fresh.push_back(t);
        // merge writes through a plain iterator, so the room must exist beforehand; have and fresh
        // share no title, so the sizes simply add up.
        Words joined(have.size() + fresh.size());
        std::merge(have.begin(), have.end(), fresh.begin(), fresh.end(), joined.begin());
        have.swap(joined);
        ring.swap(fresh);
    }
    return static_cast<int>(have.size());
}

}  // namespace

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    Words origins;
    for (const Album& a : content) origins.push_back(a.getTitolo());
    sortedOnce(origins);
    int best = 0;
    for (const std::string& o : origins) best = std::max(best, spread(content, o));
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    std::unordered_multimap<std::string, std::string> out;
    for (const Album& a : content) out.emplace(a.getTitolo(), a.getCollegamentoA());
    std::unordered_set<std::string> seen;
    // A title is put in seen before its links are followed, which stops the recursion on cycles.
    // The start is not put in beforehand, so it counts only if linked to.
    std::function<void(const std::string&)> visit = [&](const std::string& t) {
        const auto range = out.equal_range(t);
        for (auto it = range.first; it != range.second; ++it)
            if (seen.insert(it->second).second) visit(it->second);
    };
    visit(content.front().getTitolo());
    return static_cast<int>(seen.size());
}
