/*
 * Answers the queries mostly with standard algorithms and lambdas, giving -1 for an empty list.
 * metodo1 finds the leading author's first album and folds the prices of that author, while
 * metodo2 sorts a vector of prices. The link queries rest on reach, a stack-based search over a
 * multimap from title to link; metodo3 folds its results into a maximum.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <numeric>
#include <set>
#include <unordered_map>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    auto byAuthor = [this](const Album& x) {
        return std::count_if(content.begin(), content.end(),
                             [&](const Album& y) { return y.getAutore() == x.getAutore(); });
    };
    // max_element returns the first of equal maxima, which is the tie rule
    auto top = std::max_element(content.begin(), content.end(), [&](const Album& a, const Album& b) {
        return byAuthor(a) < byAuthor(b);
    });
    // top is dereferenced for each album, which is valid because the list is not empty.
    return std::accumulate(content.begin(), content.end(), 0, [&](int s, const Album& a) {
        return a.getAutore() == top->getAutore() ? s + a.getPrezzo() : s;
    });
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    // Sized in advance, since transform writes through p.begin() and does not grow the vector.
    std::vector<int> p(content.size());
    std::transform(content.begin(), content.end(), p.begin(), [](const Album& a) { return a.getPrezzo(); });
    std::sort(p.begin(), p.end());
    return p[p.size() / 2];
}

static int reach(const std::list<Album>& c, const std::string& from) {
    std::unordered_multimap<std::string, std::string> g;
    for (const auto& a : c) g.emplace(a.getTitolo(), a.getCollegamentoA());
    std::set<std::string> seen;
    std::vector<std::string> todo{from};
    while (!todo.empty()) {
        auto t = std::move(todo.back());
        todo.pop_back();
        for (auto [i, e] = g.equal_range(t); i != e; ++i)
            if (seen.insert(i->second).second) todo.push_back(i->second);
    }
    return int(seen.size());
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    return std::accumulate(content.begin(), content.end(), -1, [this](int m, const Album& a) {
        return std::max(m, reach(content, a.getTitolo()));
    });
}

int ArchivioMusicale::metodo4() { return content.empty() ? -1 : reach(content, content.front().getTitolo()); }
