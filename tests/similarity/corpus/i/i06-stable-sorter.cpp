/*
 * Sorts rows or links stably and then treats equal keys as runs. metodo1 adds up a run per author,
 * and metodo3 and metodo4 pass links from linksSortedByFrom to reachedFrom, which finds a title's
 * run by binary search and so needs that order. metodo2 takes the middle of a price-sorted copy.
 * With no albums, all four return -1.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Row {
    int position;
    std::string author;
    int price;
};

struct Link {
    std::string from;
    std::string to;
};

std::vector<Link> linksSortedByFrom(const std::list<Album>& albums) {
    std::vector<Link> links;
    for (const Album& a : albums) links.push_back({a.getTitolo(), a.getCollegamentoA()});
    std::stable_sort(links.begin(), links.end(),
                     [](const Link& x, const Link& y) { return x.from < y.from; });
    return links;
}

// Size of the set of titles reached from `start`; the set is a sorted vector.
int reachedFrom(const std::vector<Link>& links, const std::string& start) {
    // `start` is deliberately absent here: it counts once a link leads to it, so a self-link alone
    // gives 1 and no links give 0.
    std::vector<std::string> reached;
    std::vector<std::string> todo{start};
    while (!todo.empty()) {
        const std::string title = todo.back();
        todo.pop_back();
        auto run = std::lower_bound(links.begin(), links.end(), title,
                                    [](const Link& l, const std::string& t) { return l.from < t; });
        // lower_bound may land on a greater title or the end when `title` has no links; both
        // conditions then stop the loop at once.
        for (; run != links.end() && run->from == title; ++run) {
            auto slot = std::lower_bound(reached.begin(), reached.end(), run->to);
            if (slot == reached.end() || *slot != run->to) {
                reached.insert(slot, run->to);
                // Only titles new to `reached` are queued, so each is expanded at most once after
                // the start, even in a cycle.
                todo.push_back(run->to);
            }
        }
    }
    return static_cast<int>(reached.size());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::vector<Row> rows;
    int position = 0;
    // `position` records list order, which the sort by author would otherwise lose.
    for (const Album& a : content) rows.push_back({position++, a.getAutore(), a.getPrezzo()});
    // Stable: inside a run of one author, the first row is that author's first album.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& x, const Row& y) { return x.author < y.author; });
    int bestSize = 0, bestFirst = 0, bestTotal = 0;
    for (std::size_t i = 0; i < rows.size();) {
        std::size_t j = i;
        int total = 0;
        while (j < rows.size() && rows[j].author == rows[i].author) total += rows[j++].price;
        const int size = static_cast<int>(j - i);
        // Runs come by author name, so ties need the position check: sizes 2 and 2 with first rows
        // 4 and 0 pick the second run.
        if (size > bestSize || (size == bestSize && rows[i].position < bestFirst)) {
            bestSize = size;
            bestFirst = rows[i].position;
            bestTotal = total;
        }
        // Jumps to the next author's first row; j passed at least row i, so the loop ends.
        i = j;
    }
    return bestTotal;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<Album> copy(content.begin(), content.end());
    std::stable_sort(copy.begin(), copy.end(), [](const Album& x, const Album& y) {
        return x.getPrezzo() < y.getPrezzo();
    });
    // For eight albums this is index 4, the fifth cheapest.
    return copy[copy.size() / 2].getPrezzo();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    const std::vector<Link> links = linksSortedByFrom(content);
    int best = -1;
    for (std::size_t i = 0; i < links.size(); ++i) {
        if (i > 0 && links[i].from == links[i - 1].from) continue;  // same run, same answer
        best = std::max(best, reachedFrom(links, links[i].from));
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    // The start is the first album in list order, not the first link after sorting.
    return reachedFrom(linksSortedByFrom(content), content.front().getTitolo());
}
