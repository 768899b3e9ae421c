/*
 * Calculates the album statistics with sorted vectors and binary search in place of maps.
 * sortedLinks prepares the title and link pairs, and hopCount walks them breadth first for metodo3
 * and metodo4. metodo1 counts and sums over author rows sorted the same way, and metodo2 sorts a
 * copy of the albums by price. Nothing is written back to content, and an empty list gives -1.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>
#include <vector>

typedef std::pair<std::string, int> AuthorPrice;
typedef std::pair<std::string, std::string> TitleLink;

static bool priceBefore(const Album& a, const Album& b) { return a.getPrezzo() < b.getPrezzo(); }

// Compares titles only, so the searches in hopCount match a title whatever its link is.
static bool byTitle(const TitleLink& a, const TitleLink& b) { return a.first < b.first; }

static std::vector<TitleLink> sortedLinks(const std::list<Album>& albums) {
    std::vector<TitleLink> links;
    for (const Album& a : albums) links.push_back(TitleLink(a.getTitolo(), a.getCollegamentoA()));
    // Sorting is required before hopCount, whose lower and upper bounds assume that equal titles
    // are adjacent.
    std::sort(links.begin(), links.end());
    return links;
}

// Inserts t into the sorted vector `seen`; false when it was there already.
static bool addSorted(std::vector<std::string>& seen, const std::string& t) {
    std::vector<std::string>::iterator at = std::lower_bound(seen.begin(), seen.end(), t);
    if (at != seen.end() && *at == t) return false;
    seen.insert(at, t);
    return true;
}

// Returns how many distinct titles follow from start. The start is looked up but not added to
// seen, so an album that links to itself gives 1, and so does one that links to a title no album
// has.
static int hopCount(const std::vector<TitleLink>& links, const std::string& start) {
    std::vector<std::string> seen;    // sorted, for the lookups
    std::vector<std::string> order;   // the same titles, in discovery order
    std::string probeTitle = start;
    std::size_t next = 0;
    for (;;) {
        TitleLink key(probeTitle, "");
        std::vector<TitleLink>::const_iterator lo = std::lower_bound(links.begin(), links.end(), key, byTitle);
        std::vector<TitleLink>::const_iterator hi = std::upper_bound(lo, links.end(), key, byTitle);
        // A title enters order only when it is new to seen, so a cycle of links can't keep the
        // loop going.
        for (; lo != hi; ++lo)
            if (addSorted(seen, lo->second)) order.push_back(lo->second);
        // This test comes after the expansion, so the start's links are collected before order is
        // checked for being used up.
        if (next == order.size()) break;
        probeTitle = order[next++];
    }
    return (int)seen.size();
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::vector<AuthorPrice> rows;
    for (const Album& a : content) rows.push_back(AuthorPrice(a.getAutore(), a.getPrezzo()));
    std::sort(rows.begin(), rows.end());

    std::string champion;
    long championCount = 0;
    for (const Album& a : content) {
        std::string who = a.getAutore();
        // Counts an author's rows as a distance between two positions: with (A,4), (B,2), (B,7),
        // author B gives 3 - 1 = 2.
        long c = std::upper_bound(rows.begin(), rows.end(), AuthorPrice(who, INT_MAX)) -
                 std::lower_bound(rows.begin(), rows.end(), AuthorPrice(who, INT_MIN));
        // An equal count doesn't replace the champion, so the author seen first in content wins a
        // tie.
        if (c > championCount) {
            championCount = c;
            champion = who;
        }
    }
    int sum = 0;
    // Searching with the lowest int lands on the champion's first row, whatever its price.
    std::vector<AuthorPrice>::iterator it = std::lower_bound(rows.begin(), rows.end(), AuthorPrice(champion, INT_MIN));
    for (; it != rows.end() && it->first == champion; ++it) sum += it->second;
    return sum;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<Album> albums(content.begin(), content.end());
    std::sort(albums.begin(), albums.end(), priceBefore);
    // For an even number of albums this takes the upper middle price: 10, 20, 30, 40 gives 30.
    return albums[albums.size() / 2].getPrezzo();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::vector<TitleLink> links = sortedLinks(content);
    int champion = -1;
    for (std::size_t i = 0; i < links.size(); ++i) {
        // Skips repeated titles, which are adjacent after sorting and would give the same count.
        if (i > 0 && links[i].first == links[i - 1].first) continue;
        int r = hopCount(links, links[i].first);
        if (r > champion) champion = r;
    }
    return champion;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    // The temporary link table lives until the full expression ends, so the reference hopCount
    // holds stays valid.
    return hopCount(sortedLinks(content), content.front().getTitolo());
}
