/*
 * Answers two questions about authors and prices and two about links between titles, with -1 for
 * an empty list. metodo1 feeds albums into per-author tallies and reads the leader's total.
 * metodo3 and metodo4 share a sorted link table whose search counts distinct reachable titles; the
 * first tries the title of each link, the second just the first album's title. Each call builds
 * its helpers afresh, so no state is kept between calls.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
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
    }
};

// Tallies kept in order of each author's first album.
struct Tallies {
    std::vector<AuthorTally> rows;

    // Returns the author's row, adding a zeroed one on first sight. A later call may append and
    // move the rows, so metodo1 uses the reference at once.
    AuthorTally& of(const std::string& author) {
        for (AuthorTally& row : rows) {
            if (row.name == author) {
                return row;
            }
        }
        rows.emplace_back(author);
        return rows.back();
    }
    // Must not be called without rows, as front() needs an element. Only a strictly larger count
    // replaces the best, so a tie goes to the author seen first.
    const AuthorTally& leader() const {
        const AuthorTally* best = &rows.front();
        for (const AuthorTally& row : rows) {
            if (row.albums > best->albums) {
                best = &row;
            }
        }
        return *best;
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
        // Sorting puts equal titles next to each other, which lets reachableFrom stop at the first
        // pair with another title.
        std::sort(links.begin(), links.end());
    }

    int reachableFrom(const std::string& start) const {
        // Collects link targets and leaves start out, so with links A to B and B to A, starting at
        // A gives 2, but with A to B alone it gives 1.
        std::set<std::string> reached;
        std::stack<std::string> todo;
        todo.push(start);
        while (!todo.empty()) {
            std::string title = todo.top();
            todo.pop();
            // The empty second part sorts no later than any target, so the result is the first
            // link out of title if there is one.
            auto first = std::lower_bound(links.begin(), links.end(), std::make_pair(title, std::string()));
            for (auto it = first; it != links.end() && it->first == title; ++it) {
                // Insertion succeeds once per target, so each is expanded once and cyclic links
                // cannot keep the loop going.
                if (reached.insert(it->second).second) {
                    todo.push(it->second);
                }
            }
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
    return tallies.leader().total;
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
    // For six prices this is index 3, the upper of the two middle values. The early return above
    // keeps the index in range.
    return prices.at(prices.size() / 2);
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    const LinkTable table(content);
    int best = -1;
    for (const auto& link : table.links) {
        best = std::max(best, table.reachableFrom(link.first));
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    const LinkTable table(content);
    return table.reachableFrom(content.front().getTitolo());
}
