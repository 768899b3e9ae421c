#include "ArchivioMusicale.h"

#include <climits>
#include <iterator>
#include <set>
#include <string>
#include <utility>

typedef std::pair<std::string, std::string> Edge;

// every (title, link) pair once; the links of a title sit next to each other
static std::set<Edge> edgesOf(const std::list<Album>& albums) {
    std::set<Edge> edges;
    for (const auto& album : albums) edges.insert(Edge(album.getTitolo(), album.getCollegamentoA()));
    return edges;
}

static int reachableFrom(const std::set<Edge>& edges, const std::string& origin) {
    std::set<std::string> covered;
    std::set<std::string> todo;
    todo.insert(origin);
    while (!todo.empty()) {
        std::string title = *todo.begin();
        todo.erase(todo.begin());
        for (auto e = edges.lower_bound(Edge(title, "")); e != edges.end() && e->first == title; ++e) {
            if (covered.insert(e->second).second) todo.insert(e->second);
        }
    }
    return (int)covered.size();
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;

    // (author, (position, price)): the albums of one author come out grouped, in list order
    std::set<std::pair<std::string, std::pair<int, int>>> authorSlots;
    int seq = 0;
    for (const auto& album : content)
        authorSlots.insert(std::make_pair(album.getAutore(), std::make_pair(seq++, album.getPrezzo())));

    // ((-count, first position), total) per author: the smallest pair is the winner
    std::set<std::pair<std::pair<int, int>, int>> standings;
    auto group = authorSlots.begin();
    while (group != authorSlots.end()) {
        auto groupEnd = authorSlots.upper_bound(std::make_pair(group->first, std::make_pair(INT_MAX, INT_MAX)));
        int count = (int)std::distance(group, groupEnd);
        int total = 0;
        for (auto member = group; member != groupEnd; ++member) total += member->second.second;
        standings.insert(std::make_pair(std::make_pair(-count, group->second.first), total));
        group = groupEnd;
    }
    return standings.begin()->second;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;

    // (price, seq) keeps equal pricePos apart
    std::set<std::pair<int, int>> pricePos;
    int seq = 0;
    for (const auto& album : content) pricePos.insert(std::make_pair(album.getPrezzo(), seq++));

    auto pick = pricePos.begin();
    std::advance(pick, pricePos.size() / 2);
    return pick->first;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;

    std::set<Edge> edges = edgesOf(content);
    // (size, title) for every title: the largest pair is at the back
    std::set<std::pair<int, std::string>> scoreboard;
    for (const auto& edge : edges) scoreboard.insert(std::make_pair(reachableFrom(edges, edge.first), edge.first));
    return scoreboard.rbegin()->first;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return reachableFrom(edgesOf(content), content.begin()->getTitolo());
}
