/*
 * Gives four short answers about content, with -1 when it is empty. Author counts come from a map
 * and the middle price from a sorted vector. For the link queries, graph turns the albums into a
 * title-to-link multimap and bfs counts the distinct links reachable in it.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <deque>
#include <map>
#include <unordered_set>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::map<std::string, int> n;
    for (auto& a : content) n[a.getAutore()]++;
    std::string w = content.front().getAutore();
    // Going through content again, not through the map, settles ties by order of appearance; the
    // map would settle them by name.
    for (auto& a : content) if (n[a.getAutore()] > n[w]) w = a.getAutore();
    int s = 0;
    for (auto& a : content) s += a.getAutore() == w ? a.getPrezzo() : 0;
    return s;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> v;
    for (auto& a : content) v.push_back(a.getPrezzo());
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

static int bfs(const std::multimap<std::string, std::string>& g, const std::string& s) {
    // Holds reached titles only. The start s enters it when a link points back to s, so an album
    // linking to itself counts 1.
    std::unordered_set<std::string> got;
    std::deque<std::string> q{s};
    while (!q.empty()) {
        auto r = g.equal_range(q.front());
        q.pop_front();
        for (; r.first != r.second; ++r.first)
            if (got.insert(r.first->second).second) q.push_back(r.first->second);
    }
    return got.size();
}

static std::multimap<std::string, std::string> graph(const std::list<Album>& c) {
    std::multimap<std::string, std::string> g;
    for (auto& a : c) g.emplace(a.getTitolo(), a.getCollegamentoA());
    return g;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    // Built once and shared by all the searches, since bfs only reads it.
    auto g = graph(content);
    int m = 0;
    for (auto& a : content) m = std::max(m, bfs(g, a.getTitolo()));
    return m;
}

int ArchivioMusicale::metodo4() {
    return content.empty() ? -1 : bfs(graph(content), content.front().getTitolo());
}
