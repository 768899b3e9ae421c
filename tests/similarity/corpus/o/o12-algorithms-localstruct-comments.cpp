/*
 * Computes author, price and link statistics over the album list by sorting small pairs and
 * searching them by halves. For links, sortedLinks builds the table and hopCount walks it breadth
 * first, looking up each title's links as one adjacent run. The table must stay sorted for the
 * whole walk, since the searches depend on that order. The queries return -1 for an empty list.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

typedef std::pair<std::string, int> AuthorPrice;
typedef std::pair<std::string, std::string> TitleLink;

static bool priceBefore(const Album& a, const Album& b) { return a.getPrezzo() < b.getPrezzo(); }

// Ignores the link, so a key with an empty link compares equal to every pair of the same title.
static bool byTitle(const TitleLink& a, const TitleLink& b) { return a.first < b.first; }

// (title, link) of every album, sorted so that one title's links are adjacent
static std::vector<TitleLink> sortedLinks(const std::list<Album>& albums) {
    std::vector<TitleLink> links;
    std::transform(albums.begin(), albums.end(), std::back_inserter(links),
                   [](const Album& a) { return TitleLink(a.getTitolo(), a.getCollegamentoA()); });
    // Pairs sort by title and then by link, an order that also satisfies byTitle in the later
    // searches.
    std::sort(links.begin(), links.end());
    return links;
}

// Counts distinct titles reached by one or more links. The start is counted only if a link leads
// back to it.
static int hopCount(const std::vector<TitleLink>& links, const std::string& start) {
    // `seen` stays sorted for binary search; `order` lists the same titles as
    // they were found, and is expanded front to back.
    struct Walk {
        const std::vector<TitleLink>& links;
        std::vector<std::string> seen, order;
        void expand(const std::string& title) {
            // The title may refer to an element of order, which push_back can move, so it is
            // copied here and not used again.
            TitleLink key(title, "");
            auto lo = std::lower_bound(links.begin(), links.end(), key, byTitle);
            auto hi = std::upper_bound(lo, links.end(), key, byTitle);
            std::for_each(lo, hi, [this](const TitleLink& l) {
                // One search serves twice: it finds a duplicate, or else the place where inserting
                // keeps seen sorted.
                auto at = std::lower_bound(seen.begin(), seen.end(), l.second);
                if (at != seen.end() && *at == l.second) return;
                seen.insert(at, l.second);
                order.push_back(l.second);
            });
        }
    } state{links, {}, {}};
    state.expand(start);
    // The size is read again on each pass because expand appends to order while the loop runs.
    for (std::size_t next = 0; next < state.order.size(); ++next) state.expand(state.order[next]);
    return (int)state.seen.size();
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::vector<AuthorPrice> rows;
    std::transform(content.begin(), content.end(), std::back_inserter(rows),
                   [](const Album& a) { return AuthorPrice(a.getAutore(), a.getPrezzo()); });
    std::sort(rows.begin(), rows.end());

    std::string champion;
    long championCount = 0;
    // Goes through content rather than rows so that a tie falls to the author who comes first in
    // the list, not in the alphabet.
    std::for_each(content.begin(), content.end(), [&](const Album& a) {
        std::string who = a.getAutore();
        // The extreme prices bracket all rows of one author. With rows (A,5), (A,9), (B,1), author
        // A gives 2 - 0 = 2.
        long c = std::upper_bound(rows.begin(), rows.end(), AuthorPrice(who, INT_MAX)) -
                 std::lower_bound(rows.begin(), rows.end(), AuthorPrice(who, INT_MIN));
        if (c > championCount) {
            championCount = c;
            champion = who;
        }
    });
    auto from = std::lower_bound(rows.begin(), rows.end(), AuthorPrice(champion, INT_MIN));
    auto to = std::upper_bound(rows.begin(), rows.end(), AuthorPrice(champion, INT_MAX));
    return std::accumulate(from, to, 0, [](int s, const AuthorPrice& r) { return s + r.second; });
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<Album> albums(content.begin(), content.end());
    std::sort(albums.begin(), albums.end(), priceBefore);
    // Prices 3, 1, 2, 9 sort to 1, 2, 3, 9, and index 2 gives 3, the upper middle value.
    return albums[albums.size() / 2].getPrezzo();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::vector<TitleLink> links = sortedLinks(content);
    // The fold keeps a running maximum, not a sum. Albums sharing a title repeat the same walk,
    // which doesn't change the result.
    return std::accumulate(links.begin(), links.end(), -1, [&](int acc, const TitleLink& l) {
        return std::max(acc, hopCount(links, l.first));
    });
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return hopCount(sortedLinks(content), content.front().getTitolo());
}
