#include "ArchivioMusicale.h"

#include <climits>
#include <set>
#include <string>
#include <utility>

typedef std::pair<std::string, std::string> Edge;

static int reachableFrom(const std::set<Edge>& edges, const std::string& origin) {
    std::set<std::string> todo;
    std::set<std::string> reached;
    todo.insert(origin);
    while (!todo.empty()) {
        std::string title = *todo.begin();
        todo.erase(todo.begin());
        for (std::set<Edge>::const_iterator e = edges.lower_bound(Edge(title, "")); e != edges.end() && e->first == title; ++e) {
            if (reached.insert(e->second).second) todo.insert(e->second);
        }
    }
    return (int)reached.size();
}

// every (title, link) pair once; the links of a title sit next to each other
static std::set<Edge> edgesOf(const std::list<Album>& albums) {
    std::set<Edge> edges;
    for (std::list<Album>::const_iterator it = albums.begin(); it != albums.end(); ++it) edges.insert(Edge(it->getTitolo(), it->getCollegamentoA()));
    return edges;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return reachableFrom(edgesOf(content), content.begin()->getTitolo());
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;

    // (price, position) keeps equal prices apart
    std::set<std::pair<int, int>> prices;
    int position = 0;
    for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it) prices.insert(std::make_pair(it->getPrezzo(), position++));

    std::set<std::pair<int, int>>::const_iterator middle = prices.begin();
    for (std::size_t step = 0; step < prices.size() / 2; ++step) ++middle;
    return middle->first;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;

    // (author, position): the albums of one author come out grouped, in list order
    std::set<std::pair<std::string, int>> byAuthor;
    int position = 0;
    for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it) byAuthor.insert(std::make_pair(it->getAutore(), position++));

    // ranking of ((-count, first position), author): the smallest pair is the winner
    std::set<std::pair<std::pair<int, int>, std::string>> ranking;
    std::set<std::pair<std::string, int>>::const_iterator group = byAuthor.begin();
    while (group != byAuthor.end()) {
        std::set<std::pair<std::string, int>>::const_iterator groupEnd = byAuthor.upper_bound(std::make_pair(group->first, INT_MAX));
        int count = 0;
        for (std::set<std::pair<std::string, int>>::const_iterator g = group; g != groupEnd; ++g) ++count;
        ranking.insert(std::make_pair(std::make_pair(-count, group->second), group->first));
        group = groupEnd;
    }
    const std::string leader = ranking.begin()->second;

    int sum = 0;
    for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it)
        if (it->getAutore() == leader) sum += it->getPrezzo();
    return sum;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;

    std::set<Edge> edges = edgesOf(content);
    // (size, title) for every title: the largest pair is at the back
    std::set<std::pair<int, std::string>> sizes;
    for (std::set<Edge>::const_iterator edge = edges.begin(); edge != edges.end(); ++edge) sizes.insert(std::make_pair(reachableFrom(edges, edge->first), edge->first));
    return sizes.rbegin()->first;
}
