/*
 * Solves the link, price and author questions by letting ordered sets do the sorting, so that each
 * answer is read from one end or the middle of a set. The pairs are laid out so that their natural
 * order is the order wanted, with negated counts where more should come first. An empty list gives
 * -1 before a set is read.
 */
#include "ArchivioMusicale.h"

#include <climits>
#include <set>
#include <string>
#include <utility>

typedef std::pair<std::string, std::string> Edge;

static int reachableFrom(const std::set<Edge>& edges, const std::string& origin) {
    std::set<std::string> todo;
    std::set<std::string> covered;
    todo.insert(origin);
    while (!todo.empty()) {
        std::string title = *todo.begin();
        todo.erase(todo.begin());
        // Edges sort by title first, so the scan starts at this title's first edge and stops at
        // the next title.
        for (std::set<Edge>::const_iterator e = edges.lower_bound(Edge(title, "")); e != edges.end() && e->first == title; ++e) {
            if (covered.insert(e->second).second) todo.insert(e->second);
        }
    }
    return (int)covered.size();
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

    // (price, seq) keeps equal pricePos apart
    std::set<std::pair<int, int>> pricePos;
    int seq = 0;
    // Without seq, prices 10, 10, 30 would shrink to {10, 30} and give 30; with it there are three
    // entries and the middle one gives 10.
    for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it) pricePos.insert(std::make_pair(it->getPrezzo(), seq++));

    std::set<std::pair<int, int>>::const_iterator pick = pricePos.begin();
    for (std::size_t s = 0; s < pricePos.size() / 2; ++s) ++pick;
    return pick->first;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;

    // (author, (position, price)): the albums of one author come out grouped, in list order
    std::set<std::pair<std::string, std::pair<int, int>>> authorSlots;
    int seq = 0;
    for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it)
        authorSlots.insert(std::make_pair(it->getAutore(), std::make_pair(seq++, it->getPrezzo())));

    // ((-count, first position), total) per author: the smallest pair is the winner
    std::set<std::pair<std::pair<int, int>, int>> standings;
    std::set<std::pair<std::string, std::pair<int, int>>>::const_iterator group = authorSlots.begin();
    while (group != authorSlots.end()) {
        // Positions stay below INT_MAX, so this bound lies after the author's last album and
        // before the next author.
        std::set<std::pair<std::string, std::pair<int, int>>>::const_iterator groupEnd = authorSlots.upper_bound(std::make_pair(group->first, std::make_pair(INT_MAX, INT_MAX)));
        int count = 0;
        int total = 0;
        for (std::set<std::pair<std::string, std::pair<int, int>>>::const_iterator member = group; member != groupEnd; ++member) {
            ++count;
            total += member->second.second;
        }
        // Three albums give -3, which sorts ahead of -2; on equal counts the lower first position
        // wins. group still points at the author's earliest album here.
        standings.insert(std::make_pair(std::make_pair(-count, group->second.first), total));
        group = groupEnd;
    }
    return standings.begin()->second;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;

    std::set<Edge> edges = edgesOf(content);
    // (size, title) for every title: the largest pair is at the back
    std::set<std::pair<int, std::string>> scoreboard;
    // A title with several distinct links is evaluated once per edge, but the set keeps a single
    // entry for the identical pairs.
    for (std::set<Edge>::const_iterator edge = edges.begin(); edge != edges.end(); ++edge) scoreboard.insert(std::make_pair(reachableFrom(edges, edge->first), edge->first));
    // A list with albums yields at least one edge, so the scoreboard has a last element to read.
    return scoreboard.rbegin()->first;
}
