/*
 * Derives the album statistics with nested counting, a price histogram and a bit matrix of links.
 * reachRows numbers each title and link, then fills one row per name with everything reachable
 * from it. metodo3 and metodo4 count the set bits of the rows they need. The queries return -1 for
 * an empty list.
 */
#include "ArchivioMusicale.h"

#include <bitset>
#include <map>
#include <string>
#include <vector>

// The width limits titles and links together to 512 distinct names, because set and test throw
// std::out_of_range for a higher position.
typedef std::bitset<512> Row;

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    std::string chosen;
    int winnerAlbums = 0;
    for (std::list<Album>::const_iterator a = content.begin(); a != content.end(); ++a) {
        int albums = 0;
        for (std::list<Album>::const_iterator b = content.begin(); b != content.end(); ++b) {
            if (a->getAutore() != b->getAutore()) {
                continue;
            }
            albums++;
        }
        // a tie never replaces the earlier author
        if (albums <= winnerAlbums) {
            continue;
        }
        winnerAlbums = albums;
        chosen = a->getAutore();
    }
    if (winnerAlbums == 0) {
        return -1;
    }

    int amount = 0;
    for (std::list<Album>::const_iterator a = content.begin(); a != content.end(); ++a) {
        if (a->getAutore() == chosen) {
            amount = amount + a->getPrezzo();
        }
    }
    return amount;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    // price -> how many albums have it; walking the map goes up in price
    std::map<int, int> histogram;
    for (const Album& a : content) histogram[a.getPrezzo()]++;
    const int wanted = static_cast<int>(content.size() / 2);
    int passed = 0;
    for (const auto& bucket : histogram) {
        passed += bucket.second;
        // The price at sorted index n/2 is the first whose running count exceeds n/2. For 1, 2, 2,
        // 9 wanted is 2, the count goes 1 then 3, and 2 is returned.
        if (passed > wanted) return bucket.first;
    }
    return -1;
}

// Every title and link gets a bit; rows[i] has bit j when j follows i along links.
static std::vector<Row> reachRows(const std::list<Album>& albums, std::map<std::string, int>& bit) {
    for (const Album& a : albums) {
        // The size is read before the insertion, so a new name gets the next free number and a
        // known one keeps its own. Numbers therefore run from 0 without gaps and can index rows.
        bit.emplace(a.getTitolo(), static_cast<int>(bit.size()));
        bit.emplace(a.getCollegamentoA(), static_cast<int>(bit.size()));
    }
    std::vector<Row> rows(bit.size());
    // Sets only direct links. A name that is linked to but has no album keeps an empty row.
    for (const Album& a : albums) rows[bit[a.getTitolo()]].set(bit[a.getCollegamentoA()]);
    bool grew = true;
    // Rows only gain bits, so the passes come to an end. With A to B and B to C, the row of A
    // starts with B and gains C from the row of B.
    while (grew) {
        grew = false;
        for (std::size_t i = 0; i < rows.size(); i++) {
            Row merged = rows[i];
            for (std::size_t j = 0; j < rows.size(); j++)
                if (rows[i].test(j)) merged |= rows[j];
            // Any change calls for another pass, because rows that were merged earlier may depend
            // on this one.
            if (merged != rows[i]) {
                rows[i] = merged;
                grew = true;
            }
        }
    }
    return rows;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::map<std::string, int> bit;
    // This call also fills bit, so it must come before the lookups below, which then find each
    // album title already numbered.
    std::vector<Row> rows = reachRows(content, bit);
    std::size_t most = 0;
    for (const Album& a : content)
        if (rows[bit[a.getTitolo()]].count() > most) most = rows[bit[a.getTitolo()]].count();
    return static_cast<int>(most);
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    std::map<std::string, int> bit;
    std::vector<Row> rows = reachRows(content, bit);
    // A title's own bit is set only if links lead back to it, so the count leaves the start out
    // otherwise.
    return static_cast<int>(rows[bit[content.front().getTitolo()]].count());
}
