/*
 * Converts the album list into per-field columns of numeric ids and prices, then answers the
 * author and link queries by scanning rows. Link queries follow ids with a stack and a bit set of
 * targets already seen. The middle price is found separately by sorting a plain array. Rows stop
 * at 4096 albums, so later ones do not affect the results, and an empty list returns -1.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int kMaxAlbums = 4096;
constexpr int kMaxNames = 2 * kMaxAlbums;
constexpr int kWordBits = 64;

using Id = uint16_t;
using IdColumn = std::array<Id, kMaxAlbums>;
using NameList = std::vector<std::string>;
using IdStack = std::vector<Id>;

// One row per album, one column per field: the strings become small ids once.
struct AlbumTable {
    int count = 0;
    IdColumn titleId{};
    IdColumn linkId{};
    IdColumn authorId{};
    std::array<int, kMaxAlbums> price{};
    NameList names;  // id -> string, shared by titles, links, authors

    Id idOf(const std::string& s) {
        for (NameList::const_iterator it = names.begin(); it != names.end(); ++it)
            if (*it == s) return static_cast<Id>(it - names.begin());
        names.push_back(s);
        return static_cast<Id>(names.size() - 1);
    }
};

void load(const std::list<Album>& albums, AlbumTable& t) {
    for (std::list<Album>::const_iterator a = albums.begin(); a != albums.end(); ++a) {
        // A full table ends the loop instead of writing past the columns; the rows already loaded
        // remain in use.
        if (t.count != kMaxAlbums) {
            t.titleId[t.count] = t.idOf(a->getTitolo());
            t.linkId[t.count] = t.idOf(a->getCollegamentoA());
            t.authorId[t.count] = t.idOf(a->getAutore());
            t.price[t.count] = a->getPrezzo();
            // The new row becomes visible to scans only now, after its four columns are set.
            ++t.count;
        } else {
            break;
        }
    }
}

struct VisitFlags {
    std::array<uint64_t, kMaxNames / kWordBits> bits{};
    bool test(int id) const { return (bits[id / kWordBits] >> (id % kWordBits)) & 1u; }
    // The one must be 64 bits wide, since shifting a plain int by up to 63 places would be
    // undefined.
    void set(int id) { bits[id / kWordBits] |= uint64_t{1} << (id % kWordBits); }
};

// Returns how many different ids can be reached by one or more links. For A->B, B->C, starting at
// A, it flags B and then C and returns 2; C matches no title row, so the stack runs dry.
int reachFrom(const AlbumTable& t, Id start) {
    VisitFlags seen;
    IdStack stack;
    stack.push_back(start);
    int reached = 0;
    while (!stack.empty()) {
        Id node = stack.back();
        stack.pop_back();
        for (int i = 0; i < t.count; ++i) {
            // No early exit here: albums with the same title each add their own link.
            if (t.titleId[i] == node) {
                Id next = t.linkId[i];
                if (!seen.test(next)) {
                    seen.set(next);
                    ++reached;
                    stack.push_back(next);
                }
            }
        }
    }
    return reached;
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (!content.empty()) {
        AlbumTable t;
        load(content, t);
        std::vector<int> perAuthor(t.names.size(), 0);
        for (int i = 0; i < t.count; ++i) perAuthor[t.authorId[i]]++;
        // Row 0 is a valid first candidate as content holds at least one album. Ties stay with the
        // lower row, hence the earlier album.
        int best = 0;
        for (int i = 1; i < t.count; ++i)
            if (perAuthor[t.authorId[best]] < perAuthor[t.authorId[i]]) best = i;
        int total = 0;
        for (int i = 0; i < t.count; ++i)
            if (t.authorId[i] == t.authorId[best]) total += t.price[i];
        return total;
    }
    return -1;
}

int ArchivioMusicale::metodo2() {
    if (!content.empty()) {
        std::array<int, kMaxAlbums> prices{};
        int n = 0;
        // The bound on n stops the copy at the array's capacity, so a longer list gives the middle
        // of its first 4096 prices.
        for (std::list<Album>::const_iterator a = content.begin(); a != content.end() && n < kMaxAlbums; ++a)
            prices[n++] = a->getPrezzo();
        std::sort(prices.begin(), prices.begin() + n);
        // n / 2 is always below n here because n is at least 1.
        return prices[n / 2];
    }
    return -1;
}

int ArchivioMusicale::metodo3() {
    if (!content.empty()) {
        AlbumTable t;
        load(content, t);
        int best = -1;
        // Rows with the same title repeat the same visit, which leaves the maximum unchanged.
        for (int i = 0; i < t.count; ++i) best = std::max(best, reachFrom(t, t.titleId[i]));
        return best;
    }
    return -1;
}

int ArchivioMusicale::metodo4() {
    if (!content.empty()) {
        AlbumTable t;
        load(content, t);
        return reachFrom(t, t.titleId[0]);
    }
    return -1;
}
