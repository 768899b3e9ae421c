/*
 * Answers the album queries with a tally, a heap and a recursive walk over numbered titles. Deques
 * hold the heap's values, the link rows and the visited marks. Each link query builds its own set
 * of links, and each walk starts with fresh marks and a zero count.
 */
#include "ArchivioMusicale.h"

#include <deque>
#include <functional>
#include <queue>
#include <unordered_map>

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::priority_queue<int, std::deque<int>, std::greater<int>> heap;
    for (const auto& a : content) heap.push(a.getPrezzo());
    // For 7, 2, 9 one pop removes 2 and leaves 7, the middle price.
    for (size_t k = content.size() / 2; k > 0; --k) heap.pop();
    return heap.top();
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::unordered_map<std::string, std::pair<int, int>> tally;  // count, total
    for (const auto& a : content) {
        auto& t = tally[a.getAutore()];
        t.second += a.getPrezzo();
        t.first++;
    }
    const std::pair<int, int>* win = nullptr;
    for (const auto& a : content) {
        const auto& t = tally[a.getAutore()];
        // Only a higher count moves win, so the earliest listed of the tied authors is kept.
        if (!win || t.first > win->first) win = &t;
    }
    return win->second;
}

namespace {
struct Links {
    std::deque<std::deque<int>> out;
    std::unordered_map<std::string, int> ids;
    int id(const std::string& s) {
        auto r = ids.emplace(s, static_cast<int>(ids.size()));
        if (r.second) out.emplace_back();
        return r.first->second;
    }
    explicit Links(const std::list<Album>& c) {
        for (const auto& a : c) {
            // The link's target is numbered before the title. This changes which ids are given
            // out, but not how many titles are reached.
            int to = id(a.getCollegamentoA()), from = id(a.getTitolo());
            out[from].push_back(to);
        }
    }
    // Marks a title before descending into it, so a cycle stops at the mark. seen and n are
    // references shared by all levels, and the nesting grows with the length of the chain
    // followed.
    void go(int t, std::deque<char>& seen, int& n) const {
        for (int x : out[t])
            if (!seen[x]) seen[x] = 1, ++n, go(x, seen, n);
    }
    int from(int s) const {
        std::deque<char> seen(out.size(), 0);
        int n = 0;
        // The start is left unmarked, so a link back to it adds it to the count.
        go(s, seen, n);
        return n;
    }
};
}  // namespace

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    Links g(content);
    return g.from(g.ids.at(content.front().getTitolo()));
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    Links g(content);
    int best = 0;
    for (const auto& a : content) best = std::max(best, g.from(g.ids.at(a.getTitolo())));
    return best;
}
