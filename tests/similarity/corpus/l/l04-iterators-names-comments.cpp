/*
 * Groups albums by author and links by title, then answers four queries from those structures,
 * each returning -1 for an empty list. tally folds the list into rows for metodo1, while graphOf
 * and reachCount serve metodo3 and metodo4. metodo3 visits distinct titles, so albums sharing a
 * title trigger one search. metodo2 lets a multiset keep the prices sorted.
 */
#include "ArchivioMusicale.h"

#include <deque>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

// author, number of albums, money
struct Row {
    std::string who;
    int times;
    int money;
};

// one row per author, in the order the authors first appear
std::vector<Row> tally(const std::list<Album>& data) {
    std::vector<Row> rows;
    std::map<std::string, std::size_t> where;
    for (std::list<Album>::const_iterator it = data.begin(); it != data.end(); ++it) {
        const std::string who = it->getAutore();
        auto hit = where.find(who);
        if (hit == where.end()) {
            where[who] = rows.size();
            // The map already holds the old size, which is the index this row takes.
            rows.push_back({who, 1, it->getPrezzo()});
        } else {
            rows[hit->second].times += 1;
            rows[hit->second].money += it->getPrezzo();
        }
    }
    return rows;
}

using Graph = std::map<std::string, std::set<std::string>>;

Graph graphOf(const std::list<Album>& data) {
    Graph g;
    for (std::list<Album>::const_iterator it = data.begin(); it != data.end(); ++it)
        g[it->getTitolo()].insert(it->getCollegamentoA());
    return g;
}

int reachCount(const Graph& g, const std::string& from) {
    std::unordered_set<std::string> hit;
    std::deque<std::string> todo{from};
    while (!todo.empty()) {
        const std::string here = todo.back();
        todo.pop_back();
        auto out = g.find(here);
        // A linked name with no album of its own has nowhere to go, but it was already counted
        // when inserted.
        if (out == g.end())
            continue;
        // insert reports true only for a new name, so each linked name is queued once and cycles
        // end.
        for (std::set<std::string>::const_iterator nx = out->second.begin(); nx != out->second.end(); ++nx)
            if (hit.insert(*nx).second)
                todo.push_back(*nx);
    }
    return static_cast<int>(hit.size());
}

} // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    const std::vector<Row> rows = tally(content);
    const Row* top = &rows.front();
    // Strict comparison over first-seen order: with counts 2, 3, 3 the second row stays on top.
    for (std::vector<Row>::const_iterator r = rows.begin(); r != rows.end(); ++r)
        if (r->times > top->times)
            top = &*r;
    return top->money;
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    std::multiset<int> bag;
    for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it)
        bag.insert(it->getPrezzo());
    std::multiset<int>::const_iterator mid = bag.begin();
    // Multiset iterators move one step at a time, so this is linear; 4 prices mean 2 steps,
    // reaching the third smallest.
    std::advance(mid, bag.size() / 2);
    return *mid;
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    const Graph g = graphOf(content);
    int most = -1;
    for (Graph::const_iterator node = g.begin(); node != g.end(); ++node) {
        const int n = reachCount(g, node->first);
        if (n > most)
            most = n;
    }
    return most;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    return reachCount(graphOf(content), content.front().getTitolo());
}
