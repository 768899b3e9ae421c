/*
 * Combines a per-author tally, a min-heap and an adjacency list to answer the album queries,
 * returning -1 for an empty list. For the link queries, titles become integer ids first, so the
 * search compares numbers rather than strings. The constructor must finish before a search, as it
 * fixes how many ids there are.
 */
#include "ArchivioMusicale.h"

#include <functional>
#include <queue>
#include <stack>
#include <unordered_map>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::unordered_map<std::string, std::pair<int, int>> tally;  // count, total
    for (const auto& a : content) {
        auto& t = tally[a.getAutore()];
        t.first++;
        t.second += a.getPrezzo();
    }
    const std::pair<int, int>* win = nullptr;
    for (const auto& a : content) {
        const auto& t = tally[a.getAutore()];
        // Being strict, this leaves win on the earlier author when counts are equal; list order
        // decides, not hash order.
        if (!win || t.first > win->first) win = &t;
    }
    return win->second;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::priority_queue<int, std::vector<int>, std::greater<int>> heap;
    for (const auto& a : content) heap.push(a.getPrezzo());
    // Five prices lose two and four also lose two, so the third smallest is left on top in both
    // cases.
    for (size_t k = content.size() / 2; k > 0; --k) heap.pop();
    return heap.top();
}

namespace {
struct Links {
    std::unordered_map<std::string, int> ids;
    std::vector<std::vector<int>> out;
    // emplace leaves an existing id untouched, and the flag in r.second makes out grow only for a
    // new string.
    int id(const std::string& s) {
        auto r = ids.emplace(s, static_cast<int>(ids.size()));
        if (r.second) out.emplace_back();
        return r.first->second;
    }
    explicit Links(const std::list<Album>& c) {
        for (const auto& a : c) {
            int from = id(a.getTitolo()), to = id(a.getCollegamentoA());
            out[from].push_back(to);
        }
    }
    int from(int s) const {
        std::vector<char> seen(out.size(), 0);
        std::stack<int> todo;
        int n = 0;
        for (todo.push(s); !todo.empty();) {
            int t = todo.top();
            todo.pop();
            for (int x : out[t])
                if (!seen[x]) seen[x] = 1, ++n, todo.push(x);
        }
        return n;
    }
};
}  // namespace

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    Links g(content);
    int best = 0;
    // at() cannot miss here, because the constructor gave an id to every album's title.
    for (const auto& a : content) best = std::max(best, g.from(g.ids.at(a.getTitolo())));
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    Links g(content);
    return g.from(g.ids.at(content.front().getTitolo()));
}
