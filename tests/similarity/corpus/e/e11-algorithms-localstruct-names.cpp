/*
 * Solves the four queries with standard algorithms and lambdas, returning -1 for an empty content.
 * The author query counts in a map and then sums in a second step, and the price query sorts a
 * full copy. Both link queries go through walk, which indexes the links by title once and then
 * searches from one title or from all of them.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <deque>
#include <map>
#include <numeric>
#include <unordered_set>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::map<std::string, int> cnt;
    std::for_each(content.begin(), content.end(), [&](const Album& x) { cnt[x.getAutore()]++; });
    std::string best = content.front().getAutore();
    // Runs in list order rather than map order, so on equal counts the author appearing first is
    // kept.
    std::for_each(content.begin(), content.end(), [&](const Album& x) {
        if (cnt[x.getAutore()] > cnt[best]) best = x.getAutore();
    });
    return std::accumulate(content.begin(), content.end(), 0, [&](int t, const Album& x) {
        return t + (x.getAutore() == best ? x.getPrezzo() : 0);
    });
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> pr(content.size());
    std::transform(content.begin(), content.end(), pr.begin(),
                   [](const Album& x) { return x.getPrezzo(); });
    std::sort(pr.begin(), pr.end());
    return pr[pr.size() / 2];
}

// When all is true, start is not read and the largest count over the titles in c is returned.
static int walk(const std::list<Album>& c, const std::string& start, bool all) {
    struct Bfs {
        // A multimap, because several albums may share a title and each of their links has to be
        // followed.
        std::multimap<std::string, std::string> e;
        int from(const std::string& s) const {
            std::unordered_set<std::string> seen;
            std::deque<std::string> todo{s};
            while (!todo.empty()) {
                auto rng = e.equal_range(todo.front());
                todo.pop_front();
                for (; rng.first != rng.second; ++rng.first)
                    if (seen.insert(rng.first->second).second) todo.push_back(rng.first->second);
            }
            return seen.size();
        }
    } b;
    for (auto& x : c) b.e.emplace(x.getTitolo(), x.getCollegamentoA());
    if (!all) return b.from(start);
    int top = 0;
    for (auto& x : c) top = std::max(top, b.from(x.getTitolo()));
    return top;
}

int ArchivioMusicale::metodo3() {
    return content.empty() ? -1 : walk(content, "", true);
}

int ArchivioMusicale::metodo4() {
    return content.empty() ? -1 : walk(content, content.front().getTitolo(), false);
}
