/*
 * Answers the queries with direct loops over content, returning -1 for an empty list. metodo1
 * picks an album by the most frequent author and then sums that author's prices, and metodo2 sorts
 * a price vector. metodo3 and metodo4 both use reach, which indexes links by title and searches
 * from one start.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <numeric>
#include <set>
#include <unordered_map>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    // Recounts the whole list at every call, so choosing top takes quadratic time.
    auto byAuthor = [this](const Album& x) {
        long n = 0;
        for (const auto& y : content) if (y.getAutore() == x.getAutore()) ++n;
        return n;
    };
    // max_element returns the first of equal maxima, which is the tie rule
    auto top = content.begin();
    // Starts at the second album, as top already points to the first.
    for (auto it = std::next(content.begin()); it != content.end(); ++it)
        if (byAuthor(*top) < byAuthor(*it)) top = it;
    int s = 0;
    for (const auto& a : content) s = a.getAutore() == top->getAutore() ? s + a.getPrezzo() : s;
    return s;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> p(content.size());
    auto out = p.begin();
    for (const auto& a : content) *out++ = a.getPrezzo();
    std::sort(p.begin(), p.end());
    return p[p.size() / 2];
}

static int reach(const std::list<Album>& c, const std::string& from) {
    std::unordered_multimap<std::string, std::string> g;
    for (const auto& a : c) g.emplace(a.getTitolo(), a.getCollegamentoA());
    std::set<std::string> seen;
    std::vector<std::string> todo{from};
    while (!todo.empty()) {
        // Moved out first, because pop_back destroys the element.
        auto t = std::move(todo.back());
        todo.pop_back();
        for (auto [i, e] = g.equal_range(t); i != e; ++i)
            if (seen.insert(i->second).second) todo.push_back(i->second);
    }
    return int(seen.size());
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    int m = -1;
    // Any album reaches at least its own link, so -1 is always replaced.
    for (const auto& a : content) m = std::max(m, reach(content, a.getTitolo()));
    return m;
}

int ArchivioMusicale::metodo4() { return content.empty() ? -1 : reach(content, content.front().getTitolo()); }
