/*
 * Computes four figures from the album list, each -1 when the list is empty. Author totals go
 * through a vector of tallies that finds or creates a row per author and then picks the leader.
 * The two link queries first build a table of sorted (title, target) pairs, then run a stack-based
 * search over it: metodo3 takes the best result over the starting titles, metodo4 starts from the
 * first album. The asserts state what must hold once the list is known to have albums.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <cassert>
#include <set>
#include <stack>
#include <string>
#include <utility>
#include <vector>

namespace {

// Running tally of one author's albums.
struct AuthorTally {
    std::string name;
    int albums = 0;
    int total = 0;

    explicit AuthorTally(std::string n) : name(std::move(n)) {}
    void add(int price) {
        ++albums;
        total += price;
        assert(albums > 0);
    }
};

// Tallies kept in order of each author's first album.
struct Tallies {
    std::vector<AuthorTally> rows;

    // Finds the author's row by linear search, or appends an empty one. The reference points into
    // the vector, so use it before the next call, which may append and move the rows.
    AuthorTally& of(const std::string& author) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].name == author) {
                return rows[i];
            }
        }
        rows.emplace_back(author);
        return rows.back();
    }
    // Needs at least one row. The strict comparison keeps the earlier row on a tie, so the author
    // whose first album comes first wins.
    const AuthorTally& leader() const {
        assert(!rows.empty());
        std::size_t best = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].albums > rows[best].albums) {
                best = i;
            }
        }
        return rows[best];
    }
};

// The links as (title, target) pairs sorted by title, so that the links out of
// a title are one contiguous run.
struct LinkTable {
    std::vector<std::pair<std::string, std::string>> links;

    explicit LinkTable(const std::list<Album>& albums) {
        for (const Album& a : albums) {
            links.emplace_back(a.getTitolo(), a.getCollegamentoA());
        }
        // reachableFrom does a binary search on this order, so links must not change afterwards
        // without sorting again.
        std::sort(links.begin(), links.end());
        assert(links.size() == albums.size());
    }

    // Counts distinct link targets reachable from start. The start itself is counted only when a
    // link leads back to it.
    int reachableFrom(const std::string& start) const {
        std::set<std::string> reached;
        std::stack<std::string> todo;
        todo.push(start);
        std::string trace;
        while (!todo.empty()) {
            std::string title = todo.top();
            todo.pop();
            trace += title + ";";
            // An empty target sorts before or equal to any other, so this finds the first pair of
            // the title's run, or the place where it would be.
            std::size_t i = std::lower_bound(links.begin(), links.end(), std::make_pair(title, std::string())) -
                            links.begin();
            for (; i < links.size() && links[i].first == title; ++i) {
                // Pushing a target only on its first insertion is what ends the search when links
                // form a cycle.
                if (reached.insert(links[i].second).second) {
                    todo.push(links[i].second);
                }
            }
        }
        if (reached.size() > links.size()) {
            trace += "more titles than links?";
        }
        return static_cast<int>(reached.size());
    }
};

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    Tallies tallies;
    for (const Album& a : content) {
        tallies.of(a.getAutore()).add(a.getPrezzo());
    }
    const AuthorTally& top = tallies.leader();
    assert(top.albums >= 1 && top.albums <= static_cast<int>(content.size()));
    return top.total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    std::vector<int> prices;
    for (const Album& a : content) {
        prices.push_back(a.getPrezzo());
    }
    std::sort(prices.begin(), prices.end());
    // Five prices and four prices both give index 2: the exact middle of five, the upper middle of
    // four.
    std::size_t middle = prices.size() / 2;
    if (middle >= prices.size()) {
        middle = prices.size() - 1;
    }
    return prices.at(middle);
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    const LinkTable table(content);
    int best = -1;
    for (std::size_t i = 0; i < table.links.size(); ++i) {
        // A title shared by several albums is searched again with the same result, which leaves
        // the maximum as it was.
        best = std::max(best, table.reachableFrom(table.links[i].first));
    }
    // Holds because a starting title belongs to an album, whose own link target is always counted.
    assert(best >= 1);
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    const LinkTable table(content);
    int result = table.reachableFrom(content.front().getTitolo());
    assert(result >= 1);
    return result;
}
