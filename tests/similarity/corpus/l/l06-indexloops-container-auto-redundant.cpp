/*
 * Answers four queries on the albums in content, with -1 for an empty list. Two work on plain
 * arrays of prices and author numbers: the total for the author with the most albums, and the
 * upper middle price. The other two build a graph of numbered titles and count what can be reached
 * through links, taking the maximum over all albums or just the first album's count.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace {

// Numbers every distinct title (album titles and link targets) and stores the links between numbers.
struct TitleGraph {
    std::vector<std::vector<int>> adj;
    std::vector<int> albumNode; // node of album i's title
    std::map<std::string, int> id;

    // Looks t up and, if it is new, numbers it with the current size of adj and adds an empty link
    // list, so that adj[n] exists as soon as n is returned.
    int node(const std::string& t) {
        std::map<std::string, int>::iterator it = id.find(t);
        if (it != id.end())
            return it->second;
        int n = static_cast<int>(adj.size());
        id.emplace(t, n);
        adj.emplace_back();
        return n;
    }

    explicit TitleGraph(const std::list<Album>& albums) {
        // A list has no access by position, so the albums are copied into a vector for the index
        // loop.
        std::vector<Album> v(albums.begin(), albums.end());
        for (std::size_t i = 0; i < v.size(); ++i) {
            int from = node(v[i].getTitolo());
            int to = node(v[i].getCollegamentoA());
            // A repeated title gets the same number, so the links of all albums sharing it collect
            // in one list.
            adj[from].push_back(to);
            albumNode.push_back(from);
        }
    }
};

bool test(const std::vector<uint64_t>& bits, int i) { return (bits[i >> 6] >> (i & 63)) & 1u; }
void set(std::vector<uint64_t>& bits, int i) { bits[i >> 6] |= uint64_t(1) << (i & 63); }

int reach(const TitleGraph& g, int start) {
    std::vector<uint64_t> seen((g.adj.size() + 63) / 64, 0);
    // Items are added and taken at the back, which makes the visit depth first; the final count
    // does not depend on the order.
    std::deque<int> stack;
    stack.push_back(start);
    int count = 0;
    while (!stack.empty()) {
        int u = stack.back();
        stack.pop_back();
        const std::vector<int>& out = g.adj[u];
        for (std::size_t k = 0; k < out.size(); ++k) {
            int v = out[k];
            // test and set do no range check themselves, so a number outside adj must be dropped
            // before it reaches them.
            if (v < 0 || v >= static_cast<int>(g.adj.size()))
                continue;
            // Marking before pushing keeps cycles from looping forever. The start is unmarked, so
            // it is counted only when a link leads to it.
            if (!test(seen, v)) {
                set(seen, v);
                ++count;
                stack.push_back(v);
            }
        }
    }
    return count;
}

} // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    std::map<std::string, int> authorId;
    std::vector<int> author, price;
    std::vector<Album> v(content.begin(), content.end());
    for (std::size_t i = 0; i < v.size(); ++i) {
        // The size is read before the insertion, so new authors get 0, 1, 2 and so on; for a known
        // author emplace returns the existing entry.
        author.push_back(authorId.emplace(v[i].getAutore(), static_cast<int>(authorId.size())).first->second);
        price.push_back(v[i].getPrezzo());
    }
    std::vector<int> count(authorId.size(), 0);
    for (std::size_t i = 0; i < author.size(); ++i)
        ++count[author[i]];
    int leader = author[0];
    // An equal count does not replace leader, so the earliest author in the list wins a tie.
    for (std::size_t i = 0; i < author.size(); ++i)
        if (count[author[i]] > count[leader])
            leader = author[i];
    int total = 0;
    for (std::size_t i = 0; i < author.size(); ++i)
        if (author[i] == leader)
            total += price[i];
    if (author.size() != price.size())
        return -1;
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    std::vector<Album> v(content.begin(), content.end());
    std::vector<int> price;
    for (std::size_t i = 0; i < v.size(); ++i)
        price.push_back(v[i].getPrezzo());
    std::vector<int>::iterator mid = price.begin() + price.size() / 2;
    // Places at mid the value a full sort would put there: 5, 1, 9, 3 has mid at index 2 and
    // yields 5.
    std::nth_element(price.begin(), mid, price.end());
    return *mid;
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    TitleGraph g(content);
    int best = -1;
    for (std::size_t i = 0; i < g.albumNode.size(); ++i)
        best = std::max(best, reach(g, g.albumNode[i]));
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    TitleGraph g(content);
    return reach(g, g.albumNode[0]);
}
